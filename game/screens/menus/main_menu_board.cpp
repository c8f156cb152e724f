/*
 * Builds the menu from a layout file and runs it through three effects, for the logo, the maker's
 * logo and the buttons. Play only sends these effects out; UpdateF changes to the world selection
 * once all three have gone. Quitting takes another path, from a dialog through Popped and a fade
 * to FadeOutCompleted. The enabled state of buttons_ serves as a common lock: it is off during the
 * countdown to the missions, while the quit question is open and on the way out.
 */
#include "game/screens/menus/main_menu_board.h"

#include "engine/settings.h"
#include "framework/bridges/device.h"
#include "framework/bridges/iap_manager.h"
#include "framework/bridges/net/addresses.h"
#include "framework/bridges/version.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/graphics/pc_image.h"
#include "framework/scene/transition.h"
#include "framework/util/strings.h"
#include "game/assets/menu_assets.h"
#include "game/board_ids.h"
#include "game/map/worlds/select_world_board.h"
#include "game/online/news/news_manager.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/tournament_results_dialog.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/daily/daily_mission_dialog.h"
#include "game/screens/daily/daily_reward_dialog.h"
#include "game/screens/intro_dialog.h"
#include "game/screens/options/options_board.h"

namespace {

// Used twice on the way out: as the quit dialog's OK message and as the message of the fade that
// follows.
constexpr int kQuitMessage = -1;
constexpr float kFooterScale = 0.75f;
constexpr int kFooterHeight = 28;

// On the background picture.
constexpr IntPoint kDecorations[] = {{57, 349}, {139, 441}, {505, 351}, {476, 503}, {20, 642}, {19, 974}, {482, 933}};

bool IsTall() { return Board::GetScreenAspect() > 1.78f; }
bool IsShort() { return Board::GetScreenAspect() < 1.6f; }
// A squat screen is also a short one: an aspect of 1.33 passes both tests, 1.5 only the one for
// short.
bool IsSquat() { return Board::GetScreenAspect() < 1.4f; }

// How far everything in the layout moves up on a short screen.
int LayoutLift() { return IsShort() ? 24 : 0; }

SmallBubble FloatingLogo(const LayoutElement& element, float shortScale, float shortDrop) {
    // The lift is taken off by hand because the logos are built in the initialiser list, before
    // the constructor's body translates the layout.
    SmallBubble bubble(element.x, element.y - LayoutLift(), element.image, /*squash=*/true, /*centred=*/false);
    if (IsShort()) {
        bubble.SetScale(shortScale);
        bubble.SetOffset(0, shortDrop);
    }
    return bubble;
}

// Runs whenever the menu is built, so also on coming back from the world selection, not just once
// per start.
void CountVisit() {
    NewsManager::CheckForNews();
    IAPManager::RestoreProducts(/*forced=*/true);
    const int today = Board::GetDate();
    gPlayerProfile.SuperSaleUpdateUniquePlayDays(today);
    gPlayerProfile.ReviveSuperSaleUpdatePlayDays(today);
    gPlayerProfile.AchievementReached(AchievementId::BubbleBuddies, 0, /*toCloud=*/true);
}

void OpenOptions() { Board::Push<OptionsBoard>(); }

}  // namespace

MainMenuBoard::MainMenuBoard(bool zoom)
    : layout_("graphics/main_menu_layout.bin", IsTall() ? kLayoutStretchX | kLayoutCenterY : kLayoutStretched),
      logo_(FloatingLogo(layout_.Element("zt2_logo"), 0.95f, -8)),
      logoNumber_(FloatingLogo(layout_.Element("zt2_logo_number"), 0.8f, 24)),
      zoom_(zoom) {
    boardId_ = kMainMenuBoardId;
    CountVisit();
    // Must come before AddButtons, which reads its positions from the layout.
    layout_.Translate(0, -LayoutLift());
    AddButtons();
    AddMakerLinks();
    StartEffects();
    PlayMusic("music/menu.mp4", /*fade=*/1, /*loop=*/true);
    AddDecorations();
    if (gPlayerProfile.CheckForNewDailyMission()) {
        // The buttons stay locked until OfferDailyMissions has counted this down and unlocks them.
        missionsDelay_ = 100;
        buttons_.SetDisabled(true);
    }
    gPlayerProfile.SetExtraData(ExtraSlot::MainMenuSeen, 1);
}

