/*
 * Draws the launcher in two halves, with the frame of the interface between them. The half behind
 * the frame has the aim, the balls that are ready or being swapped and the spring; the half over
 * it has the ball rolling to the spring and the next one in line. Both read the launcher's
 * progress values and pick a path from the board's layout, and a pose made from these goes to
 * DrawBall. The loaded ball belongs to one half at a time, depending on whether it has arrived, so
 * the two must agree on that test.
 */
#include "game/playfield/drawing/launcher_view.h"

#include <algorithm>

#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/drawing/balls.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/game_board.h"

namespace {

bool HasBall(const Launcher& launcher) { return launcher.loaded.kind != ShotKind::None; }

// The cel of the aim dots; none for the balls that find their own way.
std::optional<int> AimDotCel(const Launcher& launcher) {
    // The marble colours use the cels from 0 up, and the one right after them serves everything
    // else.
    constexpr int kSpecialCel = kMarbleColors;
    const ShotKind kind = launcher.loaded.kind;
    if (IsOneOf(kind, ShotKind::FireBall, ShotKind::FlyingBomb) || IsGhost(kind)) return std::nullopt;
    if (launcher.flyingBomb.progress > 0) return std::nullopt;
    // Tested before HasBall because a steel ball can be aimed even when no ball is loaded.
    if (launcher.steelBall.HasArrived()) return kSpecialCel;
    if (!HasBall(launcher)) return std::nullopt;
    // Codes past the colours fall back to the special cel: with six colours, code 2 stays 2 and
    // code 9 becomes 6.
    return std::min(Code(kind), kSpecialCel);
}

void DrawAimPath(Graphics* g, const GameBoard& board) {
    const AimPath& path = board.launcher.path;
    const std::optional<int> cel = AimDotCel(board.launcher);
    if (!cel || path.glow <= 0 || board.shot.IsFlying()) return;

    // A wave of size runs along the dots. The last point lies inside whatever stops the ball.
    const auto drawDots = [&](float swell, float usualSize) {
        // Written as i + 1 < count so that an empty path draws nothing and the last point is left
        // out: ten points give nine dots.
        for (int i = 0; i + 1 < path.count; ++i) {
            // Each dot lags half a radian behind the one before, so the wave repeats about every
            // 12.6 dots. The sizes are in quarters: a usual size of 3 means 0.75.
            const float size = Pulse(path.wobblePhase - 0.5f * i, swell, usualSize) / 4;
            DrawCentered(g, IMAGE__PERM_AIM_DOT, path.points[i], {size, size}, *cel);
        }
    };
    const ScopedTint tint(g, Faded(path.glow * kFullAlpha));
    drawDots(0.25f, 1.25f);
    const ScopedGlow glow(g, Faded(path.glow * 64));
    drawDots(1, 3);
}

// The cone within which a steel ball can be fired.
void DrawNarrowAim(Graphics* g, const GameBoard& board) {
    const AimArrow& arrow = board.hud.arrow;
    if (arrow.narrowGlow <= 0) return;
    const Point at{194, board.layout.launcherY - 189.0f};
    const float alpha = arrow.narrowGlow * kFullAlpha;
    const float phase = arrow.narrowPhase;
    // The two glows swing in opposite directions, one brightening as the other dims. The picture
    // itself runs at twice their rate, between 0.2 and 1 of the full strength.
    DrawTinted(g, IMAGE__GAME_INTERFACE_NARROW_AIM_INNER_GLOW, at, Faded(alpha * Pulse(phase, 0.2f, 0.8f)));
    DrawTinted(g, IMAGE__GAME_INTERFACE_NARROW_AIM_GLOW, at, Faded(alpha * Pulse(phase, -0.2f, 0.8f)));
    DrawTinted(g, IMAGE__GAME_INTERFACE_NARROW_AIM, at, Faded(alpha * (0.6f - 0.4f * std::cos(2 * phase))));
}

void DrawAim(Graphics* g, const GameBoard& board) {
    DrawNarrowAim(g, board);
    const AimArrow& arrow = board.hud.arrow;
    const auto channel = [&](int index) { return static_cast<int>(arrow.color[index]); };
    const ScopedTint tint(g, Faded(arrow.alpha * kFullAlpha / 2, {channel(0), channel(1), channel(2)}));
    const Point pivot = board.layout.loadPath.point(3);  // It sinks with the spring, in line with the aim path.
    // Drawn twice under the same tint, first normally and then added on top, which is why the tint
    // has only half the alpha.
    for (DrawMode mode : {DrawMode::Normal, DrawMode::Additive}) {
        const ScopedDrawMode blending(g, mode);
        g->DrawImageRotatedF(IMAGE__GAME_INTERFACE_AIM, pivot.x, pivot.y, ToDegrees(board.launcher.aim.angle), -100, 0);
    }
}

// A ball on its way to the launcher unfolds its wings, and picks up the launcher's trembling.
BallPose Arriving(const GameBoard& board, const auto& path, float progress) {
    // The trembling grows with progress so that a ball does not jump when it sets off: halfway
    // along it has half of the shake. The same progress serves as the unfolding, which gives
    // folded wings at the start and open ones on arrival.
    return {path.evaluate(progress) + board.effects.comboFire.shake * progress, progress};
}

void DrawSwapBall(Graphics* g, const GameBoard& board) {
    const float progress = board.launcher.swapProgress;
    // Both unfold and scale are given because DrawBall uses only the one that fits the ball. A
    // plain marble grows from 0.8 to 1, and is at 0.9 halfway.
    DrawBall(
        g, board, board.launcher.next,
        {.center = board.layout.swapPath.evaluate(progress), .unfold = progress, .scale = Blend(0.8f, 1.0f, progress)});
}

void DrawBallOnSpring(Graphics* g, const GameBoard& board) {
    const Ball ball = board.launcher.loaded;
    // A progress of 1 gives the end of the path, open wings and the full shake.
    const BallPose pose = Arriving(board, board.layout.loadPath, 1);
    const ComboFire& fire = board.effects.comboFire;
    if (fire.alpha <= 0 || IsGhost(ball.kind)) return DrawBall(g, board, ball, pose);

    {
        const ScopedGlow behind(g, kWhite);
        DrawFireRing(g, board, pose.center);
    }
    DrawBall(g, board, ball, pose);
    // The ring in front is a dim grey so that the ball stays visible through it: with scale and
    // alpha at 1 and the pulse at 0.5 it is 64. It turns against the one behind, at half the
    // speed.
    const auto grey = static_cast<int>(fire.scale * 128 * fire.alpha * Pulse(fire.slowPhase, 0.25f, 0.5f));
    const ScopedGlow inFront(g, {grey, grey, grey});
    DrawFireRing(g, board, pose.center, -0.5f);
}

// A ball that a swap has thrown onto the spring bounces twice, the second time hardly at all.
BallPose Settling(const GameBoard& board, float progress) {
    constexpr float kHopHeight = 24;
    BallPose pose = Arriving(board, board.layout.loadPath, 1);
    // The squared factor damps the hops: the first is 13.5 pixels high at a progress of 0.25, the
    // second only 1.5 at 0.75. At 1 the ball lies still, just where DrawBallOnSpring takes over.
    pose.center.y -= std::abs(std::sin(2 * kPi * progress)) * kHopHeight * (1 - progress) * (1 - progress);
    return pose;
}

void DrawBallToSpring(Graphics* g, const GameBoard& board) {
    const Launcher& launcher = board.launcher;
    const float progress = launcher.loadProgress;
    DrawBall(g, board, launcher.loaded,
             launcher.swappedIn ? Settling(board, progress) : Arriving(board, board.layout.loadPath, progress));
}

void DrawNextBall(Graphics* g, const GameBoard& board) {
    // Folded, as Arriving has it at progress 0, so the wings do not jump when the ball starts to
    // roll. Its alpha lets a new ball fade in.
    DrawBall(g, board, board.launcher.next,
             {.center = board.layout.loadPath.point(0), .unfold = 0, .alpha = board.launcher.nextAppear});
}

void DrawGrenadeBallToLaunch(Graphics* g, const GameBoard& board) {
    const float progress = board.launcher.flyingBomb.progress;
    // A negative progress means that no bomb is on its way.
    if (progress < 0) return;
    DrawBall(g, board, {ShotKind::FlyingBomb}, Arriving(board, board.layout.flyingBombPath, progress));
}

void DrawSteelBallToLaunch(Graphics* g, const GameBoard& board) {
    const float progress = board.launcher.steelBall.progress;
    if (progress < 0) return;
    // Takes the full shake from the start, unlike Arriving, which brings it in gradually.
    const Point center = board.layout.steelBallPath.evaluate(progress) + board.effects.comboFire.shake;
    DrawBall(g, board, {ShotKind::SteelBall}, {center});
}

void DrawSpring(Graphics* g, const GameBoard& board) {
    // Pad and spring hang on the same offset, so they move together.
    const float bottom = board.layout.playHeight + board.GetSpringOffset();
    DrawAt(g, IMAGE__GAME_INTERFACE_NEXT_BALL_PAD, {289, bottom - 86});
    DrawAt(g, IMAGE__GAME_INTERFACE_NEXT_BALL_SPRING, {305, bottom - 63});
}

}  // namespace

