/*
 * Joins points into a chain of segments and moves walkers along it by distance. A walker holds a
 * segment index, a parameter and the resulting position, and place sets all three together so that
 * they agree. The sequence itself is not changed by a walk, so several walkers can share it.
 */
#include "framework/curves/movement_sequence.h"

void MovementSequence::addPosition(float x, float y) {
    const Point point{x, y};
    // The first point has no partner yet, so it is only remembered; the second one makes the first
    // segment. Repeating the last point adds nothing, which avoids segments of zero length that
    // the divisions in forward and backward could not take.
    if (segments_.empty() && cursor_.position_ == MSTraverser::kNowhere) {
        cursor_.position_ = point;
    } else if (point != lastPoint_) {
        length_ += segments_.emplace_back(lastPoint_.x, lastPoint_.y, x, y).length();
    }
    lastPoint_ = point;
}

Point MovementSequence::closestPositionFromX(float x) const {
    if (segments_.empty()) return lastPoint_;
    if (x <= segments_.front().srcX()) return segments_.front().position(0, true);
    MSTraverser walker;
    // An x that no segment covers, such as one past the right end, gives the last point.
    return initFromX(&walker, x) ? walker.position_ : lastPoint_;
}

bool MovementSequence::initFromX(MSTraverser* walker, float x) const {
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const float left = segments_[i].srcX();
        const float right = segments_[i].dstX();
        // The first match wins. A segment that runs leftwards never matches, and a vertical one
        // gives its start. On a segment from 100 to 300, x = 150 gives 0.25.
        if (x < left || x > right) continue;
        place(*walker, i, right > left ? (x - left) / (right - left) : 0);
        return true;
    }
    return false;
}

bool MovementSequence::forward(MSTraverser* walker, float distance, bool loop) const {
    // The loop flag is not passed on, so a walk backwards stops at the start.
    if (distance < 0) return backward(walker, -distance);
    const std::size_t index = walker->segment_;
    const bool onLast = index + 1 == segments_.size();
    if (index >= segments_.size() || (onLast && walker->param_ == 1)) return true;
    if (distance == 0) return false;

    const float perUnit = segments_[index].inverseLength();
    const float param = walker->param_ + perUnit * distance;
    if (param < 1) {
        place(*walker, index, param);
        return false;
    }
    if (onLast && !loop) {
        place(*walker, index, 1);
        return true;
    }
    const std::size_t next = onLast ? 0 : index + 1;
    // At 0.9 of a segment 100 long, a distance of 30 uses 10 and carries 20 over, which is 0.4 of
    // a next segment 50 long. Only one joint is crossed in a call: a larger surplus leaves the
    // parameter above 1, and the next call counts it in.
    const float leftOver = distance - (1 - walker->param_) / perUnit;
    place(*walker, next, leftOver * segments_[next].inverseLength());
    return false;
}

bool MovementSequence::backward(MSTraverser* walker, float distance) const {
    if (distance < 0) return forward(walker, -distance, false);
    const std::size_t index = walker->segment_;
    if (index >= segments_.size() || (index == 0 && walker->param_ == 0)) return true;
    if (distance == 0) return false;

    const float perUnit = segments_[index].inverseLength();
    const float param = walker->param_ - perUnit * distance;
    if (param > 0) {
        place(*walker, index, param);
        return false;
    }
    if (index == 0) {
        place(*walker, 0, 0);
        return true;
    }
    const float leftOver = distance - walker->param_ / perUnit;
    // The mirror of forward: 20 left over on a previous segment 50 long gives 1 - 0.4 = 0.6.
    place(*walker, index - 1, 1 - leftOver * segments_[index - 1].inverseLength());
    return false;
}

Movement MovementSequence::under(const MSTraverser& walker) const {
    // A walker outside the path gets an empty Movement, with length 0 and no direction.
    return walker.segment_ < segments_.size() ? segments_[walker.segment_] : Movement();
}

void MovementSequence::place(MSTraverser& walker, std::size_t segment, float param) const {
    if (segment >= segments_.size()) return;
    walker.segment_ = segment;
    walker.param_ = param;
    // Only the position is limited to the segment; the parameter keeps its surplus for the next
    // step.
    walker.position_ = segments_[segment].position(param, true);
}
