/*
 * Paints the shared start dialog. DrawContent stacks the layers from back to front: panel, stars,
 * level number, the derived dialog's extras, buttons, and the shop's flights on top. The throbbing
 * and turning parts read pulse_ and starGlowDegrees_, which Animate advances on each tick, so
 * their speed does not depend on how often the dialog is drawn.
 */
#include <cmath>

#include "framework/graphics/draw_scopes.h"
#include "framework/widgets/clouds.h"
#include "framework/widgets/wobble_button.h"
#include "game/assets/menu_assets.h"
#include "game/map/dialogs/level_start_dialog.h"

namespace {

// By LevelMode.
constexpr struct Goal {
    const char* headline;
    const char* icon;
} kGoals[] = {
    {"level_selection_prepare_headline_1", "level_selection_prepare_icon_key"},
    {"level_selection_prepare_headline_2", "level_selection_prepare_icon_minikey"},
    {"level_selection_prepare_headline_3", "level_selection_prepare_icon_time"},
    {"level_selection_prepare_headline_4", "level_selection_prepare_icon_boss"},
};

// Positions are from the middle of the panel's top edge.
constexpr struct {
    // With the panel's top at 100, {-132, 308} lies 132 left of the middle at a height of 408.
    Point center;
    const char* bonus;
    Point bonusCenter;
    float glowStart;  // Degrees.
    // Times 720, where the angle wraps, this must give whole turns or the glow would jump: 0.5
    // gives 360 and -1 gives -720.
    float glowRate;
} kStars[kMaxStars] = {
    {{-132, 308}, "level_selection_prepare_bonus_5_coins", {-134, 313}, 0, 1},
    {{0, 271}, "level_selection_prepare_bonus_10_coins", {3, 274}, 22.5f, 0.5f},
    {{132, 308}, "level_selection_prepare_bonus_25_coins", {135, 304}, 45, -1},
};

// Measured from the centre of the video button.
constexpr float kVideoBannerY = 38;

const Goal& GoalOf(LevelMode mode) {
    // A negative mode would become a huge number here, so the single comparison below covers both
    // ends, and anything outside the table gets the first goal.
    const auto index = static_cast<std::size_t>(mode);
    return kGoals[index < std::size(kGoals) ? index : 0];
}

// The piece follows the button's wobble; `offset` is from its centre.
void DrawOnButton(Graphics* g, const PCImage* piece, const WobbleButton& button, Point offset = {}) {
    // The offset shrinks and grows with the button: 38 at a vertical scale of 0.9 puts the piece
    // 34.2 below the centre.
    g->DrawImageScaledF(piece, button.DrawX() + offset.x * button.ScaleX(), button.DrawY() + offset.y * button.ScaleY(),
                        button.ScaleX(), button.ScaleY());
}

}  // namespace

void LevelStartDialog::Draw(Graphics* g) {
    // A dialog held back by Freeze must not show its clouds either.
    if (style_.delay <= 0) Clouds::Draw(g, QuadraticBezierCurve1D::zeroToOne(effect_.GetParam()));
    Dialog::Draw(g);
}

void LevelStartDialog::DrawContent(Graphics* g) {
    DrawPanel(g);
    DrawStars(g);
    DrawLevelNumber(g);
    DrawExtras(g);
    DrawButtons(g);
    shop_.DrawFlights(g);
}

void LevelStartDialog::DrawPanel(Graphics* g) const {
    const auto drawCentered = [&](const char* name, int y) {
        const PCImage* piece = atlas_.Piece(name);
        g->DrawImage(piece, (mWidth - piece->GetWidth()) / 2, panel_.y + y);
    };
    const Goal& goal = GoalOf(setup_.mode);
    // Drawn before the base, the icon lies behind the panel; the headline, drawn after it, lies in
    // front.
    drawCentered(goal.icon, 52);
    g->DrawImage(ThemedPiece("level_selection_prepare_base"), panel_.x, panel_.y);
    drawCentered(goal.headline, 134);
    if (!hardAtlas_) return;

    g->DrawImage(hardAtlas_->Piece("level_selection_headline_hard"), panel_.x + 232, panel_.y + 14);
    // At an Opacity() of 1 the alpha swings between 129 and 255, the most it can be.
    const ScopedColor throb(g, kWhite.WithAlpha(static_cast<int>(Opacity() * (192 + 63 * std::sin(pulse_)))));
    // The glow starts 15 further left and 15 higher than the headline it surrounds.
    g->DrawImage(hardAtlas_->Piece("level_selection_headline_hard_glow"), panel_.x + 217, panel_.y - 1);
}

