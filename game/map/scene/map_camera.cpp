/*
 * Converts between map and screen points by the scroll position, and works out the zoom and the
 * visible part of the map while it comes or goes.
 */
#include "game/map/scene/map_camera.h"

#include "framework/curves/bezier.h"
#include "framework/scene/board.h"

namespace {

constexpr float kDiveZoom = 3;
constexpr float kFarZoom = 0.5f;

Point ScreenCenter() { return ToPoint({Board::mWidth / 2, Board::mHeight / 2}); }

}  // namespace

MapCamera::MapCamera(IntPoint maxScroll) : DragScroller(kMap), zoomCenter_(ScreenCenter()) {
    SetLimits({}, ToPoint(maxScroll));
}

void MapCamera::CenterOn(IntPoint mapPoint) { position = Clamped(ToPoint(mapPoint) - ScreenCenter()); }

IntPoint MapCamera::ToMap(IntPoint screenPoint) const {
    const IntPoint scroll = ToIntPoint(position);
    return {screenPoint.x + scroll.x, screenPoint.y + scroll.y};
}

void MapCamera::DiveAt(IntPoint mapPoint) {
    zoomCenter_ = ToScreen(mapPoint);
    diving_ = true;
}

float MapCamera::Zoom(float away) const {
    return Blend(1.0f, diving_ ? kDiveZoom : kFarZoom, QuadraticBezierCurve1D::zeroToOneReverse(away));
}

Rect MapCamera::View(float zoom) const {
    // Scaling about a centre c brings the map point scroll + c - c / zoom to the screen's corner.
    // With c.x at 400 and a zoom of 2, the view starts 200 right of the scroll.
    const Point corner = ToPoint(ToIntPoint(position)) + zoomCenter_ - zoomCenter_ / zoom;
    return {corner.x, corner.y, Board::mWidth / zoom, Board::mHeight / zoom};
}
