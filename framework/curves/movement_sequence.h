#pragma once

#include <cstddef>
#include <vector>

#include "framework/curves/movement.h"

class Graphics;

// A walker's place on a MovementSequence. Several can share one path.
class MSTraverser {
public:
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    float param() const { return param_; }

private:
    friend class MovementSequence;

    static constexpr Point kNowhere{-1, -1};

    std::size_t segment_ = 0;
    Point position_ = kNowhere;
    float param_ = 0;
};

// A path of straight segments. It tells its height at a given x, and walks its own cursor or any MSTraverser along
// itself. On a path without segments every walker is at both ends at once.
class MovementSequence {
public:
    void clear() { *this = {}; }
    // The first point only starts the path, and a repeated point is ignored.
    void addPosition(float x, float y);
    float length() const { return length_; }

    // For a path that runs from left to right. Beyond either end they give that end.
    float closestY(float x) const { return closestPositionFromX(x).y; }
    Point closestPositionFromX(float x) const;

    void initForward(MSTraverser* walker) const { place(*walker, 0, 0); }
    void initBackward(MSTraverser* walker) const { place(*walker, segments_.size() - 1, 1); }
    // False, with the walker unmoved, when no segment spans x.
    bool initFromX(MSTraverser* walker, float x) const;

    // True at the end moved towards. One call turns at most one corner; the rest is carried into the next call.
    bool forward(MSTraverser* walker, float distance, bool loop) const;
    bool backward(MSTraverser* walker, float distance) const;

    MovementDirection directionForward(const MSTraverser* walker) const { return under(*walker).directionForward(); }
    MovementDirection directionBackward(const MSTraverser* walker) const { return under(*walker).directionBackward(); }

    // The same for the path's own cursor.
    void initForward() { initForward(&cursor_); }
    void initBackward() { initBackward(&cursor_); }
    bool forward(float distance) { return forward(&cursor_, distance, false); }
    bool backward(float distance) { return backward(&cursor_, distance); }
    MovementDirection directionForward() const { return directionForward(&cursor_); }
    MovementDirection directionBackward() const { return directionBackward(&cursor_); }
    float x() const { return cursor_.x(); }
    float y() const { return cursor_.y(); }

    // A path is invisible.
    void draw(Graphics*) const {}

private:
    Movement under(const MSTraverser& walker) const;
    void place(MSTraverser& walker, std::size_t segment, float param) const;

    std::vector<Movement> segments_;
    Point lastPoint_;
    MSTraverser cursor_;
    float length_ = 0;
};
