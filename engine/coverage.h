#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/picture.h"

namespace engine {

// Texels [x0, x1) by [y0, y1), counted from the top left of a picture.
struct TexelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool operator==(const TexelBox&) const = default;
};

// Which texels of a picture are wholly transparent and which wholly opaque. Most of a picture's pixels on screen are
// one or the other, and neither needs the read and mix of what lies under it: a transparent texel leaves the screen
// as it was, and an opaque one under an opaque colour simply replaces it.
class Coverage {
public:
    struct Parts {
        TexelBox visible;  // The bounds of the texels that are not wholly transparent; empty when there are none.
        TexelBox opaque;   // A large rectangle of wholly opaque texels inside them, as large as any; may be empty.

        bool operator==(const Parts&) const = default;
    };

    enum class Kind : std::uint8_t { Transparent, Opaque, Mixed };

    // Null for a picture with no pixels.
    static std::unique_ptr<const Coverage> Of(const Pixel* pixels, Size size);

    Size PictureSize() const { return size_; }

    // Of the texels in `box`, which is clamped to the picture. Answers for a box once and then remembers, as a piece
    // is drawn from the same texels frame after frame.
    Parts Within(TexelBox box) const;

    // Whether the texels in `box` are all transparent, all opaque or neither.
    Kind Classify(TexelBox box) const;

private:
    // Texels [from, to) of a row.
    struct Run {
        std::uint16_t from = 0;
        std::uint16_t to = 0;
    };

    // The runs of one sort of texel, row by row: a picture's runs take a small part of the memory of a bit a texel.
    struct Rows {
        std::vector<std::uint32_t> starts;  // Of each row's runs, and then of the runs' end.
        std::vector<Run> runs;

        std::span<const Run> Row(int y) const {
            const auto row = static_cast<std::size_t>(y);
            return std::span(runs).subspan(starts[row], starts[row + 1] - starts[row]);
        }
    };

    Coverage(Size size, bool allOpaque) : size_(size), allOpaque_(allOpaque) {}

    bool AllOpaque(const TexelBox& box) const;
    bool AllTransparent(const TexelBox& box) const;
    TexelBox VisibleBounds(const TexelBox& box) const;
    TexelBox LargestOpaqueRectangle(const TexelBox& box) const;
    Parts Measure(const TexelBox& box) const;

    Size size_;
    bool allOpaque_;  // Then the rows are left empty: a photograph would spend memory to say nothing.
    Rows visible_;    // Of texels whose alpha is above 0.
    Rows opaque_;     // Of texels whose alpha is 255.
    mutable std::unordered_map<std::uint64_t, Parts> measured_;
};

}  // namespace engine
