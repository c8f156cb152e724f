#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A saved counter can hold anything after a damaged file, so arithmetic on one stops at the ends of int.

constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingSum(std::int64_t a, std::int64_t b) { return Saturate(a + b); }

constexpr void Increase(int& counter, std::int64_t amount = 1) { counter = SaturatingSum(counter, amount); }

// One less, but not below 0.
constexpr int CountedDown(int counter) { return std::max(counter, 1) - 1; }
