#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/quad_cutter.h"
#include "engine/renderer.h"

namespace engine {

// Sorts a cut draw's pieces into batches, unblended and blended by turns: software GL copies its whole drawing state,
// some 33 KB kept until the frame is drawn, at every switch of the blending, and a map's overlapping sprites taken as
// they come would switch at almost every one. The pieces are first grouped as they come (a group's opaque pieces
// ahead of its blended ones) into runs of one sort and one filter, and what is sorted waits only for the earlier
// things that it overlaps. Software GL finds the rectangles that it fills on a faster path, which rounds some colours
// the other way, by how it takes each draw apart; so a run is split and shared only where each of its quads is looked
// at in any company, and any other run is drawn whole and alone, as it came (docs/architecture.md gives the rules).
class DrawBatches {
public:
    explicit DrawBatches(const PixelMapping& pixels) : area_(pixels.area), guardBand_(pixels.guardBand) {}

    // A piece, in the order in which the draw has it: a quad, or any other triangles.
    void Add(std::span<const Vertex> vertices, bool opaque, bool exact);

    // The runs, in the order in which they are drawn.
    void AppendTo(CutDraw& cut);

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
    };

    struct Piece {
        Bounds bounds;
        std::size_t first = 0;  // Of its vertices.
        std::size_t count = 0;
        bool opaque = false;
        bool exact = false;
        bool within = false;  // A quad within the surface.
        bool paired = false;  // A quad whose triangles the clipper passes on both or neither, whole.
        bool unseen = false;  // A quad wholly beyond an edge of the surface, which the clipper drops.
        bool left = false;    // Out of the draw, as unseen and not in a run drawn whole.
    };

    // What is sorted: grouped_[first, end), a run drawn whole and alone, or a piece that may share a draw.
    struct Unit {
        std::size_t first = 0;
        std::size_t end = 0;
        bool opaque = false;
        bool exact = false;
        bool whole = false;
        int batch = 0;  // Even ones are drawn unblended.
    };

    struct Grid;

    static Bounds BoundsOf(std::span<const Vertex> vertices);
    bool Within(const Bounds& bounds) const;
    bool Beyond(const Bounds& bounds) const;
    bool Paired(std::span<const Vertex> six, const Bounds& bounds) const;

    void Group();
    void EndGroup();
    void MakeUnits();
    void Sort();
    int BatchOf(std::size_t index, const Grid& grid);
    Grid MakeGrid() const;
    void ListPiecesByCell(const Grid& grid);
    void Emit(CutDraw& cut) const;

    Point area_;
    bool guardBand_ = false;
    std::vector<Vertex> vertices_;
    std::vector<Piece> pieces_;
    std::vector<Piece> groupOpaque_;
    std::vector<Piece> groupBlended_;
    std::vector<Piece> grouped_;
    std::vector<Unit> units_;
    std::vector<std::size_t> unitOf_;  // Of each grouped piece.
    std::vector<std::size_t> order_;   // Of the units.
    std::vector<std::size_t> cellStarts_;
    std::vector<std::size_t> cellPieces_;
    std::vector<std::size_t> fill_;
    std::vector<std::size_t> checkedFor_;  // The piece for which each was last looked at.
};

}  // namespace engine
