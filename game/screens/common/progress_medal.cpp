/*
 * Draws a medal as a base picture with a bar filled from the bottom, and adds a pulsing glow that
 * shares one angle across all rows. The pictures are found once at construction; after that only
 * Update changes the object, and each draw gets its corner and share from the caller. The two free
 * functions set the text beside the medal.
 */
#include "game/screens/common/progress_medal.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/particles/fading_particles.h"
#include "framework/particles/particle_manager.h"
#include "game/assets/menu_assets.h"
#include "game/screens/common/screen_layout.h"

namespace {

constexpr Color kTitleColor{255, 251, 121};

const PCImage* PictureOf(PCImage** handle) { return handle ? *handle : nullptr; }

}  // namespace

// The glow stays a handle because the particle in AddBurst takes one, while the other pieces are
// resolved to pictures here.
ProgressMedal::ProgressMedal(const Pieces& pieces, Point barOffset, Point glowOffset)
    : incomplete_(PictureOf(pieces("medal_not_complete_bg"))),
      complete_(PictureOf(pieces("medal_complete_bg"))),
      bar_(PictureOf(pieces("medal_progress_bar"))),
      filledBar_(PictureOf(pieces("medal_progress_bar_filled"))),
      glow_(pieces("medal_complete_glow")),
      barOffset_(barOffset),
      glowOffset_(glowOffset) {}

void ProgressMedal::Update(float ticks) { glowAngle_ = AdvancePhase(glowAngle_, 0.025f * ticks); }

void ProgressMedal::AddBurst(ParticleManager& layer, Point corner) const {
    const Point center = corner + glowOffset_;
    auto& burst = layer.add<RMFParticle>(center.x, center.y, glow_, 0.0f, 0.0f);
    burst.setCombinedSpeed(0.02f);
    burst.setScale(1, 3);
}

void ProgressMedal::DrawProgress(Graphics* g, Point corner, float share) const { Draw(g, incomplete_, corner, share); }

void ProgressMedal::DrawComplete(Graphics* g, Point corner) const { Draw(g, complete_, corner, 1); }

void ProgressMedal::Draw(Graphics* g, const PCImage* base, Point corner, float share) const {
    g->DrawImageF(base, corner.x, corner.y);
    // Without a filled bar the medal is its base alone, and the bar's frame is left out too.
    if (!filledBar_) return;
    const Point bar = corner + barOffset_;
    const float width = filledBar_->GetWidth();
    const float height = filledBar_->GetHeight();
    // Whole pixels keep the cut edge sharp. A share of 0.5 of a bar 75 high gives 37, so the
    // source starts at row 38 and is drawn 38 below the top, which leaves the bottom edge in
    // place.
    const float filled = std::floor(ClampToUnit(share) * height);
    if (filled > 0) g->DrawImageF(filledBar_, bar.x, bar.y + height - filled, {0, height - filled, width, filled});
    g->DrawImageF(bar_, bar.x, bar.y);
}

void ProgressMedal::DrawGlow(Graphics* g, Point corner, int row, float opacity) const {
    // At full opacity the alpha swings between 150 and 250, and each row lags the one above by one
    // radian. It replaces the current alpha, so the caller has to pass its own fade in `opacity`.
    const ScopedColor pulse(g, kWhite.WithAlpha(static_cast<int>(opacity * (200 + 50 * std::sin(glowAngle_ - row)))));
    const Point center = corner + glowOffset_;
    g->DrawImageCenteredF(PictureOf(glow_), center.x, center.y);
}

void DrawTaskTitle(Graphics* g, std::string_view title, Point topCenter) {
    const ScopedFont font(g, FONT__OINGO_24, 1.1f);
    const ScopedColor yellow(g, kTitleColor.WithAlpha(g->GetAlpha()));
    g->WriteStringF(title, topCenter.x, topCenter.y, Align::Center);
}

void DrawTaskDescription(Graphics* g, std::string_view text, Point corner, int width, const int (&drops)[4]) {
    const ScopedFont font(g, FONT__OINGO_24, 0.85f);
    // The lines are counted after the font is scaled, as the scale decides where they wrap. The
    // clamp keeps the index within the four drops for no lines or for five.
    const int drop = drops[std::clamp(g->WordWrappedLines(text, width), 1, 4) - 1];
    g->WriteStringWordWrapped(text, static_cast<int>(corner.x), static_cast<int>(corner.y) + drop, width,
                              Align::Center);
}
