/*
 * Draws balls that are off the grid, in two ways: DrawBall puts any ball at a pose that the caller
 * chooses, and DrawFlyingBall draws the shot on its way, sending some kinds back through DrawBall.
 * Both read their animation phases from the board's effects and advance none of them. Scales,
 * tints and glows are scoped objects: each holds until its block ends, so a helper draws under
 * whatever its caller has set up, and the order of declarations is the order of layers.
 */
#include "game/playfield/drawing/balls.h"

#include "game/assets/playfield_assets.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/game_board.h"

namespace {

constexpr Point kBallCenter{31, 31};  // From the top left of the cell that it would fill.

// Where the wings are hinged, from the ball's centre.
struct Shoulders {
    Point left;
    Point right;
};

constexpr Shoulders kMarbleShoulders{{-18, -8}, {18, -8}};
// The bomb's wings sit ten pixels higher than a marble's, since y grows downwards.
constexpr Shoulders kBombShoulders{{-19, -18}, {18, -18}};

void DrawPlain(Graphics* g, const CellImage& look, Point cellTopLeft) {
    DrawAt(g, look.Image(), cellTopLeft + look.offset, look.cel);
}

// Returns a guard that the caller must keep in a local for as long as it draws. Below full
// unfolding the caller's scale is ignored: at unfold 0.5 the size is 0.875 and the pivot lies 4
// pixels below the centre. Scaling about a lower point makes the folded ball sit low: at unfold 0
// its centre ends up 2 pixels down (a quarter of 8).
ScopedScale SetWingsScale(Graphics* g, Point center, float unfold, float scale) {
    if (unfold >= 1) return {g, scale, scale, center.x, center.y};
    const float size = Blend(0.75f, 1.0f, unfold);
    return {g, size, size, center.x, center.y + 8 * (1 - unfold)};
}

void DrawWings(Graphics* g, const GameBoard& board, Point center, float unfold, const Shoulders& shoulders) {
    constexpr float kFoldedDegrees = 90;
    constexpr float kFlapDegrees = 60;
    // The flap fades in as the fold fades out. At unfold 0.5, with the sine at 1, the angle is
    // halfway between 90 and 60, so 75 degrees. The right wing takes the negated angle to mirror
    // the left.
    const float angle = Blend(kFoldedDegrees, std::sin(board.effects.wingFlap) * kFlapDegrees, unfold);
    const Point left = center + shoulders.left;
    const Point right = center + shoulders.right;
    g->DrawImageRotatedF(IMAGE__GAME_GRENADE_BALL_LEFT_WING, left.x, left.y, angle, 13, -3);
    g->DrawImageRotatedF(IMAGE__GAME_GRENADE_BALL_RIGHT_WING, right.x, right.y, -angle, -22, -3);
}

void DrawGrenadeBall(Graphics* g, const GameBoard& board, Point center, float unfold, float scale) {
    // Never read, but it must stay alive to the end of the function so that body and wings are
    // scaled together.
    const ScopedScale size = SetWingsScale(g, center, unfold, scale);
    DrawAt(g, IMAGE__GAME_GRENADE_BALL, center - Point{33, 51});
    DrawWings(g, board, center, unfold, kBombShoulders);
}

void DrawGhost(Graphics* g, const GameBoard& board, ShotKind kind, const BallPose& pose) {
    // GhostBallAlpha is already an alpha value rather than a fraction, so it is not multiplied by
    // kFullAlpha as elsewhere. The pose's scale and unfold have no effect on a ghost.
    const ScopedTint tint(g, Faded(pose.alpha * board.GhostBallAlpha()));
    DrawPlain(g, board.cellImages[kind], pose.center - kBallCenter);
    board.DrawGhostMarbleEffect(g, pose.center, ColorOf(kind), pose.alpha, 1, 0);
}

void DrawFlyingGrenade(Graphics* g, const GameBoard& board) {
    // A lobbed ball takes its place and size from the curve, not from shot.position. Passing
    // unfold as 1 matters: below that, SetWingsScale would drop the curve's scale.
    const auto [x, y, scale] = board.shot.lob.curve.evaluate(board.shot.lob.progress);
    DrawGrenadeBall(g, board, {x, y}, 1, scale);
}

void DrawFlyingWingedBall(Graphics* g, const GameBoard& board) {
    const auto [x, y, scale] = board.shot.lob.curve.evaluate(board.shot.lob.progress);
    const Point center{x, y};
    const CellImage& look = board.cellImages[board.shot.kind];
    const ScopedScale size = SetWingsScale(g, center, 1, scale);
    DrawCentered(g, look.Image(), center + look.offset);
    DrawWings(g, board, center, 1, kMarbleShoulders);
}

void DrawFlyingFireBall(Graphics* g, const GameBoard& board) {
    // The kind is fixed here, so an exploding ball in flight looks just like a fire ball. The
    // second, larger copy adds a halo.
    DrawBall(g, board, {ShotKind::FireBall}, {board.shot.position});
    const ScopedGlow glow(g, Faded(64));
    DrawCentered(g, IMAGE__GAME_FIRE_BALL, board.shot.position, {1.5f, 1.5f}, board.effects.fireBallCel.cel);
}

}  // namespace

