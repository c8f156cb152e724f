/*
 * Divides by the Euclidean length, a test keeping zero out of the divisor.
 */
#include "framework/curves/point3d.h"

#include <cmath>

Point3D Point3D::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z);
    return length > 0 ? Point3D{x / length, y / length, z / length} : *this;
}