void MainMenuBoard::AddButtons() {
    const auto add = [this](Button id, std::string_view element, float scale, IntPoint shift) {
        auto& button = buttons_.add<WobbleButton>(id, layout_.Element(element));
        button.setScale(scale, scale);
        button.Move(shift.x, shift.y);
    };
    const float scale = IsShort() ? 0.7f : 0.75f;
    add(Button::Play, "play_btn", IsSquat() ? 0.6f : scale, {0, IsShort() ? 8 : 0});
    add(Button::Settings, "settings_btn", scale, {40, 32});
    add(Button::Maker, "nv_btn", scale, {-40, 32});
}

void MainMenuBoard::AddMakerLinks() {
    // Measured with the font and scale that DrawFooter uses, so the tap area matches the centred
    // text. Change them together.
    const int width = static_cast<int>(kFooterScale * FONT__OINGO_24->StringWidth(engine::settings().webAddressText));
    buttons_.add<InvisibleButton>(Button::MakerLink, (mWidth - width) / 2, mHeight - kFooterHeight, width, 24);

    const IntPoint size = layout_.Size("nv_logo");
    const Point center = MakerLogoCenter();
    buttons_.add<InvisibleButton>(Button::MakerLink, center.x - size.x / 2, center.y - size.y / 2, size.x, size.y);
}

Point MainMenuBoard::MakerLogoCenter() const {
    // Only x comes from the layout. The lower edge stays 32 above the bottom inset, so a logo 60
    // high with no inset has its centre 62 above the screen's edge. The tap area and the drawing
    // both use this point.
    const int y = mHeight - layout_.Size("nv_logo").y / 2 - GetBottomInset() - 32;
    return {static_cast<float>(layout_.Center("nv_logo").x), static_cast<float>(y)};
}

void MainMenuBoard::AddDecorations() {
    const int pictureHeight = IMAGE__BG->GetHeight();
    int number = 0;
    for (const auto [x, y] : kDecorations) {
        // Follows the background: a picture lower than the screen is stretched, a higher one is
        // cropped evenly at both ends. For y = 349, a picture of 1000 on a screen of 1200 gives
        // 418, and one of 1200 on a screen of 1000 gives 249.
        const int top = pictureHeight < mHeight ? y * mHeight / pictureHeight : y + (mHeight - pictureHeight) / 2;
        auto& bubble =
            AddButton(decorations_, 0, layout_.Handle(FormatString("main_menu_bubble_%d", ++number)), x, top);
        bubble.SetWobbleSpeed(0.015f);
        bubble.SetEffectScale(0.75f, 1.25f);
    }
}

void MainMenuBoard::StartEffects() {
    const auto swoopIn = [](SlideIO& effect, float startScale) {
        effect.SetDuration(0.6f);
        effect.SetPoint(0, -0.6f, startScale);
        effect.SetPoint(1, -2.6f, 1.5f);
        effect.In();
    };
    swoopIn(logoEffect_, 3);
    swoopIn(makerEffect_, 2);
    buttonEffect_.SetupButtons(&buttons_);
    buttonEffect_.SetDuration(20);
    buttonEffect_.SetDelay(10);
    buttonEffect_.SetDelayStepValue(35);
    buttonEffect_.In();
}

void MainMenuBoard::OnButton(IntCode button) {
    switch (button.as<Button>()) {
        case Button::Play: return Leave();
        case Button::Settings: return OpenOptions();
        case Button::Maker:
        case Button::MakerLink: return OpenURL(WebSiteURL());
    }
}