// The order of the tests decides what counts: a rainbow, bomb, fire or ghost ball is drawn its own
// way even if it is marked as winged. Of the pose, unfold matters only to the flying bomb and to
// winged balls, and scale only to the plain balls that reach the last two branches.
void DrawBall(Graphics* g, const GameBoard& board, Ball ball, const BallPose& pose) {
    const ScopedTint tint(g, Faded(pose.alpha * kFullAlpha));
    const CellImage& look = board.cellImages[ball.kind];
    const Point center = pose.center;
    if (ball.kind == ShotKind::Rainbow) {
        g->DrawImageRotatedF(IMAGE__GAME_RAINBOW_MARBLE_WITHOUT_SHADOW, center.x, center.y, -board.effects.spinAngle);
    } else if (ball.kind == ShotKind::FlyingBomb) {
        DrawGrenadeBall(g, board, center, pose.unfold, 1);
    } else if (ball.kind == ShotKind::FireBall) {
        DrawCentered(g, IMAGE__GAME_FIRE_BALL, center, {1, 1}, board.effects.fireBallCel.cel);
    } else if (IsGhost(ball.kind)) {
        DrawGhost(g, board, ball.kind, pose);
    } else if (ball.winged) {
        const ScopedScale size = SetWingsScale(g, center, pose.unfold, 1);
        DrawPlain(g, look, center - kBallCenter);
        DrawWings(g, board, center, pose.unfold, kMarbleShoulders);
    } else if (pose.scale) {
        DrawCentered(g, look.Image(), center, {*pose.scale, *pose.scale}, look.cel);
    } else {
        DrawPlain(g, look, center - kBallCenter);
    }
}

void DrawFireRing(Graphics* g, const GameBoard& board, Point center, float turns) {
    const ComboFire& fire = board.effects.comboFire;
    // The alpha is a factor of the size, so the ring shrinks to nothing as the fire dies down. The
    // angle is multiplied by `turns`: at a phase of 180 degrees, -0.5 gives -90, half the speed
    // and the other way round.
    const float size = fire.alpha * 0.6f * Pulse(2 * fire.slowPhase, fire.scale * 0.05f, 0.6f);
    g->DrawImageRotatedAndScaledF(IMAGE__GAME_INTERFACE_FIRE_CIRCLE, center.x, center.y,
                                  ToDegrees(fire.fastPhase) * turns, size, size);
}

// Flying bombs, ghosts and bombs return early and so never get the ring of fire at the end.
void GameBoard::DrawFlyingBall(Graphics* g) {
    const Point at = shot.position;
    if (shot.kind == ShotKind::FlyingBomb) return DrawFlyingGrenade(g, *this);
    if (IsGhost(shot.kind)) return DrawBall(g, *this, {shot.kind}, {at});
    if (shot.kind == ShotKind::Bomb) {
        return g->DrawImageRotatedF(cellImages[shot.kind].Image(), at.x, at.y, effects.spinAngle, -5, -8);
    }

    if (shot.kind == ShotKind::Rainbow) {
        // The shadow is a picture of its own, drawn first and unrotated, so that it stays at the
        // lower right while the ball spins above it.
        DrawCentered(g, IMAGE__GAME_RAINBOW_MARBLE_SHADOW, at + Point{4, 4});
        DrawBall(g, *this, {shot.kind}, {at});
    } else if (IsOneOf(shot.kind, ShotKind::FireBall, ShotKind::ExplodingBall)) {
        DrawFlyingFireBall(g, *this);
    } else if (shot.winged) {
        DrawFlyingWingedBall(g, *this);
    } else {
        DrawPlain(g, cellImages[shot.kind], at - kCellCenter);
    }

    if (effects.comboFire.alpha > 0) {
        const ScopedGlow glow(g, Faded(effects.comboFire.alpha * kFullAlpha));
        DrawFireRing(g, *this, at + Point{2, 4});
    }
}

void GameBoard::DrawGhostMarbleEffect(Graphics* g, Point center, int color, float strength, float scale,
                                      float angle) const {
    // Guards the index into sGhostBallColors. A negative colour stands for none, so callers may
    // pass one and get nothing drawn.
    if (color < 0 || color >= kMarbleColors) return;
    const auto drawGlyph = [&] {
        g->DrawImageRotatedAndScaledF(IMAGE__GAME_GHOST_MARBLE, center.x, center.y, effects.spinAngle + angle, scale,
                                      scale);
    };
    const ScopedTint tint(g, Faded(strength * 64, sGhostBallColors[color]));
    drawGlyph();
    // The glyph is drawn twice at the same angle, first tinted and then as a stronger glow: at
    // strength 1 the alphas are 64 and 128.
    const ScopedGlow glow(g, Faded(strength * 128, sGhostBallColors[color]));
    drawGlyph();
}

// Halving the angle makes the ghost pulse at half the rate at which its glyph turns.
int GameBoard::GhostBallAlpha() const { return static_cast<int>(Pulse(ToRadians(effects.spinAngle) / 2, 32, 128)); }
