/*
 * Moves two scroll offsets, one for each axis, in answer to a finger and to time. A touch sets the
 * grip, a pull past the threshold picks the axis that follows the finger, and lifting it leaves
 * that motion to be finished by later calls of Update. A page turn asked for through TurnPage
 * takes precedence: while it runs, touches are ignored and settling waits. Offsets grow as the
 * finger moves towards lower coordinates.
 */
#include "framework/scene/page_sweep.h"

#include <algorithm>
#include <cmath>

#include "framework/curves/curve_math.h"
#include "framework/scene/board.h"

namespace {

constexpr int kDragThreshold = 16;
constexpr int kFlickDistance = 48;
constexpr float kFlickTicks = 25;
constexpr float kOverscrollPages = 0.4f;

}  // namespace

void SweepAxis::Init(int pages) {
    pages_ = pages;
    touchStart_ = 0;
    flicked_ = Flicked::No;
    JumpTo(0);
}

void SweepAxis::JumpTo(int page) {
    lastDrag_ = page * pageSize_;
    offset_ = static_cast<float>(lastDrag_);
    targetPage_.reset();
}

void SweepAxis::TurnPage(int step) {
    // Counts from the page already aimed at, so two steps forward from page 0 lead to page 2. A
    // step past either end is dropped and leaves a turn under way as it was.
    const int page = targetPage_.value_or(LeadingPage()) + step;
    if (page >= 0 && page < pages_) targetPage_ = page;
}

float SweepAxis::FractionalPage() const {
    // Overscroll is cut off at both ends. With no pages the last offset is negative, and the outer
    // max makes it 0.
    return std::max(std::min(offset_, LastPageOffset()), 0.0f) / static_cast<float>(pageSize_);
}

void SweepAxis::Touch(int finger) {
    Grab(finger);
    touchStart_ = finger;
    flicked_ = Flicked::No;
}

int SweepAxis::Pull(int finger) const { return CanDrag() ? std::abs(finger - lastDrag_) : 0; }

void SweepAxis::Drag(int finger) {
    const float overscroll = kOverscrollPages * static_cast<float>(pageSize_);
    // A finger that goes from 200 to 180 adds 20 to the offset.
    offset_ += static_cast<float>(lastDrag_ - finger);
    // Two pages of 320 can be dragged from -128 to 448, as the overscroll is 0.4 * 320 = 128.
    offset_ = std::max(std::min(offset_, LastPageOffset() + overscroll), -overscroll);
    Grab(finger);
}

bool SweepAxis::Flick(int finger) {
    const int travel = finger - touchStart_;
    if (std::abs(travel) < kFlickDistance) return false;
    // With no page that way the flick is not recorded, and StepSettle goes by the position alone.
    if (travel > 0 && offset_ > 0) flicked_ = Flicked::Back;
    if (travel < 0 && offset_ < LastPageOffset()) flicked_ = Flicked::Forward;
    return true;
}

void SweepAxis::StepTurn(float ease) {
    if (!targetPage_) return;
    const auto target = static_cast<float>(*targetPage_ * pageSize_);
    offset_ = Blend(offset_, target, ease);
    // Each step covers only a share of what remains, so without the snap the turn could go on long
    // after it looks finished.
    if (std::abs(offset_ - target) <= tolerance_) {
        offset_ = target;
        targetPage_.reset();
    }
}

bool SweepAxis::StepSettle(float ease) {
    const auto size = static_cast<float>(pageSize_);
    // With pages of 320, an offset of 500 is 180 into the page that starts at 320. That is past
    // the middle, so it goes forward to 640. An offset of -40 gives -40 here and a page start of
    // 0, so overscroll eases back.
    const float intoPage = std::fmod(offset_, size);
    const float pageStart = offset_ - intoPage;
    const bool flicked = flicked_ != Flicked::No;
    const bool forward = flicked ? flicked_ == Flicked::Forward : static_cast<int>(intoPage) >= pageSize_ / 2;

    bool arrived = false;
    if (forward) {
        // Aiming one unit past the page and rounding up makes the easing really arrive.
        offset_ = std::ceil(Blend(offset_, pageStart + size + 1, ease));
        // The test uses intoPage from before this step. A flick has to stop one unit early:
        // exactly on the next page intoPage would be 0 again, and the flick would carry on to the
        // page after it.
        arrived = flicked ? std::ceil(intoPage) >= size - 1 || offset_ > LastPageOffset() : std::ceil(intoPage) == size;
    } else {
        offset_ = Blend(offset_, pageStart, ease);
        // Easing back only gets closer to the page start, so less than one unit away counts as
        // there.
        arrived = static_cast<int>(intoPage) == 0 || (flicked && offset_ < 0);
    }
    if (arrived) flicked_ = Flicked::No;
    return arrived;
}

