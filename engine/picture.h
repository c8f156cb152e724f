#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Downloaded bytes reach the decoder, so no picture may be wider or taller than this.
constexpr int kMaxPictureSide = 4096;

// Straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, top row first.
struct Picture {
    Size size;
    std::vector<Pixel> pixels;

    static Picture Filled(Size size, Pixel pixel);

    Pixel& At(int x, int y) { return pixels[y * size.width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.width + x]; }
};

bool IsValidPictureSize(Size size);

// Both take the bytes of a PNG or JPEG file, and give nothing for any other or for an oversized picture.
std::optional<Size> ReadPictureSize(std::span<const std::uint8_t> file);
std::optional<Picture> DecodePicture(std::span<const std::uint8_t> file);

bool SavePng(Picture picture, std::string_view path);

}  // namespace engine
