/*
 * Turns distances travelled into a parameter along a straight segment, and the parameter into a
 * point. build caches the inverse length and the main directions, so it must run again after an
 * end is moved, or forward and backward use the old length.
 */
#include "framework/curves/movement.h"

#include <cmath>

#include "framework/curves/curve_math.h"

namespace {

MovementDirection MainDirection(Point step) {
    if (step.x == 0 && step.y == 0) return MovementDirection::None;
    // Positive y points down: a step of (3, -5) is Up, and (3, -3) is Right.
    if (std::abs(step.x) >= std::abs(step.y)) return step.x > 0 ? MovementDirection::Right : MovementDirection::Left;
    return step.y > 0 ? MovementDirection::Down : MovementDirection::Up;
}

}  // namespace

Movement::Movement(float srcX, float srcY, float dstX, float dstY) : src_{srcX, srcY}, dst_{dstX, dstY} { build(); }

bool Movement::build() {
    const Point step = dst_ - src_;
    const float length = step.Length();
    // Coinciding ends give 0 instead of a division by zero, and moving then leaves the parameter
    // unchanged.
    inverseLength_ = length > 0 ? 1 / length : 0;
    forward_ = MainDirection(step);
    backward_ = MainDirection(src_ - dst_);
    return length > 0;
}

Point Movement::position(float t, bool clamp) const { return src_ + (dst_ - src_) * (clamp ? ClampToUnit(t) : t); }

bool Movement::forward(float distance, bool clamp) {
    // On a segment 200 long, a distance of 50 adds 0.25.
    if (!clamp || param_ < 1) param_ += inverseLength_ * distance;
    if (clamp) param_ = std::min(param_, 1.0f);
    return param_ >= 1;
}

bool Movement::backward(float distance, bool clamp) {
    if (!clamp || param_ > 0) param_ -= inverseLength_ * distance;
    if (clamp) param_ = std::max(param_, 0.0f);
    return param_ <= 0;
}