void MainMenuBoard::Leave() {
    // Zooming is switched on even if the menu came in without it, so the background always zooms
    // on the way to the worlds. The other flag stops new offers.
    leaving_ = zoom_ = true;
    buttonEffect_.Out();
    logoEffect_.Out();
    makerEffect_.Out();
    buttons_.SetDisabled(true);
}

void MainMenuBoard::BackButtonPressed() {
    // Also keeps a second press from stacking another quit dialog, since the first one locks the
    // buttons.
    if (!buttons_.IsEnabled()) return;
    buttons_.SetDisabled(true);
    quitDialogOpen_ = true;
    PushMessage(IntroDialog::Type::OkCancel, IntroDialog::Panel::Big, "Leave Game",
                "Do you really want to quit the game?")
        .SetOKMessage(kQuitMessage);
}

void MainMenuBoard::MenuButtonPressed() {
    if (buttons_.IsEnabled()) OpenOptions();
}

void MainMenuBoard::Popped(IntCode message) {
    // Other dialogs end up here too; only the answer to the quit question may touch the lock or
    // start the fade.
    if (!std::exchange(quitDialogOpen_, false)) return;
    if (message != kQuitMessage) return buttons_.SetDisabled(false);
    // The effects are not sent out here, so UpdateF doesn't change to the world selection while
    // the screen fades.
    leaving_ = true;
    GetTransition()->SetColor(0, 0, 0);
    GetTransition()->FadeOut(this, kQuitMessage);
}

void MainMenuBoard::FadeOutCompleted(IntCode message) {
    if (message == kQuitMessage) CloseApp();
}

Board* MainMenuBoard::UpdateF(float ticks) {
    buttonEffect_.UpdateF(ticks);
    logoEffect_.UpdateF(ticks);
    makerEffect_.UpdateF(ticks);
    UpdateSparkles(ticks);
    if (ReportAchievement(AchievementId::LikeUs)) gPlayerProfile.SaveAchievements();
    // A dialog opened on the way out would swallow the end of the fade.
    if (!leaving_ && OfferSomethingNew(ticks)) return nullptr;

    UpdateLogo(ticks);
    // The slowest effect decides, so no piece is cut off in mid-flight.
    if (buttonEffect_.IsOut() && logoEffect_.IsOut() && makerEffect_.IsOut()) {
        SetBoard<SelectWorldBoard>(/*fromMenu=*/true);
        return nullptr;
    }
    buttons_.UpdateF(ticks);
    decorations_.UpdateF(ticks);
    return nullptr;
}

void MainMenuBoard::UpdateIdleF(float ticks) {
    for (IOEffect* effect : std::initializer_list<IOEffect*>{&buttonEffect_, &logoEffect_, &makerEffect_}) {
        // Only an entrance goes on here. An exit waits for UpdateF, which alone can change the
        // board, and the missions' countdown and the offers rest as well.
        if (effect->State() == IOState::ComingIn) effect->UpdateF(ticks);
    }
    buttons_.UpdateF(ticks);
    UpdateSparkles(ticks);
    UpdateLogo(ticks);
}

void MainMenuBoard::UpdateSparkles(float ticks) {
    const IntPoint center = layout_.Center("zt2_logo");
    // The logo's current scale is passed on, so the sparks start from its outline even while it
    // wobbles.
    sparkles_.Update(ticks, {static_cast<float>(center.x), static_cast<float>(center.y)},
                     {logo_.GetScaleX(), logo_.GetScaleY()});
}

void MainMenuBoard::UpdateLogo(float ticks) {
    logo_.Update(ticks);
    logoNumber_.Update(ticks);
}

bool MainMenuBoard::OfferSomethingNew(float ticks) {
    if (OfferDailyMissions(ticks)) return true;
    TournamentManager::UpdateContestInfo();
    // The order is the priority: the first offer that opens something ends the chain, so no two
    // open in the same update.
    return OfferTournamentResults() || OfferNews() || OfferDailyReward();
}

