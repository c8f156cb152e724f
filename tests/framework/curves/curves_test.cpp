/*
 * Curves and paths are checked against positions worked out by hand, mostly at and beyond their
 * ends, where clamping, wrapping and extrapolating differ. The Bezier and spline tests evaluate
 * fixed points at a given parameter. The movement tests walk by distance along a path of straight
 * pieces, with the position kept either in the path itself or in a separate walker.
 */
#include <gmock/gmock.h>

#include <vector>

#include "framework/curves/bezier.h"
#include "framework/curves/movement_sequence.h"
#include "framework/curves/spline.h"
#include "tests/support/point_matchers.h"

namespace {

using testing::ElementsAre;

TEST(Bezier, OnlyTheFlatQuadraticRunsPastItsEnd) {
    QuadraticBezierCurve arc{{0, 0}, {1, 1}, {2, 0}};
    // Indices outside the three points are ignored; the results below are those of the original
    // arc.
    arc.setPoint(3, 9, 9);
    arc.setPoint(-1, 9, 9);
    // The formula simply runs on: x is 2 * 1.5 * -0.5 * 1 + 2.25 * 2 = 3. Below 0 it stops at the
    // start, and x() alone stops at both ends.
    EXPECT_THAT(arc.evaluate(1.5f), IsNear(3, -1.5f));
    EXPECT_THAT(arc.evaluate(-0.5f), IsNear(0, 0));
    EXPECT_FLOAT_EQ(arc.x(1.5f), 2);
    EXPECT_FLOAT_EQ(arc.dx(0), 1);

    QuadraticBezierCurve3D deep;
    deep.setEndPoint(1, 1, 7);
    deep.setEndPoint(2, 3);
    // The end moved to (2, 3) without a depth and kept its 7.
    EXPECT_EQ(deep.evaluate(1.5f), (Point3D{2, 3, 7}));

    const HalfQuadraticBezierCurve thrown{{0, 0}, {100, 8}, {10, 0}};
    // Only y bends, to 2 * 0.5 * 0.5 * 8 = 4. Along x the curve goes evenly from 0 to 10, and the
    // middle point's 100 has no effect.
    EXPECT_THAT(thrown.evaluate(0.5f), IsNear(5, 4));
}

TEST(Bezier, Easings) {
    using Ease = QuadraticBezierCurve1D;
    EXPECT_EQ(Ease::zeroToOne(0.5f), 0.75f);
    EXPECT_EQ(Ease::zeroToOne(-1), 0);
    EXPECT_EQ(Ease::oneToZero(0.5f), 0.25f);
    EXPECT_EQ(Ease::zeroToOneReverse(2), 1);
    EXPECT_EQ(Ease::zeroToOneReverseNoLimit(2), 4);
}

TEST(Bezier, ACubicsTangentIsItsSlope) {
    CubicBezierCurve curve{{0, 0}, {2, 0}, {5, 9}, {-3, 4}};
    curve.setStartPoint({1, 1}, /*keepDirection=*/true);
    // The start moved by (1, 1), and the next point moved with it from (2, 0) to (3, 1), which
    // keeps the direction in which the curve leaves.
    EXPECT_THAT(curve.point(1), IsNear(3, 1));

    const Point slope = (curve.evaluate(0.305f) - curve.evaluate(0.295f)) / 0.01f;
    EXPECT_THAT(curve.evaluateDeriv(0.3f), IsNear(slope.x, slope.y));
    EXPECT_NEAR(curve.evaluateDeriv(0.3f, true).Length(), 1, 1e-5);

    const Point spot{3.3f, 7.1f};
    // With all points in one spot the tangent has no length, and asking for a unit vector must
    // give zero and not a division by zero.
    EXPECT_EQ(CubicBezierCurve(spot, spot, spot, spot).evaluateDeriv(0.3f, true), Point{});
}

TEST(Spline, StopsAtItsEndsWhenOpenAndGoesRoundWhenClosed) {
    // When closed, t wraps round: 2.25 counts as 0.25, the second corner, and -0.25 as 0.75, the
    // fourth. Between corners the curve bulges, so the middle of the first side lies at (4, -1.5)
    // and not at (4, 0).
    const Point square[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    const struct {
        float t;
        bool closed;
        Point expected;
    } cases[] = {{1, false, {0, 8}}, {7, false, {0, 8}},    {-7, false, {0, 0}},    {0.5f, false, {9.5f, 4}},
                 {1, true, {0, 0}},  {2.25f, true, {8, 0}}, {-0.25f, true, {0, 8}}, {0.125f, true, {4, -1.5f}}};
    for (const auto& [t, closed, expected] : cases) {
        EXPECT_THAT(ccurveEvaluate(square, t, closed, 0.25f), IsNear(expected.x, expected.y)) << t;
    }
    EXPECT_THAT(ccurveEvaluateDeriv(square, 0.125f, true, 0.25f, true), IsNear(1, 0));
    EXPECT_EQ(ccurveEvaluate({}, 0.5f, true, 0.25f), Point{});
}

TEST(Spline, ReshapingLeavesAFlatAxisAlone) {
    std::vector<Point> points{{1, 1}, {3, 5}};
    ccurveNormalize(points);
    // Each axis is divided by its own extent, 2 and 4 here, without being moved to the origin: 3 /
    // 2 = 1.5 and 5 / 4 = 1.25.
    EXPECT_THAT(points, ElementsAre(IsNear(0.5f, 0.25f), IsNear(1.5f, 1.25f)));
    ccurveCenter(points);
    EXPECT_THAT(points, ElementsAre(IsNear(-0.5f, -0.5f), IsNear(0.5f, 0.5f)));

    points = {{0, 3}, {2, 3}};
    ccurveResize(points, 10, 20);
    // All points share one y, so there is no extent to divide by. The 3 stays as it is and is only
    // multiplied by the new height, 3 * 20 = 60.
    EXPECT_THAT(points, ElementsAre(IsNear(0, 60), IsNear(10, 60)));
}

class Hillside : public testing::Test {
protected:
    Hillside() {
        // A level stretch of 100 and a diagonal of 141.42. The repeated point makes a piece of no
        // length, which must neither add to the path nor stop a walk.
        for (const Point point : {Point{0, 500}, {100, 500}, {100, 500}, {200, 400}})
            path.addPosition(point.x, point.y);
    }
    Point Cursor() const { return {path.x(), path.y()}; }

    MovementSequence path;
};

TEST_F(Hillside, TellsItsHeight) {
    EXPECT_NEAR(path.length(), 241.42, 0.01);
    for (const Point ground : {Point{-10, 500}, {50, 500}, {150, 450}, {300, 400}}) {
        EXPECT_FLOAT_EQ(path.closestY(ground.x), ground.y);
    }
}

TEST_F(Hillside, IsWalkedBothWays) {
    path.initForward();
    EXPECT_FALSE(path.forward(50));
    EXPECT_FALSE(path.forward(60));
    // After 110 steps the cursor is 10 along the diagonal, which is 7.07 on each axis.
    EXPECT_THAT(Cursor(), IsNear(107.07f, 492.93f));
    EXPECT_EQ(path.directionForward(), MovementDirection::Right);
    EXPECT_TRUE(path.forward(1000));
    EXPECT_THAT(Cursor(), IsNear(200, 400));

    EXPECT_FALSE(path.backward(70.71f));
    // A negative distance walks back: 241.42 - 70.71 - 100 leaves 70.71, on the level stretch. The
    // result is true only when an end is reached.
    EXPECT_FALSE(path.forward(-100));
    EXPECT_THAT(Cursor(), IsNear(70.71f, 500));
    EXPECT_TRUE(path.backward(100));
}

TEST_F(Hillside, LoopsAWalkerBackToTheStart) {
    MSTraverser walker;
    EXPECT_FALSE(path.initFromX(&walker, 201));
    ASSERT_TRUE(path.initFromX(&walker, 150));
    EXPECT_FALSE(path.forward(&walker, 100, /*loop=*/true));
    // At x = 150 the walker has come 170.71. Another 100 passes the end at 241.42, and the 29.29
    // left over is walked from the start.
    EXPECT_NEAR(walker.x(), 29.29, 0.01);

    path.clear();
    // An empty path counts as finished even when looping, since there is no start to go back to.
    EXPECT_TRUE(path.forward(&walker, 1, /*loop=*/true));
}

}  // namespace
