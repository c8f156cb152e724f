#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/quad_cutter.h"
#include "engine/renderer.h"

namespace engine {

// Sorts a cut draw's pieces into batches, unblended and blended by turns: software GL copies its whole drawing state,
// some 33 KB kept until the frame is drawn, at every switch of the blending, and a map's overlapping sprites taken as
// they come would switch at almost every one.
//
// The pieces are grouped before they are sorted, so that a draw keeps the runs that it had when each group was drawn in
// turn: a group's opaque pieces ahead of its blended ones, in runs of one sort and one filter. Software GL fills some
// rectangles on a faster path that rounds colours the other way, and which ones depends on how each draw is taken
// apart; so the same runs give the same pixels, while the batches save the memory. Only a run whose every quad software
// GL looks at on its own, in whatever draw it comes, is then split: its pieces each wait only for the earlier pieces
// that they overlap, and share draws with others. Any other run is sorted whole and drawn alone (docs/architecture.md
// gives the rules).
class DrawBatches {
public:
    explicit DrawBatches(const PixelMapping& pixels) : area_(pixels.area), guardBand_(pixels.guardBand) {}

    // A piece, in the order in which the draw has it: a quad, or any other triangles.
    void Add(std::span<const Vertex> vertices, bool opaque, bool exact);

    // The runs, in the order in which they are drawn.
    void AppendTo(CutDraw& cut) const;

private:
    struct Bounds {
        float x0 = 0;
        float y0 = 0;
        float x1 = 0;
        float y1 = 0;

        // Pixels are sampled at their centres, so boxes that only touch share none.
        bool Overlaps(const Bounds& other) const {
            return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
        }

        void Include(const Bounds& other);
        bool Finite() const;
    };

    struct Piece {
        Bounds bounds;
        std::size_t first = 0;  // Of its vertices.
        std::size_t count = 0;
        bool opaque = false;
        bool exact = false;
        bool within = false;   // A quad within the surface.
        bool paired = false;   // A quad whose triangles the clipper passes on both or neither, whole.
        bool unseen = false;   // A quad wholly beyond an edge of the surface, which the clipper drops.
        bool leftOut = false;  // Not drawn: unseen, in a run that is split.
    };

    // What is sorted: pieces [first, end) of the grouped ones, a run drawn whole and alone, or a piece that may share a
    // draw.
    struct Unit {
        std::size_t first = 0;
        std::size_t end = 0;
        bool opaque = false;
        bool exact = false;
        bool whole = false;
        int batch = 0;  // Even ones are drawn unblended.
    };

    // The draw's pieces in the order of their groups, and what is sorted of them.
    struct Grouped {
        std::vector<Piece> pieces;
        std::vector<Unit> units;
        std::vector<std::size_t> unitOf;  // Of each piece.
    };

    struct Grid;

    static Bounds BoundsOf(std::span<const Vertex> vertices);
    bool Within(const Bounds& bounds) const;
    bool Beyond(const Bounds& bounds) const;
    bool Paired(std::span<const Vertex> six, const Bounds& bounds) const;

    std::vector<Piece> Group() const;
    static void MakeUnits(Grouped& grouped);
    static std::vector<std::size_t> Sort(Grouped& grouped);
    static int BatchOf(std::size_t index, const Grouped& grouped, const Grid& grid,
                       std::vector<std::size_t>& checkedFor);
    void Emit(const Grouped& grouped, std::span<const std::size_t> order, CutDraw& cut) const;

    Point area_;
    bool guardBand_ = false;
    std::vector<Vertex> vertices_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