void PageSweep::SetEnabled(bool enabled, bool freeHorizontal, bool freeVertical) {
    enabled_ = enabled;
    horizontal_.SetFree(freeHorizontal);
    vertical_.SetFree(freeVertical);
}

void PageSweep::Init(int hPages, int vPages, bool paging, float spring) {
    horizontal_.Init(hPages);
    vertical_.Init(vPages);
    paging_ = paging;
    spring_ = spring;
    Abort();
}

void PageSweep::Abort() {
    moving_ = nullptr;
    dragging_ = false;
}

void PageSweep::TouchBegan(IntPoint finger) {
    // A finger that cannot move the pages leaves them settling.
    if (!TracksTouches() || !(horizontal_.CanDrag() || vertical_.CanDrag())) return;
    if (moving_) {  // The finger catches the pages as they settle.
        // The next pull chooses the axis afresh. Until then dragging_ holds off settling, and lets
        // TouchEnded start it again if the finger lifts without moving.
        moving_ = nullptr;
        dragging_ = true;
    }
    horizontal_.Touch(finger.x);
    vertical_.Touch(finger.y);
    touchTicks_ = 0;
}

void PageSweep::TouchMoved(IntPoint finger, Board& screen) {
    if (!TracksTouches()) return;
    if (!moving_) {
        BeginIfPulled(finger, screen);
    } else if (dragging_) {
        moving_->Drag(AlongMoving(finger));
    }
}

void PageSweep::TouchEnded(IntPoint finger, Board& screen) {
    if (!TracksTouches() || !dragging_) return;
    dragging_ = false;
    screen.SweepEnded();

    // Only time spent dragging counts towards the limit. On a flick moving_ keeps the dragged
    // axis, so Update goes on to settle it.
    if (touchTicks_ < kFlickTicks && (horizontal_.Flick(finger.x) || vertical_.Flick(finger.y))) return;
    if (horizontal_.Pages() > 0) {
        moving_ = &horizontal_;
    } else if (vertical_.Pages() > 0) {
        moving_ = &vertical_;
    }
}

void PageSweep::Update(float ticks) {
    if (!enabled_) return;
    // A spring of 0.05 over 2 ticks gives 0.1, a tenth of the remaining way.
    const float ease = spring_ * ticks;
    if (horizontal_.IsTurning()) {
        horizontal_.StepTurn(ease);
    } else if (vertical_.IsTurning()) {
        // Without paging StepSettle is not called, and the sweep is over where the finger left it.
        vertical_.StepTurn(ease);
    } else if (moving_ && !dragging_ && (!paging_ || moving_->StepSettle(ease))) {
        moving_ = nullptr;
    }
    if (dragging_) touchTicks_ += ticks;
}

void PageSweep::BeginIfPulled(IntPoint finger, Board& screen) {
    const int across = horizontal_.Pull(finger.x);
    const int down = vertical_.Pull(finger.y);
    // The screen is asked last, so it hears only of pulls that are long enough. If it refuses, the
    // next move asks again.
    if (std::max(across, down) < kDragThreshold || !screen.SweepBegan()) return;
    dragging_ = true;
    moving_ = across > down ? &horizontal_ : &vertical_;
    // Gripping here drops the distance already pulled, so the pages do not jump by the threshold.
    // It needs moving_ to be set, as AlongMoving reads it.
    moving_->Grab(AlongMoving(finger));
}
