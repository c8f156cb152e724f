#include "engine/coverage.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr int kBitsPerWord = 64;
constexpr std::uint8_t kOpaqueAlpha = 255;
constexpr std::size_t kMostRemembered = 4096;  // Text that changes every frame must not make the memory grow.

// Bits [from, to) of a word, with 0 <= from < to <= 64.
std::uint64_t Mask(int from, int to) {
    const std::uint64_t upTo = to == kBitsPerWord ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

// Calls `visit(word, mask, firstTexelOfWord)` for the words of a row that hold texels [x0, x1).
template <typename Visit>
bool EachWord(const std::uint64_t* row, int x0, int x1, Visit visit) {
    for (int word = x0 / kBitsPerWord; word * kBitsPerWord < x1; ++word) {
        const int first = word * kBitsPerWord;
        const int from = std::max(x0 - first, 0);
        const int to = std::min(x1 - first, kBitsPerWord);
        if (!visit(row[word], Mask(from, to), first)) return false;
    }
    return true;
}

TexelBox Clamped(TexelBox box, Size size) {
    box.x0 = std::clamp(box.x0, 0, size.width);
    box.x1 = std::clamp(box.x1, box.x0, size.width);
    box.y0 = std::clamp(box.y0, 0, size.height);
    box.y1 = std::clamp(box.y1, box.y0, size.height);
    return box;
}

std::uint64_t Key(const TexelBox& box) {
    constexpr int kBitsPerSide = 16;  // Pictures are at most 4096 texels a side.
    const auto side = [](int value) { return static_cast<std::uint64_t>(value); };
    return side(box.x0) | side(box.y0) << kBitsPerSide | side(box.x1) << 2 * kBitsPerSide |
           side(box.y1) << 3 * kBitsPerSide;
}

}  // namespace

std::unique_ptr<const Coverage> Coverage::Of(const Pixel* pixels, Size size) {
    if (!pixels || size.width <= 0 || size.height <= 0) return nullptr;
    const std::span<const Pixel> all(pixels, static_cast<std::size_t>(size.width) * size.height);
    const bool allOpaque = std::ranges::all_of(all, [](const Pixel& pixel) { return pixel.a == kOpaqueAlpha; });
    std::unique_ptr<Coverage> coverage(new Coverage(size, allOpaque));
    if (allOpaque) return coverage;

    coverage->wordsPerRow_ = (size.width + kBitsPerWord - 1) / kBitsPerWord;
    const auto words = static_cast<std::size_t>(coverage->wordsPerRow_) * size.height;
    coverage->visibleBits_.assign(words, 0);
    coverage->opaqueBits_.assign(words, 0);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint8_t alpha = all[static_cast<std::size_t>(y) * size.width + x].a;
            const auto word = static_cast<std::size_t>(y * coverage->wordsPerRow_ + x / kBitsPerWord);
            const std::uint64_t bit = std::uint64_t{1} << (x % kBitsPerWord);
            if (alpha > 0) coverage->visibleBits_[word] |= bit;
            if (alpha == kOpaqueAlpha) coverage->opaqueBits_[word] |= bit;
        }
    }
    return coverage;
}

Coverage::Parts Coverage::Within(TexelBox box) const {
    box = Clamped(box, size_);
    if (box.Empty()) return {};
    if (allOpaque_) return {box, box};
    const std::uint64_t key = Key(box);
    if (const auto known = measured_.find(key); known != measured_.end()) return known->second;
    if (measured_.size() >= kMostRemembered) measured_.clear();
    return measured_.emplace(key, Measure(box)).first->second;
}

Coverage::Kind Coverage::Classify(TexelBox box) const {
    box = Clamped(box, size_);
    if (allOpaque_ && !box.Empty()) return Kind::Opaque;
    if (AllTransparent(box)) return Kind::Transparent;
    return AllOpaque(box) ? Kind::Opaque : Kind::Mixed;
}

Coverage::Parts Coverage::Measure(const TexelBox& box) const {
    const TexelBox visible = VisibleBounds(box);
    if (visible.Empty()) return {};
    return {visible, AllOpaque(visible) ? visible : LargestOpaqueRectangle(visible)};
}

bool Coverage::AllOpaque(const TexelBox& box) const {
    for (int y = box.y0; y < box.y1; ++y) {
        const std::uint64_t* row = &opaqueBits_[static_cast<std::size_t>(y * wordsPerRow_)];
        const bool full = EachWord(row, box.x0, box.x1,
                                   [](std::uint64_t word, std::uint64_t mask, int) { return (word & mask) == mask; });
        if (!full) return false;
    }
    return true;
}

bool Coverage::AllTransparent(const TexelBox& box) const {
    for (int y = box.y0; y < box.y1; ++y) {
        const std::uint64_t* row = &visibleBits_[static_cast<std::size_t>(y * wordsPerRow_)];
        const bool clear = EachWord(row, box.x0, box.x1,
                                    [](std::uint64_t word, std::uint64_t mask, int) { return (word & mask) == 0; });
        if (!clear) return false;
    }
    return true;
}

TexelBox Coverage::VisibleBounds(const TexelBox& box) const {
    TexelBox bounds{box.x1, box.y1, box.x0, box.y0};
    for (int y = box.y0; y < box.y1; ++y) {
        const std::uint64_t* row = &visibleBits_[static_cast<std::size_t>(y * wordsPerRow_)];
        EachWord(row, box.x0, box.x1, [&](std::uint64_t word, std::uint64_t mask, int first) {
            if (const std::uint64_t bits = word & mask) {
                bounds.x0 = std::min(bounds.x0, first + std::countr_zero(bits));
                bounds.x1 = std::max(bounds.x1, first + kBitsPerWord - std::countl_zero(bits));
                bounds.y0 = std::min(bounds.y0, y);
                bounds.y1 = y + 1;
            }
            return true;
        });
    }
    return bounds.Empty() ? TexelBox{} : bounds;
}

// The largest rectangle under the histogram of each row's runs of opaque texels above it.
TexelBox Coverage::LargestOpaqueRectangle(const TexelBox& box) const {
    const int width = box.x1 - box.x0;
    std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);  // The last stays 0 and empties the stack.
    std::vector<int> rising;
    TexelBox best;
    long bestArea = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int i = 0; i < width; ++i) {
            heights[static_cast<std::size_t>(i)] = Bit(opaqueBits_, box.x0 + i, y) ? heights[i] + 1 : 0;
        }
        rising.clear();
        for (int i = 0; i <= width; ++i) {
            while (!rising.empty() && heights[rising.back()] >= heights[i]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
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
