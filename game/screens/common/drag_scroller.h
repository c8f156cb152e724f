#pragma once

#include "framework/util/geometry.h"

class Graphics;

// A position that follows a dragging finger and coasts on after it, within limits. It serves the maps, which move
// both ways, and lists, whose limits leave one axis no room. The position grows as the finger moves up or left.
class DragScroller {
public:
    enum class Axis { Horizontal, Vertical, Both };

    struct Feel {
        Axis axis;
        float friction;       // The share of the speed that is lost in a tick.
        bool coastsByTime;    // The speed is per tick, not per update.
        float pixelsPerUnit;  // A row's height, for a position in rows.
        float maxSpeed;       // 0 for no limit.
    };

    static constexpr Feel kMap{Axis::Both, 0.05f, false, 1, 0};
    static constexpr Feel kStrip{Axis::Horizontal, 0.05f, false, 1, 0};
    static constexpr Feel kList{Axis::Vertical, 0.025f, true, 1, 0};
    static constexpr Feel kScoreRows{Axis::Vertical, 0.025f, true, 71, 0.5f};

    explicit DragScroller(Feel feel) : feel_(feel) {}

    // Where the two cross, `min` wins. The position is not touched until it next moves.
    void SetLimits(Point min, Point max);
    Point Clamped(Point point) const;

    // A finger came down. Whether that also stops the coasting is the screen's choice.
    void Press(IntPoint at) { finger_ = at; }
    void Stop() { velocity = {}; }
    // Whether a finger that is not yet dragging has moved too far for a tap.
    bool LeftDeadZone(IntPoint at) const;
    void StartDrag(IntPoint at);
    // Does nothing unless dragging.
    void Drag(IntPoint at);
    void Release() { dragging_ = false; }
    bool Dragging() const { return dragging_; }

    // Coasts, and fades the scrollbar.
    void Update(float ticks);

    // Draws a list's scrollbar thumb. `top` and `length` are in the content's coordinates, and `scale` is the scale
    // at which the content is drawn about the centre of the screen.
    void DrawThumb(Graphics* g, float top, float length, float scale) const;

    Point position;
    Point velocity;

private:
    Point AlongAxis(IntPoint to) const;

    Feel feel_;
    Point min_;
    Point max_;
    IntPoint finger_;
    bool dragging_ = false;
    float thumbOpacity_ = 0.25f;
};
