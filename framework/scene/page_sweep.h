#pragma once

#include <optional>

#include "framework/util/geometry.h"

class Board;

// One direction of a grid of pages: how far it is scrolled, and how it gets onto a page.
class SweepAxis {
public:
    // `tolerance` is how near a page turn must come to its page before it snaps on.
    SweepAxis(int pageSize, float tolerance) : pageSize_(pageSize), tolerance_(tolerance) {}

    void Init(int pages);
    void SetFree(bool free) { free_ = free; }
    void JumpTo(int page);
    // Starts easing to the previous (-1) or next (1) page, or adds a page to a turn under way.
    void TurnPage(int step);

    int Pages() const { return pages_; }
    float Offset() const { return offset_; }
    int NearestPage() const { return (static_cast<int>(offset_) + pageSize_ / 2) / pageSize_; }
    int LeadingPage() const { return static_cast<int>(offset_) / pageSize_; }
    float FractionalPage() const;
    bool IsTurning() const { return targetPage_.has_value(); }

    // The finger's positions are along this axis.
    void Touch(int finger);
    void Grab(int finger) { lastDrag_ = finger; }
    // With a single page only when it is free.
    bool CanDrag() const { return pages_ > 1 || free_; }
    // How far the finger is from its grip; 0 when the axis cannot be dragged.
    int Pull(int finger) const;
    void Drag(int finger);
    // Answers whether the finger went far enough for a flick, even if there is no page that way.
    bool Flick(int finger);

    // `ease` is the share of the remaining way to cover in this frame.
    void StepTurn(float ease);
    // Answers whether the pages have come to rest.
    bool StepSettle(float ease);

private:
    enum class Flicked { No, Back, Forward };

    float LastPageOffset() const { return static_cast<float>((pages_ - 1) * pageSize_); }

    int pageSize_;
    float tolerance_;
    int pages_ = 0;
    bool free_ = false;  // May be dragged even with a single page.
    float offset_ = 0;
    int lastDrag_ = 0;
    int touchStart_ = 0;
    Flicked flicked_ = Flicked::No;
    std::optional<int> targetPage_;
};

// Turns drags into paging for a screen that asks for it. The pages follow the finger, a little past either end,
// and ease onto a page when it lifts; the screen reads the offsets and draws itself shifted.
class PageSweep {
public:
    PageSweep(int pageWidth, int pageHeight) : horizontal_(pageWidth, 1), vertical_(pageHeight, 2) {}
    PageSweep(const PageSweep&) = delete;
    PageSweep& operator=(const PageSweep&) = delete;

    void SetEnabled(bool enabled, bool freeHorizontal, bool freeVertical);
    // Without `paging` the pages stay where they are let go. `spring` is the easing per tick.
    void Init(int hPages, int vPages, bool paging, float spring);
    void Abort();

    bool IsSweeping() const { return moving_ != nullptr; }
    SweepAxis& Horizontal() { return horizontal_; }
    SweepAxis& Vertical() { return vertical_; }

    void TouchBegan(IntPoint finger);
    void TouchMoved(IntPoint finger, Board& screen);
    void TouchEnded(IntPoint finger, Board& screen);
    void Update(float ticks);

private:
    bool TracksTouches() const { return enabled_ && !horizontal_.IsTurning() && !vertical_.IsTurning(); }
    int AlongMoving(IntPoint finger) const { return moving_ == &horizontal_ ? finger.x : finger.y; }
    void BeginIfPulled(IntPoint finger, Board& screen);

    SweepAxis horizontal_;
    SweepAxis vertical_;
    SweepAxis* moving_ = nullptr;  // The axis being dragged or settling.
    bool enabled_ = false;
    bool paging_ = true;
    bool dragging_ = false;
    float touchTicks_ = 0;
    float spring_ = 0.05f;
};
