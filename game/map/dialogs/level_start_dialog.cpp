/*
 * Runs what both start dialogs share: the buttons, the shop, the offers and the ways out. OnButton
 * sells a power-up, asks for a video or closes the dialog with a code. When the dialog has gone
 * out, OnClosed either pushes the coin store and leaves the dialog on the stack, or logs the
 * purchases and pops it with that code. Popped runs when a screen above has closed and catches up
 * with a bought starter pack, a video to play or the return from the store.
 */
#include "game/map/dialogs/level_start_dialog.h"

#include <cmath>

#include "framework/bridges/ad_manager.h"
#include "framework/bridges/analytics.h"
#include "framework/graphics/image_font.h"
#include "game/assets/menu_assets.h"
#include "game/board_ids.h"
#include "game/map/map_board.h"
#include "game/profile/offers/starter_pack.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/messages.h"
#include "game/screens/common/screen_layout.h"
#include "game/screens/stores/coin_store_board.h"
#include "game/screens/stores/starter_pack_dialog.h"

namespace {

constexpr const char* kScreenName = "level_start";
constexpr int kMostCoinsBoughtForVideos = 4999;  // Who has bought more is not asked to watch any here.

// In the middle of the screen, raised by 32. On a board 640 wide, a panel 600 wide would start at
// 320 - 300 = 20.
IntPoint PanelPosition(const PCImage& panel) {
    return {Board::mWidth / 2 - panel.GetWidth() / 2, Board::mHeight / 2 - panel.GetHeight() / 2 - 32};
}

bool VideoIsDue() {
    // Up to kMysticalJungle the place itself allows the offer; a player who has reached it gets
    // the offer only if the extra slot is not 0. Either way the conditions below must hold as
    // well, among them a loaded ad and no cool-down.
    const bool offeredHere = !gPlayerProfile.LevelReached(kMysticalJungle, 0) ||
                             gPlayerProfile.ExtraData(ExtraSlot::LevelStartVideoOffer) != 0;
    return offeredHere && gPlayerProfile.purchases.coinsBought <= kMostCoinsBoughtForVideos &&
           RewardedVideo::IsUnlocked() && !RewardedVideo::CoolDown() && AdManager::RewardedAdStatus() == AD_LOADED;
}

const char* VideoPiece() {
    return RewardedVideo::CoolDown() ? "level_selection_prepare_button_watch_video_timer"
                                     : "level_selection_prepare_button_watch_video";
}

}  // namespace

// The order of the members matters: ThemedPiece needs both atlases to measure the panel, and
// ShopDesign needs panel_ and setup_ to place its buttons.
LevelStartDialog::LevelStartDialog(const Setup& setup, Atlas& atlas, ImageFont* counterFont)
    : Dialog({.backdrop = Backdrop::None}),
      setup_(setup),
      atlas_(atlas),
      hardAtlas_(setup.hard ? std::make_unique<Atlas>("level_select_shared_hard_atlas") : nullptr),
      panel_(PanelPosition(*ThemedPiece("level_selection_prepare_base"))),
      shop_(buttons_, ShopDesign(counterFont)),
      video_("admob levelstart_rew", [this](bool enabled) { buttons_.SetDisabled(!enabled); }),
      numberFont_(std::make_unique<ImageFont>("fonts/oingo50_num.fnt")) {
    boardId_ = kLevelStartDialogId;
    gPlayerProfile.purchases.source = Source();
    numberFont_->SetCharSpacing(-11);
    numberFont_->SetScale(0.66f);
    AddButton(buttons_, Button::Close, atlas.Handle("level_selection_prepare_close"), panel_.x + 498, panel_.y + 93);
    FirebaseHelper::SetScreenName(kScreenName);
}

LevelStartDialog::~LevelStartDialog() = default;

// The hard atlas names its pieces like the shared one, with "_hard" at the end:
// "level_selection_prepare_base" becomes "level_selection_prepare_base_hard".
PCImage* LevelStartDialog::ThemedPiece(const std::string& name) const {
    return hardAtlas_ ? hardAtlas_->Piece(name + "_hard") : atlas_.Piece(name);
}