void DrawLauncherBehindFrame(Graphics* g, const GameBoard& board) {
    const Launcher& launcher = board.launcher;
    g->DrawImage(IMAGE__GAME_INTERFACE_NEXT_BALL_BACKGROUND, 199, board.layout.playHeight - 91);
    DrawAimPath(g, board);
    DrawAim(g, board);
    if (launcher.IsSwapping()) DrawSwapBall(g, board);
    // Only a ball that has arrived is drawn here; DrawLauncherOverFrame handles it until then.
    if (HasBall(launcher) && launcher.IsLoaded()) DrawBallOnSpring(g, board);
    DrawGrenadeBallToLaunch(g, board);
    DrawSteelBallToLaunch(g, board);
    // Comes last so that the pad covers the lower edge of the balls on it.
    DrawSpring(g, board);
}

void DrawLauncherOverFrame(Graphics* g, const GameBoard& board) {
    const Launcher& launcher = board.launcher;
    const bool travelling = HasBall(launcher) && !launcher.IsLoaded();
    // True while the loaded ball is moving with a bomb or steel ball armed. The next ball is then
    // shown in its place even if the launcher counts as swapping.
    const bool makingRoom = travelling && (launcher.flyingBomb.IsArmed() || launcher.steelBall.IsArmed());
    if (travelling) DrawBallToSpring(g, board);
    // In an ordinary swap the next ball is already drawn by DrawSwapBall, so drawing it here too
    // would show it twice.
    if (makingRoom || !launcher.IsSwapping()) DrawNextBall(g, board);
    g->DrawImage(IMAGE__GAME_INTERFACE_NEXT_BALL_SHADOW, 199, board.layout.playHeight - 91);
    g->DrawImage(IMAGE__GAME_INTERFACE_NEXT_BALL_WIRE, 194, board.layout.playHeight - 65);
}

