/*
 * Moves a position with the finger, keeps the speed of that movement and lets it run down after
 * the finger lifts. Drag measures from finger_, which Press or StartDrag must have set, and it
 * works only between StartDrag and Release. Update leaves the position alone while dragging, so
 * finger and coasting never move it together.
 */
#include "game/screens/common/drag_scroller.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/scene/board.h"
#include "game/assets/menu_assets.h"

namespace {

constexpr float kDeadZone = 32;
constexpr float kSpeedKept = 0.25f;  // The rest comes from the latest move, which smooths a jittery finger.
constexpr int kThumbX = 560;

}  // namespace

void DragScroller::SetLimits(Point min, Point max) {
    min_ = min;
    // Raising max to min keeps the bounds in order, which std::clamp in Clamped requires.
    max_ = {std::max(min.x, max.x), std::max(min.y, max.y)};
}

Point DragScroller::Clamped(Point point) const {
    return {std::clamp(point.x, min_.x, max_.x), std::clamp(point.y, min_.y, max_.y)};
}

Point DragScroller::AlongAxis(IntPoint to) const {
    return {feel_.axis == Axis::Vertical ? 0.0f : finger_.x - to.x,
            feel_.axis == Axis::Horizontal ? 0.0f : finger_.y - to.y};
}

bool DragScroller::LeftDeadZone(IntPoint at) const {
    const Point moved = AlongAxis(at);
    return !dragging_ && (std::abs(moved.x) > kDeadZone || std::abs(moved.y) > kDeadZone);
}

void DragScroller::StartDrag(IntPoint at) {
    dragging_ = true;
    finger_ = at;
}

void DragScroller::Drag(IntPoint at) {
    if (!dragging_) return;
    const Point moved = AlongAxis(at) / feel_.pixelsPerUnit;
    finger_ = at;
    position = Clamped(position + moved);
    // From rest, two moves of 10 give 7.5 and then 9.375, so the speed nears the finger's within a
    // few moves.
    velocity = velocity * kSpeedKept + moved * (1 - kSpeedKept);
    if (const float limit = feel_.maxSpeed; limit > 0) {
        velocity = {std::clamp(velocity.x, -limit, limit), std::clamp(velocity.y, -limit, limit)};
    }
}

void DragScroller::Update(float ticks) {
    // The thumb takes 25 ticks to brighten from 0.25 to 0.5 and 100 ticks to fade back.
    thumbOpacity_ = std::clamp(thumbOpacity_ + (dragging_ ? 0.01f : -0.0025f) * ticks, 0.25f, 0.5f);
    if (dragging_) return;
    position = Clamped(position + velocity * (feel_.coastsByTime ? ticks : 1));
    // Without the floor a long step, over 40 ticks at a friction of 0.025, would turn the speed
    // round.
    velocity *= std::max(1 - feel_.friction * ticks, 0.0f);
}

// The thumb is one long picture drawn twice, each half clipped at the middle, so both ends are round at any length.
void DragScroller::DrawThumb(Graphics* g, float top, float length, float scale) const {
    const ScopedTint tint(g, Color(0, 16, 32, static_cast<int>(g->GetAlpha() * thumbOpacity_)));
    const int middle = static_cast<int>(top + length / 2);
    // The clip ignores the content's scale, so it is applied here: at scale 0.5 on a 960 high
    // screen, a middle of 100 becomes 50 + 240 = 290.
    const int clipY = static_cast<int>(scale * middle + (1 - scale) * Board::mHeight / 2);
    const ScopedClip below(g, 0, clipY, Board::mWidth, Board::mHeight - clipY);
    g->DrawImageF(IMAGE__PERM_VERTICAL_SCROLLBAR, kThumbX, top + length - IMAGE__PERM_VERTICAL_SCROLLBAR->GetHeight());
    g->FlipClipRect();
    g->DrawImageF(IMAGE__PERM_VERTICAL_SCROLLBAR, kThumbX, top);
}
