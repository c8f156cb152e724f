/*
 * Keeps a sliding stretch of a ranking and finds rows in it by place. A segment's range is worked
 * out from its first row and its length, so its places must run on without gaps. Append and
 * Prepend turn away empty segments, which lets the helpers call front() unchecked.
 */
#include "game/online/high_scores/score_segments.h"

#include <algorithm>

namespace {

// Wide, because the server may send any place at all.
std::int64_t FirstPlace(const ScoreSegments::Segment& rows) { return rows.front()->GetPosition(); }
std::int64_t MiddlePlace(const ScoreSegments::Segment& rows) { return FirstPlace(rows) + std::ssize(rows) / 2; }
std::int64_t PlaceAfter(const ScoreSegments::Segment& rows) { return FirstPlace(rows) + std::ssize(rows); }

}  // namespace

void ScoreSegments::Append(Segment rows) {
    if (rows.empty()) return;
    if (segments_.size() == kMaxSegments) segments_.pop_front();
    segments_.push_back(std::move(rows));
}

void ScoreSegments::Prepend(Segment rows) {
    if (rows.empty()) return;
    if (segments_.size() == kMaxSegments) segments_.pop_back();
    segments_.push_front(std::move(rows));
}

std::vector<const ScoreEntry*> ScoreSegments::GetTraverserByScoreIndex(int index, int count) const {
    const auto holdsPlace = [place = index + 1](const Segment& rows) {
        return FirstPlace(rows) <= place && place < PlaceAfter(rows);
    };
    std::vector<const ScoreEntry*> found;
    // Starts in the segment that holds the place and runs on into the next ones. With places 1 to
    // 80 in two segments, index 38 and count 7 give places 39 to 45.
    for (auto segment = std::ranges::find_if(segments_, holdsPlace); segment != segments_.end(); ++segment) {
        for (const auto& row : *segment) {
            if (std::ssize(found) == count) return found;
            if (row->GetPosition() > index) found.push_back(row.get());
        }
    }
    return found;
}

std::optional<int> ScoreSegments::PreviousWanted(int topRow) const {
    if (segments_.empty()) return std::nullopt;
    const Segment& first = segments_.front();
    // For a first segment of places 41 to 80 the middle is 61, so rows up to index 59 ask for the
    // segment from place 1.
    if (topRow < 1 || FirstPlace(first) < 2 || topRow + 1 >= MiddlePlace(first)) return std::nullopt;
    return static_cast<int>(FirstPlace(first) - kSegmentRows);
}

std::optional<int> ScoreSegments::NextWanted(int topRow, int total) const {
    if (segments_.empty()) return std::nullopt;
    const Segment& last = segments_.back();
    // After places 41 to 80, index 60 and beyond ask for place 81, unless the total is 80 or less.
    if (PlaceAfter(last) > total || topRow + 1 < MiddlePlace(last)) return std::nullopt;
    return static_cast<int>(PlaceAfter(last));
}