void DrawSwapButton(Graphics* g, const GameBoard& board) {
    const SwapButton& button = board.hud.swap;
    // A negative twirl means none, and {1, 1, 0} leaves size and angle as they are. In the curve's
    // values, x and y stretch the button and z turns it.
    const Point3D twirl = button.twirl < 0 ? Point3D{1, 1, 0} : board.layout.swapTwirl.evaluate(button.twirl);
    // The width swings between 0.725 and 0.775 before the twirl. The height has a smaller swing of
    // its own, so the button wobbles slightly out of shape.
    const float scaleX = (std::cos(button.wobblePhase) * 0.025f + 0.75f) * twirl.x;
    const float scaleY = Pulse(button.wobblePhase, 0.015f, 0.75f) * twirl.y;
    const auto draw = [&](const PCImage* image, float phase) {
        const ScopedTint tint(g, Faded(button.appear * Pulse(phase, 25, 200)));
        g->DrawImageRotatedAndScaledF(image, 271, board.layout.playHeight - 87, twirl.z, scaleX, scaleY);
    };
    // The shifted phase keeps the glow from pulsing in step with the button drawn over it.
    draw(IMAGE__GAME_INTERFACE_SWAP_BUTTON_GLOW, button.pulsePhase + 45);
    draw(IMAGE__GAME_INTERFACE_SWAP_BUTTON, button.pulsePhase);
}
