#pragma once

#include <array>
#include <concepts>
#include <cstddef>

#include "framework/curves/curve_math.h"
#include "framework/curves/point3d.h"

// A quadratic (three points) or cubic (four points) Bezier curve of floats, Points or Point3Ds. A point is given
// as its coordinates or whole, and a fixed curve as a list: CubicBezierCurve pop{{0, 0}, {0, 2}, {0, 1}, {0, 1}}.
template <typename Value, std::size_t kCount>
class Bezier {
    static constexpr bool kCubic = kCount == 4;
    static constexpr bool k1D = std::same_as<Value, float>;
    static constexpr bool k2D = std::same_as<Value, Point>;
    static constexpr bool k3D = std::same_as<Value, Point3D>;
    static constexpr int kLast = kCount - 1;

public:
    using Weights = std::array<float, kCount>;

    constexpr Bezier() = default;
    constexpr Bezier(Value start, Value mid, Value end) requires(!kCubic) : points_{start, mid, end} {}
    constexpr Bezier(Value start, Value handle1, Value handle2, Value end) requires kCubic
        : points_{start, handle1, handle2, end} {}

    constexpr Value point(std::size_t index) const { return points_[index]; }

    // An index that the curve does not have is ignored. Two coordinates leave a 3-D point's z as it is.
    void setPoint(int index, Value value) {
        if (has(index)) points_[index] = value;
    }
    void setPoint(int index, float x, float y) requires(!k1D) {
        if (!has(index)) return;
        points_[index].x = x;
        points_[index].y = y;
    }
    void setPoint(int index, float x, float y, float z) requires k3D { setPoint(index, {x, y, z}); }

    void setStartPoint(auto... coordinates) requires(!kCubic) { setPoint(0, coordinates...); }
    void setMidPoint(auto... coordinates) requires(!kCubic) { setPoint(1, coordinates...); }
    void setEndPoint(auto... coordinates) requires(!kCubic) { setPoint(2, coordinates...); }

    // With keepDirection the handle beside the end moves along with it.
    void setStartPoint(Value value, bool keepDirection) requires kCubic { moveEnd(0, 1, value, keepDirection); }
    void setEndPoint(Value value, bool keepDirection) requires kCubic { moveEnd(3, 2, value, keepDirection); }
    void setStartDirection(Value direction) requires kCubic { points_[1] = points_[0] + direction; }
    void setEndDirection(Value direction) requires kCubic { points_[2] = points_[3] - direction; }

    // The point at t, limited to 0..1. The flat quadratic alone runs on past its end, so a thrown thing keeps falling.
    constexpr Value evaluate(float t) const { return at(k2D && !kCubic ? std::max(t, 0.0f) : ClampToUnit(t)); }
    constexpr float x(float t) const requires(!k1D) { return at(ClampToUnit(t)).x; }
    constexpr float y(float t) const requires(!k1D) { return at(ClampToUnit(t)).y; }
    constexpr float z(float t) const requires k3D { return at(ClampToUnit(t)).z; }

    // The tangent at t; half of it for a quadratic. Only the 3-D cubic limits t.
    Value evaluateDeriv(float t, bool normalise = false) const {
        const Value tangent = tangentAt(k3D && kCubic ? ClampToUnit(t) : t);
        if constexpr (k1D) {
            return tangent;
        } else {
            return normalise ? tangent.Normalized() : tangent;
        }
    }
    float d(float t) const requires k1D { return evaluateDeriv(t); }
    float dx(float t, bool normalise = false) const requires(!k1D) { return evaluateDeriv(t, normalise).x; }
    float dy(float t, bool normalise = false) const requires(!k1D) { return evaluateDeriv(t, normalise).y; }
    float dz(float t, bool normalise = false) const requires k3D { return evaluateDeriv(t, normalise).z; }

    // The share of each control point in the curve, and in its tangent, at t.
    static constexpr Weights b(float t) { return pointWeights(ClampToUnit(t)); }
    static constexpr Weights db(float t) { return tangentWeights(ClampToUnit(t)); }

private:
    static constexpr bool has(int index) { return index >= 0 && index <= kLast; }

    static constexpr Weights pointWeights(float t) {
        const float u = 1 - t;
        if constexpr (kCubic) {
            return {u * u * u, 3 * t * u * u, 3 * t * t * u, t * t * t};
        } else {
            return {u * u, 2 * (t - t * t), t * t};
        }
    }

    static constexpr Weights tangentWeights(float t) {
        const float u = 1 - t;
        if constexpr (kCubic) {
            return {-3 * u * u, 3 * u * u - 6 * t * u, 6 * t * u - 3 * t * t, 3 * t * t};
        } else {
            return {-u, u - t, t};
        }
    }

    constexpr Value at(float t) const {
        const Weights weights = pointWeights(t);
        Value sum{};
        for (std::size_t i = 0; i < kCount; ++i) sum = sum + points_[i] * weights[i];
        return sum;
    }

    // Measured from the start point, so that coinciding points give exactly zero and not rounding noise.
    constexpr Value tangentAt(float t) const {
        const Weights weights = tangentWeights(t);
        Value sum{};
        for (std::size_t i = 1; i < kCount; ++i) sum = sum + (points_[i] - points_[0]) * weights[i];
        return sum;
    }

    void moveEnd(int end, int handle, Value value, bool keepDirection) {
        if (keepDirection) points_[handle] = points_[handle] + (value - points_[end]);
        points_[end] = value;
    }

    std::array<Value, kCount> points_{};
};

using QuadraticBezierCurve = Bezier<Point, 3>;
using QuadraticBezierCurve3D = Bezier<Point3D, 3>;
using CubicBezierCurve1D = Bezier<float, 4>;
using CubicBezierCurve = Bezier<Point, 4>;
using CubicBezierCurve3D = Bezier<Point3D, 4>;

// A quadratic curve of plain numbers, and the home of the easing functions.
class QuadraticBezierCurve1D : public Bezier<float, 3> {
public:
    using Bezier::Bezier;

    // Fast at first, then slow.
    static constexpr float zeroToOne(float t) { return 1 - oneToZero(t); }
    static constexpr float oneToZero(float t) { return zeroToOneReverse(1 - t); }

    // Slow at first, then fast.
    static constexpr float zeroToOneReverse(float t) { return zeroToOneReverseNoLimit(ClampToUnit(t)); }
    static constexpr float zeroToOneReverseNoLimit(float t) { return t * t; }
};

// The arc of a throw: y follows the quadratic while x moves evenly from start to end.
class HalfQuadraticBezierCurve : public QuadraticBezierCurve {
public:
    using QuadraticBezierCurve::QuadraticBezierCurve;

    // NOLINTBEGIN(bugprone-derived-method-shadowing-base-method): curves are values, never used through their base.
    constexpr Point evaluate(float t) const { return {evenX(std::max(t, 0.0f)), QuadraticBezierCurve::evaluate(t).y}; }
    constexpr float x(float t) const { return evenX(ClampToUnit(t)); }
    // NOLINTEND(bugprone-derived-method-shadowing-base-method)

private:
    constexpr float evenX(float t) const { return point(0).x + t * (point(2).x - point(0).x); }
};
