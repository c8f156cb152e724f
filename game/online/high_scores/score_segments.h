#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "game/online/score_entry.h"

// The loaded stretch of a list too long to fetch whole: up to three segments in place order. A fourth pushes out the
// one at the other end.
class ScoreSegments {
public:
    using Segment = std::vector<std::unique_ptr<ScoreEntry>>;

    static constexpr int kSegmentRows = 40;
    static constexpr int kMaxSegments = 3;

    void Clear() { segments_.clear(); }
    // Both ignore a segment without rows.
    void Append(Segment rows);
    void Prepend(Segment rows);

    // Up to `count` rows from the one with that 0-based index on; none when it is not loaded.
    std::vector<const ScoreEntry*> GetTraverserByScoreIndex(int index, int count) const;

    // The first place of the segment to fetch, once the row at the top of the window is in the outer half of an outer
    // segment and the list goes on. That of the previous one may be below 1.
    std::optional<int> PreviousWanted(int topRow) const;
    std::optional<int> NextWanted(int topRow, int total) const;

private:
    std::deque<Segment> segments_;
};
