/*
 * Works out the field's fixed heights, the ground and the animation curves in one pass of the
 * constructor. The initialiser list measures the heights up from the bottom of the usable screen,
 * and the body then builds the curves, several of which end at the launcher centre found from
 * those heights.
 */
#include "game/playfield/model/field_layout.h"

#include "game/playfield/model/grid_pos.h"

namespace {

// The bowl under the field, as x and height above the bottom.
constexpr Point kGround[] = {{0, 353},   {12, 353},  {38, 262},  {91, 200},  {173, 143}, {240, 118}, {320, 139},
                             {398, 118}, {448, 143}, {554, 200}, {595, 262}, {625, 353}, {640, 353}};

// Halfway along, the curve is only lift / 2 above the straight line: a lift of 128 raises it by
// 64.
QuadraticBezierCurve Arc(Point from, Point to, float lift) { return {from, (from + to) / 2 - Point{0, lift}, to}; }

// The peak is a control point that the curve does not reach: 2.5 swells to about 1.67, a third of
// the way through.
CubicBezierCurve PopTo(Point peak) { return {{1, 1}, peak, {1, 1}, {1, 1}}; }

}  // namespace

// Members are initialised in declaration order, so playHeight and dangerLineY must stay declared
// before the heights that use them.
FieldLayout::FieldLayout(int usableHeight, float aspect)
    : playHeight(usableHeight),
      dangerLineY(playHeight - 240),
      launcherY(playHeight - 99),
      aimLimitY(playHeight - 160),
      slowDownY(dangerLineY - kRowPitch * (aspect < 1.5f ? 2.5f : 2)),
      shoveLimitY(playHeight - 372),
      startRows(aspect > 1.7f   ? 8
                : aspect > 1.6f ? 7
                                : 6) {
    const auto bottom = static_cast<float>(playHeight);
    for (Point point : kGround) ground.addPosition(point.x, bottom - point.y);

    const Point launcher = LauncherCenter();
    const Point nextBall{230, bottom - 44};
    loadPath = {nextBall, launcher + Point{32, 96}, launcher - Point{0, 80}, launcher};
    // The swapped ball arcs up past the launcher, and drops onto it.
    swapPath = {nextBall, {(nextBall.x + launcher.x) / 2, launcher.y - 64}, launcher};
    flyingBombPath = Arc({435, bottom - 63}, launcher, 128);
    steelBallPath = Arc({558, bottom - 118}, launcher, 128);
    springPull = {{0, 0}, {0, 32}, {0, 32}};
    springRelease = {{0, 32}, {0, -96}, {0, 32}, {0, 0}};

    scorePop = PopTo({2.5f, 2.5f});
    timerPop = PopTo({1.5f, 1.5f});
    starPop = {{1, 1}, {4, 2}, {2, 4}, {1, 1}};
    midRange = {{0, 0}, {1, 0}, {1, 0}, {0, 0}};
    shake = {{0, 0}, {1, 0}, {0, 0}, {0, 0}};
    squash = {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
    const auto bannerY = static_cast<float>(playHeight / 2 - 32);
    banner = {{0, 0}, {bannerY, 2}, {bannerY, 2}, {bannerY, 0}};
    praise = {{4, 0}, {3, 0.5f}, {1.25f, 0.75f}, {1.25f, 1}};
    swapTwirl = {{1, 1, 0}, {1.5f, 1.5f, -400}, {1, 1, -360}, {1, 1, -360}};
}
