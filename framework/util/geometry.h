#pragma once

// Points, rectangles and angles. The screen's y axis points down.

inline constexpr float kPi = 3.14159265358979f;

constexpr float ToRadians(float degrees) { return degrees * kPi / 180; }
constexpr float ToDegrees(float radians) { return radians * 180 / kPi; }

// A position, a size or a velocity.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr Point& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Point&) const = default;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const;
    // The same direction at length 1. The zero vector stays zero.
    Point Normalized() const;
    Point Rotated(float radians) const;
};

constexpr Point operator*(float factor, Point point) { return point * factor; }

// A position in whole units, such as a touch.
struct IntPoint {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const IntPoint&) const = default;
};

// A rectangle by its top-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Point Center() const { return {x + width / 2, y + height / 2}; }
    // The left and top edges are inside, the right and bottom ones are not.
    constexpr bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    constexpr bool operator==(const Rect&) const = default;
};

// The direction of (x, y) in radians, in (-pi, pi]; 0 for the zero vector.
float VectorToAngle(float x, float y);

// Turns the point about the origin by `angle` radians.
void RotateVector(float* x, float* y, float angle);
