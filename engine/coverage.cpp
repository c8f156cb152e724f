/*
 * Finds which parts of a picture are transparent or opaque, so that drawing can treat them
 * differently. Of scans the pixels once and stores each row as runs of visible and of opaque
 * texels, or only a flag when the whole picture is opaque. Within and Classify clamp the box they
 * are given and answer from those runs by binary search, without the pixels. Within also remembers
 * its answers in measured_, which it changes without a lock although it is const, so calls to it
 * on one object must not overlap.
 */
#include "engine/coverage.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr std::uint8_t kOpaqueAlpha = 255;
constexpr std::size_t kMostRemembered = 4096;  // Text that changes every frame must not make the memory grow.

TexelBox Clamped(TexelBox box, Size size) {
    box.x0 = std::clamp(box.x0, 0, size.width);
    // The lower limit is the clamped x0, so a reversed box or one outside the picture becomes
    // empty, never negative. With a width of 10, x from 12 to 20 becomes 10 to 10.
    box.x1 = std::clamp(box.x1, box.x0, size.width);
    box.y0 = std::clamp(box.y0, 0, size.height);
    box.y1 = std::clamp(box.y1, box.y0, size.height);
    return box;
}

std::uint64_t Key(const TexelBox& box) {
    constexpr int kBitsPerSide = 16;  // Pictures are at most 4096 texels a side.
    const auto side = [](int value) { return static_cast<std::uint64_t>(value); };
    // Four sides of 16 bits fill the 64 exactly. The box must be clamped already: a negative side
    // would spill over the others and two boxes could share a key.
    return side(box.x0) | side(box.y0) << kBitsPerSide | side(box.x1) << 2 * kBitsPerSide |
           side(box.y1) << 3 * kBitsPerSide;
}

// The first of a row's runs that ends after `x`.
template <typename Runs>
auto FirstEndingAfter(const Runs& row, int x) {
    // Works because a row's runs are in order and apart, so their ends rise too. `to` is
    // exclusive: with runs 2..5 and 8..9, x = 5 finds the second.
    return std::ranges::upper_bound(row, x, {}, [](const auto& run) { return static_cast<int>(run.to); });
}

// Adds the runs of the texels of a row that `within` picks out.
template <typename Rows, typename Within>
void AddRow(Rows& rows, std::span<const Pixel> row, Within within) {
    // Each run is made as long as it can be, so a gap parts any two of them, and AllOpaque relies
    // on that. Visible texels with alphas 0, 9, 255, 0, 7 give the runs 1..3 and 4..5.
    for (std::size_t x = 0; x < row.size();) {
        if (!within(row[x].a)) {
            ++x;
            continue;
        }
        const std::size_t from = x;
        while (x < row.size() && within(row[x].a)) ++x;
        rows.runs.push_back({static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(x)});
    }
    // Added even for a row without runs, since Row finds the end of row y in starts[y + 1].
    rows.starts.push_back(static_cast<std::uint32_t>(rows.runs.size()));
}

}  // namespace

std::unique_ptr<const Coverage> Coverage::Of(const Pixel* pixels, Size size) {
    if (!pixels || size.width <= 0 || size.height <= 0) return nullptr;
    const std::span<const Pixel> all(pixels, static_cast<std::size_t>(size.width) * size.height);
    const bool allOpaque = std::ranges::all_of(all, [](const Pixel& pixel) { return pixel.a == kOpaqueAlpha; });
    std::unique_ptr<Coverage> coverage(new Coverage(size, allOpaque));
    // The rows have no starts in this case, so Row must not be called. Within and Classify
    // therefore look at allOpaque_ first.
    if (allOpaque) return coverage;

    for (Rows* rows : {&coverage->visible_, &coverage->opaque_}) {
        rows->starts.reserve(static_cast<std::size_t>(size.height) + 1);
        rows->starts.push_back(0);
    }
    for (int y = 0; y < size.height; ++y) {
        const auto row = all.subspan(static_cast<std::size_t>(y) * size.width, static_cast<std::size_t>(size.width));
        AddRow(coverage->visible_, row, [](std::uint8_t alpha) { return alpha > 0; });
        AddRow(coverage->opaque_, row, [](std::uint8_t alpha) { return alpha == kOpaqueAlpha; });
    }
    coverage->visible_.runs.shrink_to_fit();
    coverage->opaque_.runs.shrink_to_fit();
    return coverage;
}

Coverage::Parts Coverage::Within(TexelBox box) const {
    box = Clamped(box, size_);
    if (box.Empty()) return {};
    if (allOpaque_) return {box, box};
    const std::uint64_t key = Key(box);
    if (const auto known = measured_.find(key); known != measured_.end()) return known->second;
    // Forgetting everything costs only new measuring, as callers hold copies of the answers and
    // not references.
    if (measured_.size() >= kMostRemembered) measured_.clear();
    return measured_.emplace(key, Measure(box)).first->second;
}

