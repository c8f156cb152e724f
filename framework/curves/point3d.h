#pragma once

// A point of a curve that carries a third value along, usually a scale or an angle.
struct Point3D {
    float x = 0;
    float y = 0;
    float z = 0;

    // The same direction at length 1. The zero vector stays zero.
    Point3D Normalized() const;

    friend constexpr Point3D operator+(Point3D a, Point3D b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Point3D operator-(Point3D a, Point3D b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Point3D operator*(Point3D a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    friend constexpr bool operator==(Point3D, Point3D) = default;
};
