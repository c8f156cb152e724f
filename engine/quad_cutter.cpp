#include "engine/quad_cutter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/coverage.h"
#include "engine/draw_batches.h"

namespace engine {
namespace {

// A linear filter reads the two texels about a sample point, which lies within half a texel of either. The cuts keep
// a little further off, so that rounding in the rasteriser's interpolation cannot bring a texel across them.
constexpr float kFilterReach = 0.5f;
constexpr float kSafety = 1.0f / 64;
constexpr float kBeyond = 1e6f;  // Texels: further than any picture reaches.
// The rasteriser shades blocks of this many pixels square, so a cut that runs through a block costs it twice.
constexpr float kRasterBlock = 4;
// Square pictures larger than this, in pixels along both sides, are cut into cells of kCellSide, as their shapes are
// seldom rectangles.
constexpr float kCellsAbove = 128;
constexpr float kCellSide = 32;
// Two cuts nearer than this, as shares of a side, are one: a sliver between them would cover no pixel.
constexpr float kSameShare = 1e-6f;
// Software GL draws a large unblended rectangle several times faster than a blended one, but spends more on each
// rectangle than that saves on a small one; and a triangle costs about as much to set up as a hundred pixels to
// shade. So an opaque middle, or a run of opaque cells, is drawn unblended from this many pixels on.
constexpr float kLeastOpaqueArea = 96 * 96;
// How far from texel for texel a quad may be and still be drawn as if it were, in texels: a linear filter then moves a
// colour by at most 255 times this, which rounds away.
constexpr float kAlignmentSlack = 1e-3f;
// The corner that two triangles leave out may lie this far from where a parallelogram would have it, in pixels.
constexpr float kParallelogramSlack = 1e-3f;

bool Same(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

// A picture's rectangle on a parallelogram, in one colour: lower left, lower right, upper right and upper left, as
// the two triangles (0, 1, 2) and (0, 2, 3).
struct Quad {
    std::array<Vertex, 4> corners;

    static std::optional<Quad> From(std::span<const Vertex> six) {
        if (!Same(six[3], six[0]) || !Same(six[4], six[2])) return std::nullopt;
        const Quad quad{{six[0], six[1], six[2], six[5]}};
        const auto& [p0, p1, p2, p3] = quad.corners;
        const bool alignedTexels =
            p0.v == p1.v && p2.v == p3.v && p0.u == p3.u && p1.u == p2.u && p0.u != p1.u && p0.v != p3.v;
        const bool oneColour = p1.color == p0.color && p2.color == p0.color && p3.color == p0.color;
        const bool parallelogram = std::abs(p1.x + p3.x - p0.x - p2.x) <= kParallelogramSlack &&
                                   std::abs(p1.y + p3.y - p0.y - p2.y) <= kParallelogramSlack;
        if (!alignedTexels || !oneColour || !parallelogram) return std::nullopt;
        return quad;
    }
};

// Where, from 0 at one side of the quad to 1 at the other, an interval of texel positions lies; empty when outside.
struct Span {
    float from = 0;
    float to = 0;

    bool Empty() const { return to <= from; }
};

Span Sorted(float a, float b) { return a <= b ? Span{a, b} : Span{b, a}; }

Span Clamped(Span span) { return {std::max(span.from, 0.0f), std::min(span.to, 1.0f)}; }

// One side of a quad as the cuts see it: texel positions at its two ends and, where the quad lies square on the
// screen, the framebuffer's positions along the same line.
struct Side {
    float texel0 = 0;
    float texel1 = 0;
    std::optional<Span> pixels;  // From the end at share 0 to that at share 1, so perhaps backwards.

    float ShareOfTexel(float texel) const { return (texel - texel0) / (texel1 - texel0); }
    float ShareOfPixel(float pixel) const { return (pixel - pixels->from) / (pixels->to - pixels->from); }
    float PixelAt(float share) const { return pixels->from + share * (pixels->to - pixels->from); }
    float TexelAt(float share) const { return texel0 + share * (texel1 - texel0); }

    Span OfTexels(float first, float last) const { return Clamped(Sorted(ShareOfTexel(first), ShareOfTexel(last))); }

    // The span widened or narrowed to the edges of the rasteriser's blocks, where the quad is square.
    Span Aligned(Span span, bool outward) const {
        if (!pixels || span.Empty()) return span;
        const Span on = Sorted(PixelAt(span.from), PixelAt(span.to));
        const auto down = [](float pixel) { return std::floor(pixel / kRasterBlock) * kRasterBlock; };
        const auto up = [](float pixel) { return std::ceil(pixel / kRasterBlock) * kRasterBlock; };
        const Span moved = outward ? Span{down(on.from), up(on.to)} : Span{up(on.from), down(on.to)};
        if (moved.Empty()) return {};
        return Clamped(Sorted(ShareOfPixel(moved.from), ShareOfPixel(moved.to)));
    }

    // Whether each pixel's centre falls on a texel's centre, where a linear filter gives the texel as it is.
    bool TexelForPixel() const {
        if (!pixels) return false;
        const float pixelLength = pixels->to - pixels->from;
        const float texelLength = texel1 - texel0;
        if (std::abs(std::abs(pixelLength) - std::abs(texelLength)) > kAlignmentSlack) return false;
        const float offset = texel0 - (pixelLength * texelLength > 0 ? pixels->from : -pixels->from);
        return std::abs(offset - std::round(offset)) <= kAlignmentSlack;
    }

    // The texels that a linear filter may read for a point between two shares.
    std::pair<int, int> TexelsRead(float from, float to) const {
        const Span texels = Sorted(TexelAt(from), TexelAt(to));
        return {static_cast<int>(std::floor(texels.from - kFilterReach)),
                static_cast<int>(std::floor(texels.to - kFilterReach)) + 2};
    }
};

// The cuts along one side: the visible span, with the opaque one inside it when there is one.
struct Cuts {
    std::array<float, 4> at{};
    int count = 0;
    int opaqueCell = -1;  // The cell from at[opaqueCell] to the next cut, if any.

    Cuts(Span visible, Span opaque) {
        at[count++] = visible.from;
        if (!opaque.Empty()) {
            if (opaque.from > visible.from) at[count++] = opaque.from;
            opaqueCell = count - 1;
            if (opaque.to < visible.to) at[count++] = opaque.to;
        }
        at[count++] = visible.to;
    }
};

// Points on the sides are taken from the sides' own corners, so that a straight side stays exactly straight.
Vertex Along(const Vertex& from, const Vertex& to, float share) {
    if (share <= 0) return from;
    if (share >= 1) return to;
    Vertex point = from;
    point.x = from.x + share * (to.x - from.x);
    point.y = from.y + share * (to.y - from.y);
    point.u = from.u + share * (to.u - from.u);
    point.v = from.v + share * (to.v - from.v);
    return point;
}

class Cutter {
public:
    Cutter(const Coverage& coverage, bool mayReplace, const PixelMapping& pixels, CutDraw& cut)
        : coverage_(coverage), mayReplace_(mayReplace), pixels_(pixels), cut_(cut), batches_(pixels) {
        cut_.vertices.clear();
        cut_.runs.clear();
    }

    void Add(std::span<const Vertex> six) {
        exact_ = false;
        const std::optional<Quad> quad = Quad::From(six);
        if (quad) return AddQuad(*quad);
        AddBlended(six);
    }

    void AddUncut(std::span<const Vertex> vertices) {
        exact_ = false;
        AddBlended(vertices);
    }

    void Finish() { batches_.AppendTo(cut_); }

private:
    void AddQuad(const Quad& quad) {
        const auto& [p0, p1, p2, p3] = quad.corners;
        if (p0.color.a <= 0) return;
        const Size size = coverage_.PictureSize();
        Side across{p0.u * static_cast<float>(size.width), p1.u * static_cast<float>(size.width)};
        Side up{p0.v * static_cast<float>(size.height), p3.v * static_cast<float>(size.height)};
        const auto inside = [](const Side& side, int texels) {
            return std::min(side.texel0, side.texel1) >= 0 && std::max(side.texel0, side.texel1) <= texels;
        };
        if (!inside(across, size.width) || !inside(up, size.height)) return AddBlended(ToSix(quad.corners));
        FindPixels(quad, across, up);
        exact_ = across.TexelForPixel() && up.TexelForPixel();

        const auto [readX0, readX1] = across.TexelsRead(0, 1);
        const auto [readY0, readY1] = up.TexelsRead(0, 1);
        const Coverage::Parts parts = coverage_.Within({readX0, readY0, readX1, readY1});
        if (parts.visible.Empty()) return;

        const TexelBox& seen = parts.visible;
        const float reach = kFilterReach + kSafety;
        const auto seenAlong = [&](const Side& side, int first, int last) {
            return side.Aligned(side.OfTexels(static_cast<float>(first) - reach, static_cast<float>(last) + reach),
                                /*outward=*/true);
        };
        const Span seenAcross = seenAlong(across, seen.x0, seen.x1);
        const Span seenUp = seenAlong(up, seen.y0, seen.y1);
        if (seenAcross.Empty() || seenUp.Empty()) return;

        const bool replaces = mayReplace_ && p0.color.a >= 1;
        Span opaqueAcross;
        Span opaqueUp;
        if (const TexelBox& solid = parts.opaque; replaces && !solid.Empty()) {
            // At the picture's edge the filter reads the edge's texels again, so opaque ones stay opaque out there.
            const auto solidAlong = [&](const Side& side, int first, int last, int texels) {
                const float from = first == 0 ? -kBeyond : static_cast<float>(first) + reach;
                const float to = last == texels ? kBeyond : static_cast<float>(last) - reach;
                return side.Aligned(side.OfTexels(from, to), /*outward=*/false);
            };
            opaqueAcross = solidAlong(across, solid.x0, solid.x1, size.width);
            opaqueUp = solidAlong(up, solid.y0, solid.y1, size.height);
            const float area = PixelArea(quad) * (opaqueAcross.to - opaqueAcross.from) * (opaqueUp.to - opaqueUp.from);
            if (opaqueAcross.Empty() || opaqueUp.Empty() || area < kLeastOpaqueArea) opaqueAcross = opaqueUp = {};
        }
        if (across.pixels && Length(across, seenAcross) > kCellsAbove && Length(up, seenUp) > kCellsAbove) {
            return EmitCells(quad, {across, seenAcross, opaqueAcross}, {up, seenUp, opaqueUp}, replaces);
        }
        EmitNine(quad, Cuts(seenAcross, opaqueAcross), Cuts(seenUp, opaqueUp), across.pixels.has_value());
    }

    float PixelArea(const Quad& quad) const {
        const auto& [p0, p1, p2, p3] = quad.corners;
        const float cross = (p1.x - p0.x) * (p3.y - p0.y) - (p1.y - p0.y) * (p3.x - p0.x);
        return std::abs(cross * pixels_.scale.x * pixels_.scale.y);
    }

    static float Length(const Side& side, const Span& span) {
        return std::abs(side.PixelAt(span.to) - side.PixelAt(span.from));
    }

    // Only a quad that lies square on the screen has sides along the framebuffer's rows and columns.
    void FindPixels(const Quad& quad, Side& across, Side& up) const {
        const auto& [p0, p1, p2, p3] = quad.corners;
        const auto onX = [&](float x) { return pixels_.offset.x + pixels_.scale.x * x; };
        const auto onY = [&](float y) { return pixels_.offset.y + pixels_.scale.y * y; };
        if (p0.y == p1.y && p3.y == p2.y && p0.x == p3.x && p1.x == p2.x) {
            across.pixels = Span{onX(p0.x), onX(p1.x)};
            up.pixels = Span{onY(p0.y), onY(p3.y)};
        } else if (p0.x == p1.x && p3.x == p2.x && p0.y == p3.y && p1.y == p2.y) {
            across.pixels = Span{onY(p0.y), onY(p1.y)};
            up.pixels = Span{onX(p0.x), onX(p3.x)};
        }
        if (across.pixels && (across.pixels->from == across.pixels->to || up.pixels->from == up.pixels->to)) {
            across.pixels = up.pixels = std::nullopt;
        }
    }

    // The visible part of a quad cut into its middle, which may be opaque, and the eight cells about it.
    void EmitNine(const Quad& quad, const Cuts& across, const Cuts& up, bool straight) {
        const auto& [p0, p1, p2, p3] = quad.corners;
        std::array<std::array<Vertex, 4>, 4> grid;
        for (int i = 0; i < across.count; ++i) {
            const Vertex lower = Along(p0, p1, across.at[i]);
            const Vertex upper = Along(p3, p2, across.at[i]);
            for (int j = 0; j < up.count; ++j) grid[i][j] = Along(lower, upper, up.at[j]);
        }

        const auto middle = [&](int i, int j) { return i == across.opaqueCell && j == up.opaqueCell && i >= 0; };
        // The middle comes first: the rim around it then needs no care about order.
        for (int i = 0; i + 1 < across.count; ++i) {
            for (int j = 0; j + 1 < up.count; ++j) {
                if (middle(i, j)) AddOpaque(ToSix({grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]}));
            }
        }
        // Where the quad is square, the cells of a row beside one another make one: their sides lie on one line.
        for (int j = 0; j + 1 < up.count; ++j) {
            for (int i = 0; i + 1 < across.count;) {
                int end = i + 1;
                while (straight && end + 1 < across.count && !middle(i, j) && !middle(end, j)) ++end;
                if (!middle(i, j)) AddBlended(ToSix({grid[i][j], grid[end][j], grid[end][j + 1], grid[i][j + 1]}));
                i = end;
            }
        }
    }

    // One side of a large square quad: where it is visible, and where opaque.
    struct CellSide {
        const Side& side;
        Span seen;
        Span opaque;
    };

    // A large square quad: its opaque rectangle at once, and the rest in cells of kCellSide pixels, each left out
    // where it is wholly transparent. Opaque cells, run together, are drawn unblended where they make a large
    // rectangle: software GL draws one of those quickly, but spends on each more than it saves on a small one.
    void EmitCells(const Quad& quad, const CellSide& across, const CellSide& up, bool replaces) {
        CellCuts(across, across_);
        CellCuts(up, up_);
        const std::size_t columns = across_.size() - 1;
        const std::size_t rows = up_.size() - 1;
        const auto within = [](const Span& opaque, float from, float to) {
            return !opaque.Empty() && from >= opaque.from && to <= opaque.to;
        };
        cells_.clear();
        for (std::size_t row = 0; row < rows; ++row) {
            const auto [y0, y1] = up.side.TexelsRead(up_[row], up_[row + 1]);
            const bool solidRow = within(up.opaque, up_[row], up_[row + 1]);
            for (std::size_t column = 0; column < columns; ++column) {
                if (solidRow && within(across.opaque, across_[column], across_[column + 1])) {
                    cells_.push_back(Cell::Middle);
                    continue;
                }
                const auto [x0, x1] = across.side.TexelsRead(across_[column], across_[column + 1]);
                switch (coverage_.Classify({x0, y0, x1, y1})) {
                    case Coverage::Kind::Transparent: cells_.push_back(Cell::Empty); break;
                    case Coverage::Kind::Opaque: cells_.push_back(replaces ? Cell::Solid : Cell::Mixed); break;
                    case Coverage::Kind::Mixed: cells_.push_back(Cell::Mixed); break;
                }
            }
        }

        const auto& [p0, p1, p2, p3] = quad.corners;
        grid_.clear();
        for (const float share : across_) {
            const Vertex lower = Along(p0, p1, share);
            const Vertex upper = Along(p3, p2, share);
            for (const float rise : up_) grid_.push_back(Along(lower, upper, rise));
        }
        const auto at = [&](std::size_t column, std::size_t row) -> const Vertex& {
            return grid_[column * (rows + 1) + row];
        };
        if (!across.opaque.Empty()) {
            const auto index = [](const std::vector<float>& cuts, float share) {
                return static_cast<std::size_t>(std::ranges::find(cuts, share) - cuts.begin());
            };
            const std::size_t left = index(across_, across.opaque.from);
            const std::size_t right = index(across_, across.opaque.to);
            const std::size_t bottom = index(up_, up.opaque.from);
            const std::size_t top = index(up_, up.opaque.to);
            AddOpaque(ToSix({at(left, bottom), at(right, bottom), at(right, top), at(left, top)}));
        }

        // Along a row, neighbours of a kind make one cell, and rows alike make one band: their sides lie on the same
        // lines.
        const auto sameRows = [&](std::size_t a, std::size_t b) {
            return std::equal(cells_.begin() + static_cast<std::ptrdiff_t>(a * columns),
                              cells_.begin() + static_cast<std::ptrdiff_t>((a + 1) * columns),
                              cells_.begin() + static_cast<std::ptrdiff_t>(b * columns));
        };
        for (std::size_t row = 0; row < rows;) {
            std::size_t last = row + 1;
            while (last < rows && sameRows(row, last)) ++last;
            const auto kindOf = [&](std::size_t column) { return cells_[row * columns + column]; };
            for (std::size_t first = 0; first < columns;) {
                std::size_t end = first + 1;
                while (end < columns && kindOf(end) == kindOf(first)) ++end;
                const auto six = ToSix({at(first, row), at(end, row), at(end, last), at(first, last)});
                const float area =
                    Length(across.side, {across_[first], across_[end]}) * Length(up.side, {up_[row], up_[last]});
                if (kindOf(first) == Cell::Solid && area >= kLeastOpaqueArea) {
                    AddOpaque(six);
                } else if (kindOf(first) == Cell::Solid || kindOf(first) == Cell::Mixed) {
                    AddBlended(six);
                }
                first = end;
            }
            row = last;
        }
    }

    // The shares at which the cells of one side begin and end, in increasing order: the visible span's ends, and the
    // pixels between them that are whole multiples of kCellSide, and the opaque span's ends.
    static void CellCuts(const CellSide& cells, std::vector<float>& at) {
        const auto& [side, seen, opaque] = cells;
        at.clear();
        at.push_back(seen.from);
        const Span on = Sorted(side.PixelAt(seen.from), side.PixelAt(seen.to));
        const auto between = [&](float share) { return share > seen.from && share < seen.to; };
        for (float pixel = std::floor(on.from / kCellSide + 1) * kCellSide; pixel < on.to; pixel += kCellSide) {
            const float share = side.ShareOfPixel(pixel);
            const bool nearOpaque = !opaque.Empty() && (std::abs(share - opaque.from) < kSameShare ||
                                                        std::abs(share - opaque.to) < kSameShare);
            if (between(share) && !nearOpaque) at.push_back(share);
        }
        for (const float share : {opaque.from, opaque.to}) {
            if (!opaque.Empty() && between(share)) at.push_back(share);
        }
        std::sort(at.begin() + 1, at.end());
        at.push_back(seen.to);
    }

    static std::array<Vertex, kVerticesPerQuad> ToSix(const std::array<Vertex, 4>& corners) {
        return {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    }

    void AddOpaque(std::span<const Vertex> vertices) { batches_.Add(vertices, /*opaque=*/true, exact_); }
    void AddBlended(std::span<const Vertex> vertices) { batches_.Add(vertices, /*opaque=*/false, exact_); }

    const Coverage& coverage_;
    bool mayReplace_;
    PixelMapping pixels_;
    CutDraw& cut_;
    bool exact_ = false;  // Of the quad being cut.
    DrawBatches batches_;
    std::vector<float> across_;
    std::vector<float> up_;
    std::vector<Vertex> grid_;
    // What a cell of a large quad is: left out, in its opaque rectangle, wholly opaque besides, or neither.
    enum class Cell : std::uint8_t { Empty, Middle, Solid, Mixed };
    std::vector<Cell> cells_;
};

}  // namespace

void CutQuads(const Coverage& coverage, std::span<const Vertex> vertices, bool mayReplace, const PixelMapping& pixels,
              CutDraw& cut) {
    Cutter cutter(coverage, mayReplace, pixels, cut);
    if (vertices.size() % kVerticesPerQuad != 0) {
        cutter.AddUncut(vertices);
    } else {
        for (std::size_t first = 0; first < vertices.size(); first += kVerticesPerQuad) {
            cutter.Add(vertices.subspan(first, kVerticesPerQuad));
        }
    }
    cutter.Finish();
}

}  // namespace engine
