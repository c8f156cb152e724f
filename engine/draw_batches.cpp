#include "engine/draw_batches.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

bool Finite(const Vertex& vertex) { return std::isfinite(vertex.x) && std::isfinite(vertex.y); }

}  // namespace

// Cells of the grid over the pieces of known place, each with a list of the pieces that reach into it, but those left
// out. A piece of no known place reaches into every cell.
struct DrawBatches::Grid {
    Bounds area;
    int columns = 1;
    int rows = 1;
    float cellWidth = 1;
    float cellHeight = 1;
    std::vector<std::size_t> starts;  // Of each cell's list, and the end of the last.
    std::vector<std::size_t> listed;  // Indices of pieces, cell by cell.

    static Grid Over(std::span<const Piece> pieces);
    void List(std::span<const Piece> pieces);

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

bool DrawBatches::Bounds::Finite() const {
    return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
}

// A piece with a position that is no number, or infinitely far, might cover any pixel, so it is taken to cover them
// all: what comes after it keeps its order with it.
DrawBatches::Bounds DrawBatches::BoundsOf(std::span<const Vertex> vertices) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    if (!std::ranges::all_of(vertices, Finite)) return {-kFar, -kFar, kFar, kFar};
    Bounds bounds{vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y};
    for (const Vertex& vertex : vertices) bounds.Include({vertex.x, vertex.y, vertex.x, vertex.y});
    return bounds;
}

void DrawBatches::Add(std::span<const Vertex> vertices, bool opaque, bool exact) {
    // Only a quad of finite positions on a surface of known size may leave its run to share a draw: a run that holds
    // any other piece is sorted whole and drawn alone.
    const bool quad =
        vertices.size() == kVerticesPerQuad && area_.x > 0 && area_.y > 0 && std::ranges::all_of(vertices, Finite);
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

void DrawBatches::AppendTo(CutDraw& cut) const {
    Grouped grouped{.pieces = Group()};
    MakeUnits(grouped);
    const std::vector<std::size_t> order = Sort(grouped);
    Emit(grouped, order, cut);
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

// In the order in which the groups are drawn.
std::vector<DrawBatches::Piece> DrawBatches::Group() const {
    std::vector<Piece> grouped;
    grouped.reserve(pieces_.size());
    std::vector<Piece> opaque;
    std::vector<Piece> blended;
    const auto endGroup = [&] {
        grouped.insert(grouped.end(), opaque.begin(), opaque.end());
        grouped.insert(grouped.end(), blended.begin(), blended.end());
        opaque.clear();
        blended.clear();
    };
    Bounds allBlended;
    for (const Piece& piece : pieces_) {
        if (!piece.opaque) {
            if (blended.empty()) allBlended = piece.bounds;
            allBlended.Include(piece.bounds);
            blended.push_back(piece);
            continue;
        }
        const auto overlaps = [&](const Piece& earlier) { return piece.bounds.Overlaps(earlier.bounds); };
        if (!blended.empty() && piece.bounds.Overlaps(allBlended) &&
            (blended.size() > kMostLookedBack || std::ranges::any_of(blended, overlaps))) {
            endGroup();
        }
        opaque.push_back(piece);
    }
    endGroup();
    return grouped;
}

// Each run whole, or each of its pieces, where every quad of it is looked at in any draw.
void DrawBatches::MakeUnits(Grouped& grouped) {
    std::vector<Piece>& pieces = grouped.pieces;
    grouped.unitOf.resize(pieces.size());
    for (std::size_t first = 0; first < pieces.size();) {
        const Piece& head = pieces[first];
        std::size_t end = first;
        bool within = true;
        bool paired = true;
        for (; end < pieces.size() && pieces[end].opaque == head.opaque && pieces[end].exact == head.exact; ++end) {
            within = within && pieces[end].within;
            paired = paired && pieces[end].paired;
        }
        const std::size_t count = end - first;  // Quads, where they may be shared.
        const bool whole = !(within && count <= kMostQuadsWithin) && !(paired && count <= kMostQuadsClipped);
        const std::size_t step = whole ? count : 1;
        for (std::size_t at = first; at < end; at += step) {
            pieces[at].leftOut = !whole && pieces[at].paired && pieces[at].unseen;
            if (pieces[at].leftOut) continue;
            for (std::size_t piece = at; piece < at + step; ++piece) grouped.unitOf[piece] = grouped.units.size();
            grouped.units.push_back(
                {.first = at, .end = at + step, .opaque = head.opaque, .exact = head.exact, .whole = whole});
        }
        first = end;
    }
}

// The order in which the units are drawn.
std::vector<std::size_t> DrawBatches::Sort(Grouped& grouped) {
    std::vector<Unit>& units = grouped.units;
    std::vector<std::size_t> order(units.size());
    for (std::size_t index = 0; index < units.size(); ++index) order[index] = index;
    // Most draws are of one sort only, and keep their order.
    const auto sameSort = [&](const Unit& unit) { return unit.opaque == units.front().opaque; };
    if (std::ranges::all_of(units, sameSort)) return order;

    const Grid grid = Grid::Over(grouped.pieces);
    // The piece for which each was last looked at.
    std::vector<std::size_t> checkedFor(grouped.pieces.size(), grouped.pieces.size());
    for (std::size_t index = 0; index < units.size(); ++index) {
        units[index].batch = BatchOf(index, grouped, grid, checkedFor);
    }
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return units[index].batch; });
    return order;
}

