#pragma once

#include "framework/util/geometry_ops.h"
#include "game/screens/common/drag_scroller.h"

// Which part of the map is on screen: the scrolling, and the zoom with which the map comes and goes.
class MapCamera : public DragScroller {
public:
    explicit MapCamera(IntPoint maxScroll);

    // As near as the map's edges allow.
    void CenterOn(IntPoint mapPoint);
    IntPoint ToMap(IntPoint screenPoint) const;
    Point ToScreen(IntPoint mapPoint) const { return ToPoint(mapPoint) - position; }

    // From now on the map leaves by growing about this point, and not by shrinking.
    void DiveAt(IntPoint mapPoint);
    // `away` runs from 0, when the map is fully in, to 1.
    float Zoom(float away) const;
    Point ZoomCenter() const { return zoomCenter_; }
    // The part of the map that shows.
    Rect View(float zoom = 1) const;

private:
    Point zoomCenter_;
    bool diving_ = false;
};