void LevelStartDialog::DrawStars(Graphics* g) const {
    const ScopedTranslate origin(g, mWidth / 2, panel_.y);
    const auto draw = [g](const PCImage* piece, Point at) { g->DrawImageCenteredF(piece, at.x, at.y); };
    // Taking more elements than the table has would be undefined, hence the clamp.
    const std::span earned = std::span(kStars).first(std::clamp(setup_.stars, 0, kMaxStars));

    for (const auto& star : kStars) draw(ThemedPiece("level_selection_prepare_star_holder"), star.center);
    if (setup_.starsPayCoins) {
        // Only stars still to be earned show their coins: with one star earned, the second and
        // third show 10 and 25.
        for (const auto& star : std::span(kStars).subspan(earned.size()))
            draw(atlas_.Piece(star.bonus), star.bonusCenter);
    }
    // All glows come before the first star, so that no glow covers a neighbouring star.
    for (const auto& star : earned) {
        g->DrawImageRotatedF(atlas_.Piece("level_selection_prepare_star_glow"), star.center.x, star.center.y,
                             star.glowStart + star.glowRate * starGlowDegrees_);
    }
    for (const auto& star : earned) draw(atlas_.Piece("level_selection_prepare_star"), star.center);
}

void LevelStartDialog::DrawLevelNumber(Graphics* g) const {
    const int y = panel_.y + setup_.rows.level;
    g->DrawImage(atlas_.Piece("level_selection_prepare_level_text"), panel_.x + 257, y);
    g->SetFont(numberFont_.get());
    g->WriteString(std::to_string(setup_.level), mWidth / 2 - 2, y + 24, Align::Center);
}

void LevelStartDialog::DrawButtons(Graphics* g) {
    const WobbleButton* video = Find(Button::Video);
    // Asked once per frame, so the lower half of the banner and the timer above the button appear
    // together or not at all.
    const std::optional<Countdown> wait = video ? RewardedVideo::CoolDown() : std::nullopt;
    if (wait) {
        // The lower half goes under the buttons, and DrawVideoTimer lays the upper half over them.
        DrawOnButton(g, atlas_.Piece("level_selection_prepare_button_watch_video_timer_banner_botom"), *video,
                     {0, kVideoBannerY});
    }
    shop_.DrawBadges(g);
    DrawStarterPackGlow(g);
    shop_.DrawButtons(g);
    buttons_.Draw(g);
    shop_.DrawCoins(g);
    if (wait) DrawVideoTimer(g, *video, *wait);
}

void LevelStartDialog::DrawStarterPackGlow(Graphics* g) {
    const WobbleButton* button = Find(Button::StarterPack);
    if (!button) return;
    // At an Opacity() of 1 the alpha runs from 165 to 255.
    const ScopedColor throb(g, kWhite.WithAlpha(static_cast<int>(Opacity() * (210 + 45 * std::sin(pulse_)))));
    DrawOnButton(g, atlas_.Piece("level_selection_prepare_button_starter_pack_glow"), *button);
}

void LevelStartDialog::DrawVideoTimer(Graphics* g, const WobbleButton& button, const Countdown& wait) const {
    DrawOnButton(g, atlas_.Piece("level_selection_prepare_button_watch_video_timer_banner_top"), button,
                 {0, kVideoBannerY});
    // With hours left the hourglass moves 6 further left and 2 up, which leaves the text more
    // room.
    DrawOnButton(g, atlas_.Piece("level_selection_prepare_button_watch_video_timer_hour_glas"), button,
                 wait.hours > 0 ? Point{-44, kVideoBannerY + 6} : Point{-38, kVideoBannerY + 8});
    const ScopedFont font(g, FONT__OINGO_24, 0.85f);
    g->WriteStringF(wait.Text(), button.DrawX() + 2 * button.ScaleX(),
                    button.DrawY() + kVideoBannerY * button.ScaleY());
}