PowerUpShop::Design LevelStartDialog::ShopDesign(ImageFont* counterFont) const {
    const auto button = [this](Button id, const std::string& name, int x, int y) {
        return PowerUpShop::Button{
            id, atlas_.Handle("level_selection_prepare_purchase_" + name), {panel_.x + x, panel_.y + y}};
    };
    const auto badge = [this](const std::string& name) {
        return atlas_.Piece("level_selection_prepare_status_" + name);
    };
    // The outer buttons hang lower than the middle one: with a shop row of 389 the bumper is at
    // 389, the flying bomb at 407 and the steel ball at 410.
    const int top = setup_.rows.shop;
    return {.offers = {{{button(Button::Bumper, "bumper", 229, top),
                         {77, 73},
                         {55, 132},
                         {2, -84},
                         badge("bumpers"),
                         {44, -31},
                         {58, 26}},
                        {button(Button::FlyingBomb, "flying_bomb", 386, top + 18),
                         {82, 80},
                         {61, 141},
                         {58, -59},
                         badge("flying_bombs"),
                         {89, -17},
                         {74, 50}},
                        {button(Button::SteelBall, "steel_ball", 69, top + 21),
                         {77, 77},
                         {54, 136},
                         {-56, -67},
                         badge("steel_balls"),
                         {-14, -13},
                         {52, 18}}}},
            .coins = button(Button::Coins, "coins", 187, setup_.rows.coins),
            .notAvailable = atlas_.Piece("level_selection_prepare_purchase_not_available"),
            .countFont = counterFont};
}

PurchaseSource LevelStartDialog::Source() const {
    return setup_.contest ? PurchaseSource::TournamentLevelStart : PurchaseSource::LevelStart;
}

// Callers take null to mean that the dialog does not have the button.
WobbleButton* LevelStartDialog::Find(Button id) { return dynamic_cast<WobbleButton*>(buttons_.GetButton(id)); }

void LevelStartDialog::AddButtonRightOfPlay(Button id, std::string_view piece, int y) {
    AddButton(buttons_, id, atlas_.Handle(piece), (mWidth - atlas_.Piece(piece)->GetWidth()) / 2 + 160, panel_.y + y);
    // The map keeps this flag outside the dialog, so OnClosed has to clear it when the dialog
    // leaves for good.
    if (id == Button::Video) MapBoard::SetDialogHasVideoButton(true);
}

bool LevelStartDialog::AddStarterPackButton() {
    constexpr int kGlowMargin = 64;
    if (!StarterPackOnOffer()) return false;
    AddButton(buttons_, Button::StarterPack, atlas_.Handle("level_selection_prepare_button_starter_pack"), panel_.x + 7,
              panel_.y + 649)
        .setPadding(kGlowMargin, kGlowMargin, -kGlowMargin, -kGlowMargin);
    // The slot stays 0 until the offer has opened once. On that first visit the buttons are locked
    // until ShowPendingOffer opens the pack's dialog unasked.
    starterPackOfferPending_ = gPlayerProfile.ExtraData(ExtraSlot::StarterPackOffered) == 0;
    if (starterPackOfferPending_) buttons_.SetDisabled(true);
    return true;
}

void LevelStartDialog::OfferVideoIfDue() {
    // This also runs after a pack has been bought, when a video button may already be there.
    if (buttons_.HasButton(Button::Video) || !VideoIsDue()) return;
    AddButton(buttons_, Button::Video, atlas_.Handle(VideoPiece()), panel_.x + 54, panel_.y + 714);
    MapBoard::SetDialogHasVideoButton(true);
}

void LevelStartDialog::AddPlayButton() {
    // OnButton takes the presence of Play as leave to sell power-ups, so a dialog that skips this
    // call sells none.
    shop_.SetStartButton(&AddButton(buttons_, Button::Play, &IMAGE__PERM_PLAY_BUTTON,
                                    (mWidth - IMAGE__PERM_PLAY_BUTTON->GetWidth()) / 2, panel_.y + 715));
}

void LevelStartDialog::Update(float ticks) {
    shop_.UpdateCoins(ticks);
    // The cool-down can begin or end while the dialog is open, so the picture is chosen anew on
    // each tick.
    if (WobbleButton* video = Find(Button::Video)) video->replaceImages(atlas_.Handle(VideoPiece()));
    // When a video's gift is shown, the rest of the tick is skipped, so no offer opens in the same
    // tick.
    if (video_.ShowPendingGift()) return;
    Animate(ticks);
    if (effect_.IsIn()) shop_.SlideBadgesIn(ticks);
    if (effect_.IsIn() && GetTopBoard() == this) ShowPendingOffer();
}