Coverage::Kind Coverage::Classify(TexelBox box) const {
    box = Clamped(box, size_);
    if (allOpaque_ && !box.Empty()) return Kind::Opaque;
    // Asked first, so an empty box counts as transparent and not as opaque.
    if (AllTransparent(box)) return Kind::Transparent;
    return AllOpaque(box) ? Kind::Opaque : Kind::Mixed;
}

Coverage::Parts Coverage::Measure(const TexelBox& box) const {
    const TexelBox visible = VisibleBounds(box);
    if (visible.Empty()) return {};
    // The opaque test is made on the visible bounds, so a solid rectangle with a clear margin
    // skips the slower search.
    return {visible, AllOpaque(visible) ? visible : LargestOpaqueRectangle(visible)};
}

bool Coverage::AllOpaque(const TexelBox& box) const {
    if (box.Empty()) return true;
    for (int y = box.y0; y < box.y1; ++y) {
        const std::span<const Run> row = opaque_.Row(y);
        const auto run = FirstEndingAfter(row, box.x0);
        // A single run has to span the box, because two runs always have a gap between them. For x
        // from 2 to 6, the run 0..6 passes, while 0..4 and 5..9 fail at texel 4.
        if (run == row.end() || run->from > box.x0 || run->to < box.x1) return false;
    }
    return true;
}

bool Coverage::AllTransparent(const TexelBox& box) const {
    if (box.Empty()) return true;
    for (int y = box.y0; y < box.y1; ++y) {
        const std::span<const Run> row = visible_.Row(y);
        const auto run = FirstEndingAfter(row, box.x0);
        // The run found ends after the box's left side, so it touches the box exactly when it
        // starts before the right side.
        if (run != row.end() && run->from < box.x1) return false;
    }
    return true;
}

TexelBox Coverage::VisibleBounds(const TexelBox& box) const {
    // Starts inside out, so that the first visible row sets every side. If no row does, it stays
    // empty.
    TexelBox bounds{box.x1, box.y1, box.x0, box.y0};
    for (int y = box.y0; y < box.y1; ++y) {
        const std::span<const Run> row = visible_.Row(y);
        const auto first = FirstEndingAfter(row, box.x0);
        if (first == row.end() || first->from >= box.x1) continue;
        // `end` is the first run that starts beyond the box, and the one before it is the last
        // that reaches in. It exists, since `first` itself starts inside the limit. For x from 3
        // to 10 and runs 1..4, 6..8 and 12..15, the row gives 3..8.
        const auto end = std::ranges::lower_bound(first, row.end(), box.x1, {},
                                                  [](const Run& run) { return static_cast<int>(run.from); });
        bounds.x0 = std::min(bounds.x0, std::max(static_cast<int>(first->from), box.x0));
        bounds.x1 = std::max(bounds.x1, std::min(static_cast<int>(std::prev(end)->to), box.x1));
        bounds.y0 = std::min(bounds.y0, y);
        bounds.y1 = y + 1;
    }
    return bounds.Empty() ? TexelBox{} : bounds;
}

// The largest rectangle under the histogram of each row's runs of opaque texels above it.
TexelBox Coverage::LargestOpaqueRectangle(const TexelBox& box) const {
    const int width = box.x1 - box.x0;
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);  // The last stays 0 and empties the stack.
    // Columns whose heights strictly rise from bottom to top of the stack, each still waiting for
    // a lower column to end its rectangle.
    std::vector<int> rising;
    TexelBox best;
    long bestArea = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        // A run of opaque texels raises its columns by one, and a gap brings them down to nothing.
        int column = 0;
        const std::span<const Run> row = opaque_.Row(y);
        for (auto run = FirstEndingAfter(row, box.x0); run != row.end() && run->from < box.x1; ++run) {
            const int from = std::max(static_cast<int>(run->from), box.x0) - box.x0;
            const int to = std::min(static_cast<int>(run->to), box.x1) - box.x0;
            for (; column < from; ++column) heights[static_cast<std::size_t>(column)] = 0;
            for (; column < to; ++column) ++heights[static_cast<std::size_t>(column)];
        }
        for (; column < width; ++column) heights[static_cast<std::size_t>(column)] = 0;
        // The extra last column is still on the stack from the row before.
        rising.clear();
        for (int i = 0; i <= width; ++i) {
            // Column i is no taller, so the rectangle of the popped height ends here. With heights
            // 2, 3, 1, column 2 pops height 3 for an area of 3 and then height 2, which reaches
            // back to column 0, for an area of 4. The extra column later pops height 1 for an area
            // of 3, so 4 wins.
            while (!rising.empty() && heights[rising.back()] >= heights[i]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                // The column now on top is the nearest lower one to the left, so the rectangle
                // begins just after it.
                const int left = rising.empty() ? 0 : rising.back() + 1;
                // Strictly greater, so the first of equal rectangles is kept, and a box without
                // opaque texels leaves `best` empty.
                if (const long area = static_cast<long>(height) * (i - left); area > bestArea) {
                    bestArea = area;
                    best = {box.x0 + left, y + 1 - height, box.x0 + i, y + 1};
                }
            }
            rising.push_back(i);
        }
    }
    return best;
}

}  // namespace engine
