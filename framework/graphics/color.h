#pragma once

#include <cstdint>

// A colour with straight alpha. Components outside 0..255 are clamped, so a fade may overshoot safely.
struct Color {
    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(Clamp(red)), g(Clamp(green)), b(Clamp(blue)), a(Clamp(alpha)) {}

    constexpr Color WithAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

private:
    static constexpr uint8_t Clamp(int value) {
        return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