// Under another screen the badges go on sliding in, even while the dialog has made way for the coin store.
void LevelStartDialog::UpdateIdleF(float ticks) {
    Animate(ticks);
    shop_.SlideBadgesIn(ticks);
    buttons_.UpdateF(ticks);
}

void LevelStartDialog::Animate(float ticks) {
    // At 0.025 radians a tick, one beat takes about 251 ticks.
    pulse_ = AdvancePhase(pulse_, 0.025f * ticks);
    // Two turns, as one of the glows turns at half the speed.
    starGlowDegrees_ = std::fmod(starGlowDegrees_ + 0.5f * ticks, 720.0f);
    shop_.UpdateFlights(ticks);
}

void LevelStartDialog::ShowPendingOffer() {
    // Update keeps calling this, and clearing the flag here makes the offer open just once.
    if (!std::exchange(starterPackOfferPending_, false)) return;
    buttons_.SetDisabled(false);
    gPlayerProfile.SetExtraData(ExtraSlot::StarterPackOffered, 1);
    Push<StarterPackDialog>();
}

void LevelStartDialog::OnButton(IntCode button) {
    if (const auto powerUp = shop_.SoldBy(button)) {
        // On a level that cannot be played the tap is swallowed.
        if (buttons_.HasButton(Button::Play)) OnPowerUp(*powerUp);
        return;
    }
    switch (button.as<Button>()) {
        case Button::Play: OnPlay(); break;
        case Button::Close: Close(); break;
        case Button::Video:
            IwAnalytics::SendEvent("button:levelstart_video");
            video_.Request();
            break;
        // The pack's button leads to the coin store as well; the pack's own dialog opens here only
        // through ShowPendingOffer.
        case Button::StarterPack:
        case Button::Coins: GoToCoinStore(); break;
        default: break;
    }
}

void LevelStartDialog::OnPowerUp(PowerUp powerUp) {
    const PowerUpShop::Report report{
        setup_.contest ? "tm_start" : "start",
        setup_.contest ? "TM START" : "START",
        {gPlayerProfile.LevelPack(), setup_.level},
        {gPlayerProfile.LastLoggedWorld(), gPlayerProfile.LastLoggedLevel()},
        /*loggedPlace=*/"start"};  // Firebase hears of a contest's level start as of any other.
    // A purchase that does not go through sends the player to the store.
    if (!shop_.Buy(powerUp, report)) GoToCoinStore();
}

void LevelStartDialog::GoToCoinStore() {
    Close(kToCoinStore);
    IwAnalytics::SendEvent("button:coinstore");
}

void LevelStartDialog::OnBack() {
    // While a video's gift is still to come, the dialog has to stay, as Update is what shows it.
    if (!video_.GiftPending()) Close();
}

void LevelStartDialog::OnClosed(IntCode message) {
    // Detour codes are negative and level codes positive, so the two cannot be confused. The
    // purchase log waits until the dialog really ends, and so takes in the visit to the store.
    if (message == kToCoinStore) {
        Push<CoinStoreBoard>(Source());
        return;
    }
    MapBoard::SetDialogHasVideoButton(false);
    shop_.SendPurchaseLog(Source());
    PopBoard(message);
}

void LevelStartDialog::Popped(IntCode message) {
    FirebaseHelper::SetScreenName(kScreenName);
    ReplaceBoughtStarterPack();
    if (buttons_.HasButton(Button::Video)) MapBoard::SetDialogHasVideoButton(true);
    if (message == MSG_PLAY_VIDEO) video_.Play();
    // The dialog went out to make room for the store, so it has to come in again.
    if (message == MSG_COIN_STORE_CLOSED) Reopen();
}

void LevelStartDialog::ReplaceBoughtStarterPack() {
    // Remove succeeds only while the button is there, so the orbs are sent once, however often a
    // screen closes above.
    if (!StarterPackBought() || !buttons_.Remove(Button::StarterPack)) return;
    shop_.SendOrbsForNewStock();
    // The pack's corner is free now, so a video may take it.
    OfferVideoIfDue();
}
