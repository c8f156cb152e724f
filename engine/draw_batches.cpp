#include "engine/draw_batches.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Opaque pieces look back over at most this many blended ones for an overlap before they begin a new group.
constexpr std::size_t kMostLookedBack = 256;
// Pieces are found among those that they may overlap through a grid of cells of about this size, with at most this
// many cells a side.
constexpr float kGridCell = 32;
constexpr int kMostGridCells = 64;
// Software GL takes up to 4096 vertices of a draw at once.
constexpr std::size_t kMostQuadsWithin = 4096 / kVerticesPerQuad;
// A draw of at most this many quads that reaches beyond the surface goes through the clipper in one handful, or in
// handfuls of an even number of triangles.
constexpr std::size_t kMostQuadsClipped = 15;
// Positions this near the surface's edge, in the draw's own units, may land beyond it once software GL has scaled
// them.
constexpr float kEdge = 1.0f / 256;
// In a window, the clipper cuts only what reaches half the surface beyond its edges; this keeps well clear of that.
constexpr float kUncutReach = 0.25f;
// What lies this far beyond, in surfaces, lies wholly outside what the clipper cuts.
constexpr float kFarBeyond = 1;

}  // namespace

// Cells of the grid over all the pieces.
struct DrawBatches::Grid {
    Bounds area;
    int columns = 1;
    int rows = 1;
    float cellWidth = 1;
    float cellHeight = 1;

    // Clamped before it becomes a whole number: a position far beyond the screen, or none at all, is at an edge.
    static int Cell(float at, float from, float size, int count) {
        const float cell = (at - from) / size;
        return cell >= 0 ? static_cast<int>(std::min(cell, static_cast<float>(count - 1))) : 0;
    }

    template <typename Visit>
    void EachCell(const Bounds& bounds, Visit visit) const {
        const int right = Cell(bounds.x1, area.x0, cellWidth, columns);
        const int top = Cell(bounds.y1, area.y0, cellHeight, rows);
        for (int row = Cell(bounds.y0, area.y0, cellHeight, rows); row <= top; ++row) {
            for (int column = Cell(bounds.x0, area.x0, cellWidth, columns); column <= right; ++column) {
                visit(static_cast<std::size_t>(row * columns + column));
            }
        }
    }
};

