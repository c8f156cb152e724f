/*
 * Sends blobs of paint to marbles near the boss and recolours each marble when its blob lands.
 * Spit picks the targets and queues the blobs, called by a countdown and by a hit that the boss
 * survives. UpdatePaints moves the queue, paints on landing and removes what has landed, while
 * DrawInFront works out each blob's place from its progress. The countdown and the blobs stop once
 * the base update asks for removal.
 */
#include "game/actors/bosses/forest/boss_painty.h"

#include <algorithm>

#include "framework/util/random.h"
#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

constexpr CubicBezierCurve1D kBlobScale{0.05f, 1.5f, 1.5f, 0.5f};
// By colour index.
constexpr std::array<std::string_view, kMarbleColors> kBlobs{
    "boss_painty_particle_red",   "boss_painty_particle_cyan",   "boss_painty_particle_yellow",
    "boss_painty_particle_green", "boss_painty_particle_purple", "boss_painty_particle",
    "boss_painty_particle_orange"};
constexpr float kSpitsBelowY = 25;

}  // namespace

bool BossPainty::FlyingPaint::Update(float ticks) {
    delay = std::max(delay - ticks, 0.0f);
    // Adds a fixed step on each call, whatever the ticks; only the delay is measured in ticks. The
    // call that uses up the delay already moves the blob.
    if (delay <= 0) progress += step;
    return progress < 1;
}

bool BossPainty::UpdateF(float ticks) {
    const bool remove = Boss::UpdateF(ticks);
    if (!remove) {
        AnnounceWhenBelow();
        if (ScreenY() > kSpitsBelowY) SpitWhenDue(ticks);
        UpdatePaints(ticks);
    }
    gaze_.FollowBall(board_, ticks);
    return remove;
}

void BossPainty::SpitWhenDue(float ticks) {
    spitCountdown_ -= ticks;
    if (spitCountdown_ > 0) return;
    spitCountdown_ += 100 + Rand(100.0f);
    Spit(1 + Rand(2));
}

void BossPainty::UpdatePaints(float ticks) {
    for (FlyingPaint& paint : paints_) {
        if (paint.Update(ticks)) continue;
        Board::PlaySound(SOUND_BOSS_PAINTY_COLOR_HIT_MARBLE);
        board_.PaintBall(paint.target, paint.type);
    }
    // Tests the same limit that made Update return false, so a blob that has just painted its
    // marble is gone before the next update and cannot paint twice.
    std::erase_if(paints_, [](const FlyingPaint& paint) { return paint.progress >= 1; });
}

bool BossPainty::Hit(HitType hit, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    if (TakeDamage(DamageOf(hit), SOUND_BOSS_GENERAL_HIT_NORMAL)) return true;
    Spit(2 + Rand(3));
    return false;
}

void BossPainty::Spit(int count) {
    constexpr float kBodyRadius = 48;
    constexpr float kPixelsPerUpdate = 4;
    constexpr float kTicksApart = 10;
    std::vector<GridPos> marbles = MarblesWithin(4);
    if (marbles.empty()) return;

    const Point center = DrawnCenter();
    for (int i = 0; i < count && !marbles.empty(); ++i) {
        const GridPos target = TakeRandom(marbles);
        const Point start = center + (board_.GetDrawCenter(target) - center).Normalized() * kBodyRadius;
        // Blobs of one volley leave 10 ticks apart: three of them get delays of 0, 10 and 20.
        paints_.push_back({.type = board_.GetRandomBallType(),
                           .start = start,
                           .target = target,
                           .step = FlightStep(start, board_.GetDrawPos(target), kPixelsPerUpdate),
                           .delay = kTicksApart * static_cast<float>(i)});
    }
    Board::PlaySound(SOUND_BOSS_PAINTY_SHOOT_COLOR);
}

Figure BossPainty::Look() const {
    const Point body = DrawnTopLeft() + Point{-40.5f, -20};
    const auto eye = [&](Point socket) {
        return Sprite{Piece("boss_painty_eye"), gaze_.Eye(body + socket, /*reach=*/8, /*sideways=*/0.8f)};
    };
    return {.center = GetCenterScreen(),
            .bar = BelowCenter(),
            .sprites = {Sprite::AtTopLeft(Piece("boss_painty"), body), eye({70, 102}), eye({135, 102})}};
}

void BossPainty::DrawInFront(Graphics* g) const {
    constexpr float kPicturedHeading = 80;  // Degrees: the blobs are drawn pointing down.
    for (const FlyingPaint& paint : paints_) {
        // A waiting blob stays hidden, and a type that is not a marble is skipped because kBlobs
        // has entries for marble colours only. Such a blob still flies and lands, unseen.
        if (paint.delay > 0 || !IsMarble(paint.type)) continue;
        const Point target = board_.GetDrawCenter(paint.target);
        // The start is fixed when the blob is spat, but the target is looked up on each draw, so
        // the blob still meets its marble when the board has moved.
        const Point at = Blend(paint.start, target, paint.progress);
        const float heading = ToDegrees(VectorToAngle(target.x - at.x, target.y - at.y));
        const float scale = kBlobScale.evaluate(paint.progress);
        Sprite{Piece(kBlobs[ColorOf(paint.type)]), at, kPicturedHeading - heading, {scale, scale}}.Draw(g);
    }
}