// The first batch of the unit's sort that may come after everything earlier that it overlaps.
int DrawBatches::BatchOf(std::size_t index, const Grouped& grouped, const Grid& grid,
                         std::vector<std::size_t>& checkedFor) {
    const Unit& unit = grouped.units[index];
    int batch = 0;
    for (std::size_t at = unit.first; at < unit.end; ++at) {
        const Bounds& bounds = grouped.pieces[at].bounds;
        grid.EachCell(bounds, [&](std::size_t cell) {
            for (std::size_t listed = grid.starts[cell]; listed < grid.starts[cell + 1]; ++listed) {
                const std::size_t earlier = grid.listed[listed];
                if (earlier >= unit.first) break;  // Each cell lists its pieces in order.
                if (std::exchange(checkedFor[earlier], at) == at) continue;
                if (!grouped.pieces[earlier].bounds.Overlaps(bounds)) continue;
                const Unit& other = grouped.units[grouped.unitOf[earlier]];
                batch = std::max(batch, other.batch + (other.opaque == unit.opaque ? 0 : 1));
            }
        });
    }
    const int parity = unit.opaque ? 0 : 1;  // Even batches are drawn unblended.
    return batch % 2 == parity ? batch : batch + 1;
}

DrawBatches::Grid DrawBatches::Grid::Over(std::span<const Piece> pieces) {
    // Sized by the pieces of known place: one of no known place would put every piece in one cell, and the sort would
    // then take the square of their count.
    Grid grid;
    bool placed = false;
    for (const Piece& piece : pieces) {
        if (!piece.bounds.Finite()) continue;
        if (!std::exchange(placed, true)) grid.area = piece.bounds;
        grid.area.Include(piece.bounds);
    }
    if (!placed) grid.area = {0, 0, 1, 1};
    // Compared before it becomes a whole number: positions far apart may be an infinite length apart.
    const auto cells = [](float length) {
        const float count = std::ceil(length / kGridCell);
        if (count >= static_cast<float>(kMostGridCells)) return kMostGridCells;
        return count >= 1 ? static_cast<int>(count) : 1;
    };
    grid.columns = cells(grid.area.x1 - grid.area.x0);
    grid.rows = cells(grid.area.y1 - grid.area.y0);
    grid.cellWidth = std::max((grid.area.x1 - grid.area.x0) / static_cast<float>(grid.columns), 1.0f);
    grid.cellHeight = std::max((grid.area.y1 - grid.area.y0) / static_cast<float>(grid.rows), 1.0f);
    grid.List(pieces);
    return grid;
}

// Counted first, then filled in, so that each cell's list stays in the pieces' order.
void DrawBatches::Grid::List(std::span<const Piece> pieces) {
    starts.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    for (const Piece& piece : pieces) {
        if (!piece.leftOut) EachCell(piece.bounds, [&](std::size_t cell) { ++starts[cell + 1]; });
    }
    for (std::size_t cell = 1; cell < starts.size(); ++cell) starts[cell] += starts[cell - 1];
    listed.resize(starts.back());
    std::vector<std::size_t> next = starts;  // Where each cell's next piece goes.
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        if (pieces[at].leftOut) continue;
        EachCell(pieces[at].bounds, [&](std::size_t cell) { listed[next[cell]++] = at; });
    }
}

// A unit drawn whole goes alone; the others share a run while they are of one sort and one filter, up to a number of
// quads that is smaller once the run reaches beyond the surface.
void DrawBatches::Emit(const Grouped& grouped, std::span<const std::size_t> order, CutDraw& cut) const {
    bool open = false;     // Whether more pieces may join the last run.
    bool clipped = false;  // Whether the last run is shared, and holds a piece not within the surface.
    for (const std::size_t index : order) {
        const Unit& unit = grouped.units[index];
        const bool reaches = !unit.whole && !grouped.pieces[unit.first].within;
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
            const Piece& piece = grouped.pieces[at];
            const auto from = vertices_.begin() + static_cast<std::ptrdiff_t>(piece.first);
            cut.vertices.insert(cut.vertices.end(), from, from + static_cast<std::ptrdiff_t>(piece.count));
            cut.runs.back().count += piece.count;
        }
    }
}

}  // namespace engine
