/*
 * Animates and draws one beam in a mode fixed at construction. Update advances the picture frame
 * and progress_, from which Draw derives size and brightness. A bolt grows along an easing curve,
 * sheds sparks at its tip and ends when fully grown or stopped; a ray grows evenly to its length
 * over duration_ and then fades. The start is kept in field coordinates and converted at each
 * draw, so the beam moves with the descending field.
 */
#include "game/playfield/rules/lightning.h"

#include <algorithm>

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/graphics/pc_image.h"
#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

constexpr float kCelTicks = 5;
constexpr int kBoltCels = 2;
constexpr int kRayCels = 4;
constexpr float kBoltStretch = 3;  // A bolt's full length, in widths of its picture.
constexpr float kRayFadeTicks = 25;

}  // namespace

Lightning::Lightning(GameBoard& board, Point fieldStart, float radians, float length, bool colorMine)
    : board_(board),
      start_(fieldStart),
      radians_(radians),
      length_(length),
      colorMine_(colorMine),
      cel_(colorMine ? Rand(kRayCels) : 0) {}

bool Lightning::Update(float ticks) {
    celTimer_ += ticks;
    if (celTimer_ >= kCelTicks) {
        celTimer_ -= kCelTicks;
        cel_ = (cel_ + 1) % (colorMine_ ? kRayCels : kBoltCels);
    }
    if (!colorMine_) return UpdateBolt(ticks);
    progress_ += ticks;
    return progress_ <= duration_ + kRayFadeTicks;
}

bool Lightning::UpdateBolt(float ticks) {
    // At this rate a bolt lasts at most 100 ticks.
    progress_ += 0.01f * ticks;
    if (progress_ >= 1) return false;
    const float reach = QuadraticBezierCurve1D::zeroToOne(progress_) * kBoltStretch * IMAGE__GAME_LIGHTNING->GetWidth();
    // kUnstopped is -1 and fails the first test, so such a bolt runs until progress_ reaches 1.
    if (length_ > 0 && reach >= length_) {
        Board::PlaySound(SOUND_LIGHTNING_ORB_UNBREAKABLE_HIT);
        return false;
    }
    Spark(reach);
    return true;
}

void Lightning::Spark(float reach) const {
    const Point tip = board_.descent.ToScreen(start_ + Heading(radians_) * reach);
    auto& spark = board_.fieldLayer.addFirst<MovingFadingParticle>(tip.x, tip.y, &IMAGE__GAME_INTERFACE_PARTICLE_STAR);
    spark.cel = Rand(4);
    spark.setSpeed(4);
    spark.setAdditive(true);
    spark.setSrcVector(Heading(radians_ + (Rand(2) ? kPi : -kPi) / 2) * 8);
    spark.setDstVector(0, 0);
    spark.setVectorSpd(0.01f);
}

void Lightning::Draw(Graphics* g) const {
    if (!colorMine_) {
        const float grown = QuadraticBezierCurve1D::zeroToOne(progress_);
        // Under additive drawing a darker tint adds less light, so the bolt fades out as it grows.
        const int grey = ToAlpha(1 - grown);
        const ScopedTint tint(g, {grey, grey, grey});
        const ScopedDrawMode glow(g, DrawMode::Additive);
        return DrawBeam(g, IMAGE__GAME_LIGHTNING, kBoltStretch * grown, grown + 1.5f);
    }

    // Full until duration_, then falling over 25 ticks: 10 ticks past it gives (1 - 10 / 25) * 255
    // = 153.
    const auto alpha = static_cast<int>((1 - std::max(progress_ - duration_, 0.0f) / kRayFadeTicks) * 255);
    // The comparison also keeps a duration_ of 0 from being divided by; the ray is then at full
    // length from the start.
    const float grown = progress_ < duration_ ? progress_ / duration_ : 1;
    const float stretch = grown * length_ / IMAGE_COLOR_MINE_LIGHTNING->GetWidth();
    const ScopedTint tint(g, color_.WithAlpha(alpha));
    DrawBeam(g, IMAGE_COLOR_MINE_LIGHTNING_THICK, stretch, 1);
    // The thick beam below carries the ray's own colour; white replaces it for the core laid on
    // top.
    g->SetColor(kWhite.WithAlpha(alpha));
    const ScopedDrawMode glow(g, DrawMode::Additive);
    DrawBeam(g, IMAGE_COLOR_MINE_LIGHTNING, stretch, 1);
}

// The picture's left edge stands at the start.
void Lightning::DrawBeam(Graphics* g, const PCImage* image, float scaleX, float scaleY) const {
    const Point start = board_.descent.ToScreen(start_);
    const Rect cel = image->GetCelRect(cel_);
    g->DrawImageRotatedAndScaledF(image, start.x, start.y, -ToDegrees(radians_), scaleX, scaleY, cel, -cel.width / 2,
                                  0);
}