void DrawBatches::Bounds::Include(const Bounds& other) {
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

DrawBatches::Bounds DrawBatches::BoundsOf(std::span<const Vertex> vertices) {
    Bounds bounds{vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y};
    for (const Vertex& vertex : vertices) bounds.Include({vertex.x, vertex.y, vertex.x, vertex.y});
    return bounds;
}

void DrawBatches::Add(std::span<const Vertex> vertices, bool opaque, bool exact) {
    // Without a surface, or with positions that are not numbers, its run is drawn as it came.
    const auto finite = [](const Vertex& vertex) { return std::isfinite(vertex.x) && std::isfinite(vertex.y); };
    const bool quad =
        vertices.size() == kVerticesPerQuad && area_.x > 0 && area_.y > 0 && std::ranges::all_of(vertices, finite);
    const Bounds bounds = BoundsOf(vertices);
    pieces_.push_back({.bounds = bounds,
                       .first = vertices_.size(),
                       .count = vertices.size(),
                       .opaque = opaque,
                       .exact = exact,
                       .within = quad && Within(bounds),
                       .paired = quad && Paired(vertices, bounds),
                       .unseen = quad && Beyond(bounds)});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawBatches::AppendTo(CutDraw& cut) {
    Group();
    MakeUnits();
    Sort();
    Emit(cut);
}

bool DrawBatches::Within(const Bounds& bounds) const {
    return bounds.x0 > kEdge && bounds.x1 < area_.x - kEdge && bounds.y0 > kEdge && bounds.y1 < area_.y - kEdge;
}

bool DrawBatches::Beyond(const Bounds& bounds) const {
    return bounds.x1 < -kEdge || bounds.x0 > area_.x + kEdge || bounds.y1 < -kEdge || bounds.y0 > area_.y + kEdge;
}

// Within the surface, or a rectangle whose two triangles each span it from corner to corner, so that they lie beyond
// an edge both or neither, and that the clipper leaves uncut or drops.
bool DrawBatches::Paired(std::span<const Vertex> six, const Bounds& bounds) const {
    if (Within(bounds)) return true;
    const auto atCorner = [&](const Vertex& vertex) {
        return (vertex.x == bounds.x0 || vertex.x == bounds.x1) && (vertex.y == bounds.y0 || vertex.y == bounds.y1);
    };
    const auto opposite = [](const Vertex& a, const Vertex& b) { return a.x != b.x && a.y != b.y; };
    const auto spans = [&](std::span<const Vertex> three) {
        return opposite(three[0], three[1]) || opposite(three[0], three[2]) || opposite(three[1], three[2]);
    };
    if (!std::ranges::all_of(six, atCorner) || !spans(six.first(3)) || !spans(six.last(3))) return false;
    // Both within a reach beyond the surface on every side, or both beyond a reach on one side.
    const auto inside = [&](float reach) {
        return bounds.x0 > -reach * area_.x && bounds.x1 < (1 + reach) * area_.x && bounds.y0 > -reach * area_.y &&
               bounds.y1 < (1 + reach) * area_.y;
    };
    const auto outside = [&](float reach) {
        return bounds.x1 < -reach * area_.x || bounds.x0 > (1 + reach) * area_.x || bounds.y1 < -reach * area_.y ||
               bounds.y0 > (1 + reach) * area_.y;
    };
    return (guardBand_ && inside(kUncutReach)) || outside(kFarBeyond);
}

// Into grouped_, in the order in which the groups are drawn.
void DrawBatches::Group() {
    grouped_.clear();
    groupOpaque_.clear();
    groupBlended_.clear();
    Bounds allBlended;
    for (const Piece& piece : pieces_) {
        if (!piece.opaque) {
            if (groupBlended_.empty()) allBlended = piece.bounds;
            allBlended.Include(piece.bounds);
            groupBlended_.push_back(piece);
            continue;
        }
        const auto overlaps = [&](const Piece& earlier) { return piece.bounds.Overlaps(earlier.bounds); };
        if (!groupBlended_.empty() && piece.bounds.Overlaps(allBlended) &&
            (groupBlended_.size() > kMostLookedBack || std::ranges::any_of(groupBlended_, overlaps))) {
            EndGroup();
        }
        groupOpaque_.push_back(piece);
    }
    EndGroup();
}

void DrawBatches::EndGroup() {
    grouped_.insert(grouped_.end(), groupOpaque_.begin(), groupOpaque_.end());
    grouped_.insert(grouped_.end(), groupBlended_.begin(), groupBlended_.end());
    groupOpaque_.clear();
    groupBlended_.clear();
}

// Each run whole, or each of its pieces, where every quad of it is looked at in any draw.
void DrawBatches::MakeUnits() {
    units_.clear();
    unitOf_.resize(grouped_.size());
    for (std::size_t first = 0; first < grouped_.size();) {
        const Piece& head = grouped_[first];
        std::size_t end = first;
        bool within = true;
        bool paired = true;
        for (; end < grouped_.size() && grouped_[end].opaque == head.opaque && grouped_[end].exact == head.exact;
             ++end) {
            within = within && grouped_[end].within;
            paired = paired && grouped_[end].paired;
        }
        const std::size_t pieces = end - first;  // Quads, where they may be shared.
        const bool whole = !(within && pieces <= kMostQuadsWithin) && !(paired && pieces <= kMostQuadsClipped);
        const std::size_t step = whole ? pieces : 1;
        for (std::size_t at = first; at < end; at += step) {
            grouped_[at].left = !whole && grouped_[at].paired && grouped_[at].unseen;
            if (grouped_[at].left) continue;
            for (std::size_t piece = at; piece < at + step; ++piece) unitOf_[piece] = units_.size();
            units_.push_back(
                {.first = at, .end = at + step, .opaque = head.opaque, .exact = head.exact, .whole = whole});
        }
        first = end;
    }
}

void DrawBatches::Sort() {
    order_.clear();
    for (std::size_t index = 0; index < units_.size(); ++index) order_.push_back(index);
    // Most draws are of one sort only, and keep their order.
    const auto sameSort = [&](const Unit& unit) { return unit.opaque == units_.front().opaque; };
    if (std::ranges::all_of(units_, sameSort)) return;

    const Grid grid = MakeGrid();
    ListPiecesByCell(grid);
    checkedFor_.assign(grouped_.size(), grouped_.size());
    for (std::size_t index = 0; index < units_.size(); ++index) units_[index].batch = BatchOf(index, grid);
    std::ranges::stable_sort(order_, {}, [&](std::size_t index) { return units_[index].batch; });
}

// The first batch of the unit's sort that may come after everything earlier that it overlaps.
int DrawBatches::BatchOf(std::size_t index, const Grid& grid) {
    const Unit& unit = units_[index];
    int batch = 0;
    for (std::size_t at = unit.first; at < unit.end; ++at) {
        const Bounds& bounds = grouped_[at].bounds;
        grid.EachCell(bounds, [&](std::size_t cell) {
            for (std::size_t listed = cellStarts_[cell]; listed < cellStarts_[cell + 1]; ++listed) {
                const std::size_t earlier = cellPieces_[listed];
                if (earlier >= unit.first) break;  // Each cell lists its pieces in order.
                if (std::exchange(checkedFor_[earlier], at) == at) continue;
                if (!grouped_[earlier].bounds.Overlaps(bounds)) continue;
                const Unit& other = units_[unitOf_[earlier]];
                batch = std::max(batch, other.batch + (other.opaque == unit.opaque ? 0 : 1));
            }
        });
    }
    const int parity = unit.opaque ? 0 : 1;  // Even batches are drawn unblended.
    return batch % 2 == parity ? batch : batch + 1;
}

DrawBatches::Grid DrawBatches::MakeGrid() const {
    Grid grid{.area = grouped_.front().bounds};
    for (const Piece& piece : grouped_) grid.area.Include(piece.bounds);
    // Compared before it becomes a whole number: a draw may reach infinitely far, or be no number at all.
    const auto cells = [](float length) {
        const float count = std::ceil(length / kGridCell);
        if (count >= static_cast<float>(kMostGridCells)) return kMostGridCells;
        return count >= 1 ? static_cast<int>(count) : 1;
    };
    grid.columns = cells(grid.area.x1 - grid.area.x0);
    grid.rows = cells(grid.area.y1 - grid.area.y0);
    grid.cellWidth = std::max((grid.area.x1 - grid.area.x0) / static_cast<float>(grid.columns), 1.0f);
    grid.cellHeight = std::max((grid.area.y1 - grid.area.y0) / static_cast<float>(grid.rows), 1.0f);
    return grid;
}

// Counted first, then filled in, so that each cell's list stays in the pieces' order.
void DrawBatches::ListPiecesByCell(const Grid& grid) {
    cellStarts_.assign(static_cast<std::size_t>(grid.columns * grid.rows) + 1, 0);
    for (const Piece& piece : grouped_) {
        if (!piece.left) grid.EachCell(piece.bounds, [&](std::size_t cell) { ++cellStarts_[cell + 1]; });
    }
    for (std::size_t cell = 1; cell < cellStarts_.size(); ++cell) cellStarts_[cell] += cellStarts_[cell - 1];
    cellPieces_.resize(cellStarts_.back());
    fill_ = cellStarts_;
    for (std::size_t at = 0; at < grouped_.size(); ++at) {
        if (grouped_[at].left) continue;
        grid.EachCell(grouped_[at].bounds, [&](std::size_t cell) { cellPieces_[fill_[cell]++] = at; });
    }
}

// A unit drawn whole goes alone; the others share a run while they are of one sort and one filter, up to a number of
// quads that is smaller once the run reaches beyond the surface.
void DrawBatches::Emit(CutDraw& cut) const {
    bool open = false;     // Whether more pieces may join the last run.
    bool clipped = false;  // Whether the last run is shared, and holds a piece not within the surface.
    for (const std::size_t index : order_) {
        const Unit& unit = units_[index];
        const bool reaches = !unit.whole && !grouped_[unit.first].within;
        const std::size_t most = (clipped || reaches ? kMostQuadsClipped : kMostQuadsWithin) * kVerticesPerQuad;
        const CutDraw::Run* last = cut.runs.empty() ? nullptr : &cut.runs.back();
        const bool joins = open && !unit.whole && last->opaque == unit.opaque && last->exact == unit.exact &&
                           last->count + kVerticesPerQuad <= most;
        if (!joins) {
            cut.runs.push_back({.first = cut.vertices.size(), .opaque = unit.opaque, .exact = unit.exact});
            clipped = false;
        }
        open = !unit.whole;
        clipped = clipped || reaches;
        for (std::size_t at = unit.first; at < unit.end; ++at) {
            const Piece& piece = grouped_[at];
            const auto from = vertices_.begin() + static_cast<std::ptrdiff_t>(piece.first);
            cut.vertices.insert(cut.vertices.end(), from, from + static_cast<std::ptrdiff_t>(piece.count));
            cut.runs.back().count += piece.count;
        }
    }
}

}  // namespace engine
