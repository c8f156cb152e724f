/*
 * Puts the edge buttons into the screen's manager under their ids and looks them up there again
 * when needed, so a missing button is simply skipped. The screen lets its effect position the
 * buttons, then calls Slide, DrawBehind, the manager's drawing and DrawTimers in that order. The
 * two drawing steps make up one banner: its lower half behind the button, its upper half with the
 * time over it.
 */
#include "game/screens/common/corner_buttons.h"

#include <algorithm>

#include "framework/graphics/draw_scopes.h"
#include "framework/scene/board.h"
#include "game/assets/menu_assets.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/coins/rewarded_video.h"

// Offsets from the centre of the button.
struct CornerButtons::TimerLayout {
    Point hourglass;
    Point text;
    float bannerY;
};

namespace {

// Both halves of a banner use these, so that they stay together.
constexpr float kSaleBannerY = 56;
constexpr float kVideoBannerY = 24;

}  // namespace

WobbleButton& CornerButtons::Add(CornerButton id, std::string_view piece, IntPoint center) {
    return AddCenteredButton(buttons_, id, pieces_(piece), center.x, center.y);
}

void CornerButtons::AddStandardButtons(std::string_view backPiece, std::string_view achievementsPiece) {
    Add(CornerButton::Back, backPiece, {kInset, Board::mHeight - kInset});
    Add(CornerButton::Options, "level_selection_button_settings", {kInset, kInset});
    Add(CornerButton::Achievements, achievementsPiece, {Board::mWidth - kInset, kInset});
    if (gPlayerProfile.LevelReached(kRainbowForest, 9)) {
        Add(CornerButton::Missions, "button_daily_missions", {Board::mWidth - kSecondInset, kInset});
    }
}

void CornerButtons::AddSaleButton(IntPoint center) {
    if (gPlayerProfile.SuperSaleOfferTimeLeft() <= 0) return;
    Add(CornerButton::Sale, gPlayerProfile.purchases.adsEnabled ? "button_super_sale_no_ads" : "button_super_sale",
        center);
}

void CornerButtons::AddVideoButton(IntPoint center) {
    if (RewardedVideo::IsUnlocked())
        AddCenteredButton(buttons_, CornerButton::Video, VideoPicture(), center.x, center.y);
}

// The cast also gives null for a button of another kind.
WobbleButton* CornerButtons::Find(CornerButton id) const { return dynamic_cast<WobbleButton*>(buttons_.GetButton(id)); }

PCImage* CornerButtons::Piece(std::string_view name) const {
    // The atlas gives a pointer to the picture's pointer, which the buttons take as it is; drawing
    // needs the picture itself.
    PCImage** handle = pieces_(name);
    return handle ? *handle : nullptr;
}

PCImage** CornerButtons::VideoPicture() const {
    return pieces_(RewardedVideo::CoolDown() ? "button_watch_video_timer" : "button_watch_video");
}

void CornerButtons::Refresh() {
    // The picture is chosen at the moment of asking, so the button changes over only when this is
    // called.
    if (WobbleButton* video = Find(CornerButton::Video)) video->replaceImages(VideoPicture());
    if (gPlayerProfile.SuperSaleOfferTimeLeft() <= 0) buttons_.Remove(CornerButton::Sale);
}

void CornerButtons::Slide(float ticks, bool saleAway, bool videoAway) {
    const float step = 0.02f * ticks;
    SlideButton(CornerButton::Sale, saleSlide_, saleAway ? step : -step);
    SlideButton(CornerButton::Video, videoSlide_, videoAway ? step : -step);
}

void CornerButtons::SlideButton(CornerButton id, float& slide, float step) const {
    // At 0.02 a tick the whole way takes 50 ticks. The state moves on even when the button is
    // absent.
    slide = std::clamp(slide + step, 0.0f, 1.0f);
    WobbleButton* button = Find(id);
    if (!button) return;
    // The square makes it start gently: half way it is 50 across and 25 down, at the end 200 and
    // 100. This adds to the present offset, so unless the effect sets that afresh each time, the
    // shifts pile up.
    button->setOffset(button->offsetX() + static_cast<int>(200 * slide * slide),
                      button->offsetY() + static_cast<int>(100 * slide * slide));
}

void CornerButtons::DrawBehind(Graphics* g) const {
    const auto drawBanner = [&](CornerButton id, float offsetY) {
        const WobbleButton* button = Find(id);
        if (!button) return;
        g->DrawImageCenteredF(Piece("button_watch_video_timer_banner_botom"), button->DrawX(),
                              button->DrawY() + offsetY);
    };
    drawBanner(CornerButton::Sale, kSaleBannerY);
    if (RewardedVideo::CoolDown()) drawBanner(CornerButton::Video, kVideoBannerY);
}

void CornerButtons::DrawTimers(Graphics* g) const {
    if (const WobbleButton* sale = Find(CornerButton::Sale)) {
        const auto left = Countdown::FromMilliseconds(gPlayerProfile.SuperSaleOfferTimeLeft());
        // Below an hour the text is shorter, so the hourglass moves in from -38 to -30.
        DrawTimer(g, *sale, left,
                  left.hours > 0 ? TimerLayout{{-38, 60}, {-2, 53}, kSaleBannerY}
                                 : TimerLayout{{-30, 64}, {2, 54}, kSaleBannerY});
    }
    const WobbleButton* video = Find(CornerButton::Video);
    if (const auto wait = RewardedVideo::CoolDown(); video && wait) {
        DrawTimer(g, *video, *wait, {wait->hours > 0 ? Point{-38, 31} : Point{-30, 32}, {2, 22}, kVideoBannerY});
    }
}

void CornerButtons::DrawTimer(Graphics* g, const WobbleButton& button, const Countdown& time,
                              const TimerLayout& layout) const {
    const Point center{button.DrawX(), button.DrawY()};
    const Point hourglass = center + layout.hourglass;
    const Point text = center + layout.text;
    // The offsets are not multiplied by the button's scale, so the banner does not squash with it.
    g->DrawImageCenteredF(Piece("coins_button_watch_video_timer_banner_top"), center.x, center.y + layout.bannerY);
    g->DrawImageCenteredF(Piece("button_watch_video_timer_hour_glas"), hourglass.x, hourglass.y);
    const ScopedFont font(g, FONT__OINGO_24, 0.75f);
    g->WriteStringF(time.Text(), text.x, text.y, timerAlign_);
}

void CornerButtons::DrawClaimMarker(Graphics* g, CornerButton id, PileRide ride) const {
    const WobbleButton* button = Find(id);
    if (!button) return;
    // At a width of 1.1 and a height of 0.9 the pile sits 30.8 across and 25.2 up, or 30.8 both
    // ways with WithWidth.
    const float squashY = ride == PileRide::WithWidth ? button->ScaleX() : button->ScaleY();
    g->DrawImageCenteredF(IMAGE__PERM_SMALL_COIN_PILE, button->DrawX() + 28 * button->ScaleX(),
                          button->DrawY() - 28 * squashY);
}
