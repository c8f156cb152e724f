/*
 * Steps through a shared list of frames with a timer, one frame an update at most. Each copy keeps
 * its own timer and position in the list. A default-made animation counts as done until init is
 * called, and after clear it needs a speed again before it can move.
 */
#include "framework/particles/nv_animation.h"

#include <algorithm>
#include <utility>

#include "framework/graphics/graphics.h"

void NVAnimation::setPosition(int x, int y) {
    x_ = x;
    y_ = y;
}

void NVAnimation::addFrame(int column, int row, int duration, float xOffset, float yOffset) {
    // The list is made on first use, so only copies taken after the first frame was added share
    // later additions.
    if (!frames_) frames_ = std::make_shared<std::vector<AnimationFrame>>();
    frames_->push_back({column, row, duration, xOffset, yOffset});
}

void NVAnimation::addFrame(int column, int duration, float xOffset, float yOffset) {
    // The base row is read now; changing it later leaves frames already added alone.
    addFrame(column, baseRow_, duration, xOffset, yOffset);
}

void NVAnimation::clear() {
    frames_.reset();
    frameTime_ = 0;
    framesPassed_ = 0;
    baseRow_ = 0;
    speed_ = 0;
    looped_ = false;
    done_ = false;
    newColumn_ = kNoColumn;
}

void NVAnimation::init() {
    startCycle();
    frameTime_ = 0;
    done_ = false;
    newColumn_ = col();
}

void NVAnimation::startCycle() {
    framesPassed_ = 0;
    frameReported_ = false;
}

NVAnimation::AnimationFrame NVAnimation::current() const {
    // A finished animation has passed all its frames, so the index is held at the last. With no
    // frames a default frame stands in, at column 0 and row 0.
    return frames() > 0 ? (*frames_)[std::min(framesPassed_, frames() - 1)] : AnimationFrame{};
}

bool NVAnimation::updateF(float dt) {
    if (done_) return false;
    frameTime_ += speed_ * dt;
    const float duration = current().duration;
    if (frameTime_ < duration) return true;

    // The surplus carries over: 13 ticks on a frame of 10 leave 3 for the next.
    frameTime_ -= duration;
    if (++framesPassed_ < frames()) {
        newColumn_ = col();
    } else if (looped_) {
        startCycle();
    } else {
        done_ = true;
    }
    return !done_;
}

// The flag is touched only when the frame matches, so asking about other frames does not use up
// the cycle's one report.
bool NVAnimation::getFrame(int n) { return framesPassed_ == n && !std::exchange(frameReported_, true); }

int NVAnimation::getNewCol() { return std::exchange(newColumn_, kNoColumn); }

void NVAnimation::draw(Graphics* g) const { g->DrawImageCel(image(), x_, y_, col(), row()); }