bool MainMenuBoard::OfferDailyMissions(float ticks) {
    // An empty value means there is nothing to show, or that it has been shown already. While the
    // countdown runs this returns false, but the results are held back by the locked buttons and
    // the daily reward by its own check of the delay.
    if (!missionsDelay_) return false;
    *missionsDelay_ -= ticks;
    if (*missionsDelay_ > 0) return false;
    missionsDelay_.reset();
    buttons_.SetDisabled(false);
    Push<DailyMissionDialog>(/*openedByPlayer=*/0);
    return true;
}

bool MainMenuBoard::OfferTournamentResults() {
    if (!buttons_.IsEnabled() || !logoEffect_.IsIn() || !TournamentManager::ShouldShowResults()) return false;
    TournamentResultsDialog::ShowFinal();
    return true;
}

bool MainMenuBoard::OfferNews() {
    // Nothing is shown on the day of installation, when the count of days is still 0.
    if (gPlayerProfile.DaysSinceInstall() < 1 || !TakesInput() || !NewsManager::ShouldShowSplash()) return false;
    NewsManager::ShowSplash(/*fromButton=*/false);
    return true;
}

bool MainMenuBoard::OfferDailyReward() {
    if (missionsDelay_ || !DailyRewardDialog::ShouldShow()) return false;
    Push<DailyRewardDialog>();
    return true;
}

void MainMenuBoard::ApplyZoom(Graphics* g) const {
    if (!zoom_) return;
    // The factor runs from 3.25 with the logo fully out to 1 with it in, so the background settles
    // together with the logo.
    const float scale = 1 + 2.25f * QuadraticBezierCurve1D::zeroToOne(1 - logoEffect_.GetParam());
    g->SetScale(scale, scale, mWidth / 2, mHeight / 2);
}

void MainMenuBoard::Draw(Graphics* g) {
    ApplyZoom(g);
    DrawMenuBackground(g);
    decorations_.Draw(g);
    g->ResetScale();

    // The logo's progress sets the opacity of the whole menu, not just of the logo.
    const int alpha = ToAlpha(logoEffect_.GetParam());
    const ScopedTint fade(g, kWhite.WithAlpha(alpha));
    DrawLogos(g, alpha);
    buttonEffect_.Execute(g);
    DrawFooter(g, alpha);

    // The menu melts into its own background as it comes and goes.
    if (logoEffect_.GetParam() >= 1) return;
    // The scale was reset above and has to be set again, or the veil wouldn't line up with the
    // background beneath it. At progress 0 the veil is opaque and hides the menu completely; at 1
    // it is left out.
    ApplyZoom(g);
    const ScopedTint veil(g, kWhite.WithAlpha(255 - alpha));
    DrawMenuBackground(g);
    g->ResetScale();
}

void MainMenuBoard::DrawLogos(Graphics* g, int alpha) {
    {
        const ScopedState state(g);
        logoEffect_.Execute(g);
        // Drawn inside the logo's slide, so the sparks travel with it, and before the logo, so
        // they lie behind it.
        sparkles_.Draw(g);
        // The sparks are additive and coloured, so mode and tint are set afresh for the logos.
        const ScopedDrawMode normal(g, DrawMode::Normal);
        const ScopedTint fade(g, kWhite.WithAlpha(alpha));
        logo_.Draw(g);
        logoNumber_.Draw(g);
    }
    const ScopedState state(g);
    makerEffect_.Execute(g);
    const Point center = MakerLogoCenter();
    g->DrawImageScaledF(layout_.Element("nv_logo").Image(), center.x, center.y + (isTablet() ? 4 : 0), TabletScale(),
                        TabletScale());
    g->ResetScale();
}

void MainMenuBoard::DrawFooter(Graphics* g, int alpha) const {
    const ScopedFont font(g, FONT__OINGO_24, kFooterScale);
    const ScopedColor white(g, kWhite.WithAlpha(alpha));
    // Drawn outside the effects, so the footer fades but doesn't slide.
    g->WriteString(engine::settings().webAddressText, mWidth / 2, mHeight - kFooterHeight, Align::Center);
    g->WriteString(kVersionLabel, mWidth - 12, mHeight - kFooterHeight, Align::Right);
}
