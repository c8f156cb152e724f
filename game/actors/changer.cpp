/*
 * Animates and draws a special that sits on an empty cell, and sends it off with particles. Update
 * advances the glow and the fire cels and returns false once the changer has to go. Draw and
 * AddDeathEffect share the same position, cel, scale and alpha helpers, so the particles start out
 * looking like the picture that they replace.
 */
#include "game/actors/changer.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/particles/fading_particles.h"
#include "framework/util/phase.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"

namespace {

constexpr int kFireCels = 12;
constexpr float kTicksPerFireCel = 6;
constexpr Point kGlowCenter{29, 29};
constexpr int kGlowBaseAlpha = 128;
constexpr Point kHoleCenter{32, 32};
constexpr float kHoleScale = 0.4f;

constexpr PCImage** kGlows[kMarbleColors] = {
    &IMAGE__GAME_RED_SMALL_COLORIZER_GLOW,     &IMAGE__GAME_CYAN_SMALL_COLORIZER_GLOW,
    &IMAGE__GAME_YELLOW_SMALL_COLORIZER_GLOW,  &IMAGE__GAME_GREEN_SMALL_COLORIZER_GLOW,
    &IMAGE__GAME_MAGENTA_SMALL_COLORIZER_GLOW, &IMAGE__GAME_BLUE_SMALL_COLORIZER_GLOW,
    &IMAGE__GAME_ORANGE_SMALL_COLORIZER_GLOW};

}  // namespace

Changer::Changer(GameBoard& board, GridPos pos, CellType special)
    : board_(board),
      pos_(pos),
      special_(special),
      glowPhase_(RandomRadians()),
      squashPhase_(RandomRadians()),
      fireCel_(Rand(kFireCels)),
      celTimer_(Rand(kTicksPerFireCel)) {}

bool Changer::Update(float ticks, bool playing) {
    // Once something occupies the cell the changer goes at once, without a death effect.
    if (board_.grid(pos_)) return false;

    glowPhase_ = AdvancePhase(glowPhase_, 0.06f * ticks);
    squashPhase_ = AdvancePhase(glowPhase_, 0.04f);
    celTimer_ += ticks;
    if (celTimer_ >= kTicksPerFireCel) {
        // Subtracting keeps the remainder, so 6.5 ticks leave 0.5 towards the next cel and the
        // pace stays even.
        celTimer_ -= kTicksPerFireCel;
        fireCel_ = (fireCel_ + 1) % kFireCels;
    }

    // It has to go one row before the line itself. This counts only during play; otherwise it
    // stays where it is.
    const bool atDangerLine = board_.toScreenF(pos_).y >= board_.GameOverY() - kRowPitch;
    if (!playing || !atDangerLine) return true;
    AddDeathEffect();
    return false;
}

Point Changer::TopLeft() const { return board_.GetDrawPos(pos_) + board_.cellImages[special_].offset; }

// Only FireInTheHole is animated; every other special shows the fixed cel of its cell image.
int Changer::Cel() const { return special_ == CellType::FireInTheHole ? fireCel_ : board_.cellImages[special_].cel; }

Point Changer::GlowScale() const { return Squash(squashPhase_); }

// Swings between 127 and 255, so it never leaves the range of an alpha value.
int Changer::GlowAlpha() const { return 191 + static_cast<int>(64 * std::sin(glowPhase_)); }

void Changer::Draw(Graphics* g) const {
    const PCImage* image = board_.cellImages[special_].Image();
    if (special_ == CellType::MoleHole) {
        const Point center = TopLeft() + kHoleCenter;
        g->DrawImageScaledF(image, center.x, center.y, kHoleScale, kHoleScale);
        return;
    }
    const Point topLeft = TopLeft();
    g->DrawImageCelF(image, topLeft.x, topLeft.y, Cel());
    if (IsColorizer(special_)) DrawGlow(g);
}

void Changer::DrawGlow(Graphics* g) const {
    const PCImage* glow = *kGlows[ColorOf(special_)];
    const Point center = TopLeft() + kGlowCenter;
    const Point scale = GlowScale();
    // The glow is drawn twice: first blended normally at a steady alpha, then added on top at the
    // pulsing one. AddDeathEffect repeats both passes in the same order.
    const ScopedTint tint(g, kWhite.WithAlpha(kGlowBaseAlpha));
    g->DrawImageScaledF(glow, center.x, center.y, scale.x, scale.y);
    const ScopedDrawMode additive(g, DrawMode::Additive);
    g->SetColor(kWhite.WithAlpha(GlowAlpha()));
    g->DrawImageScaledF(glow, center.x, center.y, scale.x, scale.y);
}

MovingFadingParticle& Changer::AddHop(ParticleManager& layer, Point at, PCImage** image) {
    auto& hop = layer.add<MovingFadingParticle>(at.x, at.y, image);
    hop.setSpeed(4);
    hop.setSrcVector(0, -2);
    hop.setDstVector(0, 4);
    hop.setVectorSpd(0.03f);
    return hop;
}

void Changer::AddDeathEffect() const {
    PCImage** image = board_.cellImages[special_].handle;
    // The hole doesn't hop. It becomes a particle at the centre and scale that Draw uses.
    if (special_ == CellType::MoleHole) {
        const Point center = TopLeft() + kHoleCenter;
        auto& hole = board_.fieldLayer.add<RMFParticle>(center.x, center.y, image, 0, 0);
        hole.setScale(kHoleScale, 0.05f);
        hole.setCombinedSpeed(0.02f);
        return;
    }
    // The current cel is handed over so that a burning special doesn't jump to another frame as it
    // leaves.
    AddHop(board_.fieldLayer, TopLeft(), image).cel = Cel();
    if (!IsColorizer(special_)) return;

    const Point scale = GlowScale();
    for (const bool additive : {false, true}) {
        // Each glow hops with the same motion as the picture, so the two stay together as they
        // fall.
        MovingFadingParticle& glow = AddHop(board_.fieldLayer, TopLeft() + kGlowCenter, kGlows[ColorOf(special_)]);
        glow.setScale(scale.x, scale.x, scale.y, scale.y);
        glow.setColor(kWhite.WithAlpha(additive ? GlowAlpha() : kGlowBaseAlpha));
        glow.setAdditive(additive);
    }
}
