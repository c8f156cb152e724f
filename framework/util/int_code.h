#pragma once

#include <type_traits>

template <typename T>
concept Enumeration = std::is_enum_v<T>;

// A number whose meaning belongs to the game (a button id, a message, a particle's kind). It is made from and
// compared with any enumerator, so the framework carries the game's named codes without casts.
class IntCode {
public:
    constexpr IntCode(int value = 0) : value_(value) {}
    constexpr IntCode(Enumeration auto value) : value_(static_cast<int>(value)) {}

    constexpr operator int() const { return value_; }

    // For switching over an enum class.
    template <Enumeration Enum>
    constexpr Enum as() const {
        return static_cast<Enum>(value_);
    }

    constexpr bool operator==(Enumeration auto other) const { return value_ == static_cast<int>(other); }

private:
    int value_;
};
