#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/renderer.h"

namespace engine {

class Coverage;

constexpr std::size_t kVerticesPerQuad = 6;  // Two triangles.

// A draw's triangles, cut so that a software rasteriser fills, reads and mixes only the pixels that can change: the
// wholly transparent margins of each picture are left out, and its wholly opaque inside, under an opaque colour, is
// drawn without blending. Each pixel gets the colour that the uncut draw would have given it, but that a cut quad's
// pieces sample a hair away from where the whole quad would, which the linear filter may round a step the other way.
struct CutDraw {
    struct Run {
        std::size_t first = 0;
        std::size_t count = 0;
        bool opaque = false;  // Drawn without blending.
        bool exact = false;   // Texel for texel, so that the nearest texel is what a linear filter would give.
    };

    std::vector<Vertex> vertices;
    std::vector<Run> runs;  // In the order in which they are drawn.
};

// Where positions land in the framebuffer: the rasteriser works in blocks of pixels, and cuts that follow their edges
// cost no pixel twice.
struct PixelMapping {
    Point scale{1, 1};
    Point offset;
    // The surface's size in the draw's own units. Software GL takes a draw that reaches beyond it apart in its own way;
    // without a size, every run is drawn as it came.
    Point area;
    // Whether software GL leaves uncut a triangle that reaches a little beyond the surface, as it does in a window; in
    // a texture it cuts each at the surface's edges.
    bool guardBand = false;
};

// Cuts the quads of `vertices`, which is drawn from the picture that `coverage` describes; any other triangles pass
// as they are. Opaque runs are made only when `mayReplace`: when the blend turns an opaque texel into the texel
// itself. Runs may change the order of draws that cover no pixel in common, and leave out pieces wholly beyond the
// surface that software GL would drop.
void CutQuads(const Coverage& coverage, std::span<const Vertex> vertices, bool mayReplace, const PixelMapping& pixels,
              CutDraw& cut);

}  // namespace engine
