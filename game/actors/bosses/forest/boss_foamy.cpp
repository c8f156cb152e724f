/*
 * Throws blobs of foam to spots below the boss, both on a timer and in answer to a hit that it
 * survives. SplatFoam adds a blob that flies from the centre to a spot from PickFoamSpot, and
 * UpdateFoams ages the blobs and drops those that have faded out. The timer starts only once the
 * base row is far enough down the screen. Small bubbles and the wobble of the body are decoration
 * and do not touch the board's cells.
 */
#include "game/actors/bosses/forest/boss_foamy.h"

#include <algorithm>
#include <cmath>

#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/actors/bosses/boss_portraits.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/sounds.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/game_board.h"

namespace {

constexpr CubicBezierCurve kFoamSize{{0.1f, 0.1f}, {0.5f, 0.75f}, {1, 1}, {1.4f, 1.4f}};
constexpr int kSplatsBelowY = 50;
constexpr float kEyeReach = 6;

// The two scales of something soft.
Point Quiver(float phase) { return {Pulse(phase, 0.05f, 1), 1 + 0.05f * std::cos(1.345f * phase)}; }

}  // namespace

// Repeating the end as the control point makes the blob slow down: halfway through its progress it
// has covered 75% of the way. The random phase keeps blobs from quivering in step.
BossFoamy::Foam::Foam(Point start, Point end) : path_(start, end, end), phase_(RandomRadians()) {}

void BossFoamy::Foam::Update(float ticks, float top, float bottom) {
    progress_ = std::min(progress_ + 0.01f * ticks, 1.0f);
    phase_ += 0.02f * ticks;
    life_ -= ticks;
    // A blob whose landing spot leaves the band loses its remaining life, and nothing gives that
    // back. Fading from 1 at 0.005 a tick then takes about 200 ticks.
    if (End().y < top || End().y > bottom) life_ = -1;
    if (life_ <= 0) alpha_ -= 0.005f * ticks;
}

void BossFoamy::Foam::Draw(Graphics* g, PCImage** image) const {
    const Point size = kFoamSize.evaluate(progress_);
    const Point quiver = Quiver(phase_);
    const ScopedTint tint(g, Faded(alpha_ * kFullAlpha));
    DrawCentered(g, *image, path_.evaluate(progress_), {size.x * quiver.x, size.y * quiver.y});
}

bool BossFoamy::UpdateF(float ticks) {
    const bool remove = Boss::UpdateF(ticks);
    wobblePhase_ += 0.0225f * ticks;
    // It goes by whole pixels, so its row must be a full pixel past each line.
    const int screenY = static_cast<int>(ScreenY());
    UpdateFoams(ticks, screenY);
    if (IsPlaying() && screenY > 0) {
        if (!remove && screenY > kInViewY) BecameVisible();
        for (int due = bubbles_.Advance(ticks); due > 0; --due) PuffBubble();
    }
    gaze_.FollowBall(board_, ticks);
    return remove;
}

void BossFoamy::UpdateFoams(float ticks, int screenY) {
    constexpr float kDangerMargin = 40;  // Foam never hides the marbles that are about to lose the level.
    for (Foam& foam : foams_) foam.Update(ticks, board_.toScreenF(base_).y, board_.GameOverY() - kDangerMargin);
    std::erase_if(foams_, [](const Foam& foam) { return foam.IsGone(); });

    if (screenY <= kSplatsBelowY) return;
    splatCountdown_ -= ticks;
    if (splatCountdown_ > 0) return;
    // Adding instead of assigning keeps the overshoot: a countdown that ends at -2 makes the next
    // wait 2 ticks shorter.
    splatCountdown_ += 600 + Rand(250.0f);
    SplatFoam();
}

bool BossFoamy::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    // A true result ends the hit before the splat, so a finished boss adds no more foam.
    if (TakeDamage(DamageOf(hit), SOUND_BOSS_GENERAL_HIT_FOAM_GAS)) return true;
    SplatFoam();
    return false;
}

void BossFoamy::SplatFoam() {
    foams_.emplace_back(GetCenterScreen(), PickFoamSpot());
    Board::PlaySound(SOUND_BOSS_FOAMY);
}

// Somewhere below, and apart from the other blobs if there is room.
Point BossFoamy::PickFoamSpot() const {
    constexpr int kTries = 64;
    constexpr float kSpacing = 150;
    Point spot;
    // Captures the spot by reference, so the one lambda tests each new try. It measures to where a
    // blob will land, not to where it is now, so blobs in flight count too.
    const auto crowds = [&spot](const Foam& foam) { return (foam.End() - spot).Length() < kSpacing; };
    for (int i = 0; i < kTries; ++i) {
        const float degrees = 20 + Rand(140.0f);
        const float distance = 100 + Rand(200.0f);
        spot = GetCenterScreen() + Heading(ToRadians(degrees)) * distance;
        if (std::ranges::none_of(foams_, crowds)) break;
    }
    // After 64 crowded tries the last spot is used anyway, so the search ends with a spot even
    // when there is no room.
    return spot;
}

void BossFoamy::PuffBubble() {
    const Point outward = RandomHeading();
    const Point start = DrawnCenter() + outward * 60;
    auto& bubble =
        board_.fieldLayer.addFirst<MovingFadingParticle>(start.x, start.y, RandomPiece("boss_foamy_particles_", 7));
    bubble.setSrcVector(outward * (0.5f + Rand(1.0f)));
    bubble.setDstVector(outward * 0.1f);
    bubble.setCombinedSpeed(0.01f);
    bubble.setFadeInAndOut(true);
}

Figure BossFoamy::Look() const {
    const Point body = DrawnTopLeft() + Point{-26, 0};
    return {.center = GetCenterScreen(),
            .scale = Quiver(wobblePhase_),
            .bar = BelowCenter(),
            .sprites = {Sprite::AtTopLeft(&IMAGE__BOSS_FOAMY, body),
                        {&IMAGE__BOSS_FOAMY_EYE, gaze_.Eye(body + Point{54, 66}, kEyeReach)},
                        {&IMAGE__BOSS_FOAMY_EYE, gaze_.Eye(body + Point{126, 66}, kEyeReach)}}};
}

void BossFoamy::DrawInFront(Graphics* g) const {
    for (const Foam& foam : foams_) foam.Draw(g, Piece("boss_foamy_proectile"));
}
