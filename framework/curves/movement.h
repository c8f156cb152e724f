#pragma once

#include "framework/util/geometry.h"

enum class MovementDirection { None = 0, Right = 1, Down = 2, Left = 3, Up = 4 };

// One straight segment of a path, and a place on it: the parameter is 0 at the source and 1 at the destination.
class Movement {
public:
    Movement() = default;
    Movement(float srcX, float srcY, float dstX, float dstY);

    // Brings the length and the directions up to date after an end has moved. False when the ends coincide.
    bool build();

    void setSrcPos(float x, float y) { src_ = {x, y}; }
    void setSrcX(float x) { src_.x = x; }
    void setSrcY(float y) { src_.y = y; }
    void setDstPos(float x, float y) { dst_ = {x, y}; }
    void setDstX(float x) { dst_.x = x; }
    void setDstY(float y) { dst_.y = y; }
    void setParam(float param) { param_ = param; }

    float srcX() const { return src_.x; }
    float srcY() const { return src_.y; }
    float dstX() const { return dst_.x; }
    float dstY() const { return dst_.y; }
    float param() const { return param_; }
    float length() const { return inverseLength_ > 0 ? 1 / inverseLength_ : 0; }
    float inverseLength() const { return inverseLength_; }

    // The main direction of travel. An exact diagonal counts as horizontal.
    MovementDirection directionForward() const { return forward_; }
    MovementDirection directionBackward() const { return backward_; }

    Point position(float t, bool clamp) const;
    float x() const { return x(param_, false); }
    float y() const { return y(param_, false); }
    float x(float t, bool clamp) const { return position(t, clamp).x; }
    float y(float t, bool clamp) const { return position(t, clamp).y; }

    // True once the end moved towards is reached. With clamp the parameter stops there.
    bool forward(float distance, bool clamp);
    bool backward(float distance, bool clamp);

private:
    Point src_;
    Point dst_;
    float param_ = 0;
    float inverseLength_ = 0;
    MovementDirection forward_ = MovementDirection::None;
    MovementDirection backward_ = MovementDirection::None;
};
