/*
 * Evaluates a point list as a chain of cubic Bezier spans. Every evaluation goes through Locate,
 * which turns t into a span index and a fraction, builds that span's curve from four neighbouring
 * points and leaves the rest to the curve. The remaining functions rework the points in place
 * about their bounding box or the origin.
 */
#include "framework/curves/spline.h"

#include <algorithm>
#include <cmath>

#include "framework/curves/bezier.h"

namespace {

// How many spans lie behind t, with the fraction of the current one.
float SpansPassed(float t, int count, bool closed) {
    if (!std::isfinite(t)) return 0;
    if (!closed) return (count - 1) * ClampToUnit(t);
    // Only a t outside 0 to 1 is wrapped, so t = 1 stays at count spans and Locate's modulo leads
    // it back to the first point. With 4 points, t = 1.25 wraps to 0.25 and gives 1 span passed.
    return count * (t < 0 || t > 1 ? t - std::floor(t) : t);
}

// One span of a spline as a Bezier curve, and the place on it.
template <typename Value>
struct SpanPlace {
    Bezier<Value, 4> curve;
    float t = 0;
};

template <typename Value>
SpanPlace<Value> Locate(std::span<const Value> points, float t, bool closed, float tension) {
    if (points.empty()) return {};
    const int count = static_cast<int>(points.size());
    const float passed = SpansPassed(t, count, closed);
    const int span = static_cast<int>(passed);
    // Neighbours past an end wrap round on a closed spline and repeat the end point on an open
    // one. Adding count keeps the index -1, asked for by span 0, from going negative in the
    // modulo.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };

    const Value from = at(span);
    const Value to = at(span + 1);
    // Each inner control point lies along the line between its end's two neighbours, so adjoining
    // spans share a direction where they meet.
    return {{from, from + (to - at(span - 1)) * tension, to - (at(span + 2) - from) * tension, to}, passed - span};
}

struct Bounds {
    Point corner;
    Point size;
};

// Needs at least one point, as minmax has no result for an empty range; the callers return early
// below two.
Bounds BoundsOf(std::span<const Point> points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {{left.x, top.y}, {right.x - left.x, bottom.y - top.y}};
}

}  // namespace

Point ccurveEvaluate(std::span<const Point> points, float t, bool closed, float tension) {
    const auto place = Locate(points, t, closed, tension);
    return place.curve.evaluate(place.t);
}

Point3D ccurveEvaluate3D(std::span<const Point3D> points, float t, bool closed, float tension) {
    const auto place = Locate(points, t, closed, tension);
    return place.curve.evaluate(place.t);
}

Point ccurveEvaluateDeriv(std::span<const Point> points, float t, bool closed, float tension, bool normalise) {
    const auto place = Locate(points, t, closed, tension);
    return place.curve.evaluateDeriv(place.t, normalise);
}

Point3D ccurveEvaluateDeriv3D(std::span<const Point3D> points, float t, bool closed, float tension, bool normalise) {
    const auto place = Locate(points, t, closed, tension);
    return place.curve.evaluateDeriv(place.t, normalise);
}

int ccurveSpan(float t, int count, bool closed) { return static_cast<int>(SpansPassed(t, count, closed)); }

void ccurveCenter(std::span<Point> points) {
    if (points.size() < 2) return;
    const auto [corner, size] = BoundsOf(points);
    const Point centre = corner + size * 0.5f;
    for (Point& point : points) point = point - centre;
}

void ccurveNormalize(std::span<Point> points) {
    if (points.size() < 2) return;
    const Point size = BoundsOf(points).size;
    ccurveScale(points, size.x > 0 ? 1 / size.x : 1, size.y > 0 ? 1 / size.y : 1);
}

void ccurveScale(std::span<Point> points, float sx, float sy) {
    for (Point& point : points) point = {point.x * sx, point.y * sy};
}

void ccurveResize(std::span<Point> points, float width, float height) {
    ccurveNormalize(points);
    ccurveScale(points, width, height);
}
