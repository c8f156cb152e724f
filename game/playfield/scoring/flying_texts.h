#pragma once

#include <array>

#include "game/playfield/scoring/flying_text.h"

// How hard a flying image pops in.
enum class PopStyle { Quick = 0, Slow = 1, Big = 2, Huge = 3 };

// What GameBoard::addFlyingImage shows.
struct FlyingImage {
    PCImage** image = nullptr;
    PCImage** glow = nullptr;
    int pause = 0;
    PopStyle style = PopStyle::Quick;
    const SoundEffect* sound = nullptr;
    float volume = 1;
    bool sparkles = false;
};

// A fixed number of flying texts; a new one takes the place of the oldest.
template <int kSize>
class FlyingTextRing {
public:
    FlyingText& Next() {
        FlyingText& text = texts_[next_];
        next_ = (next_ + 1) % kSize;
        return text;
    }

    auto begin() { return texts_.begin(); }
    auto end() { return texts_.end(); }

private:
    std::array<FlyingText, kSize> texts_;
    int next_ = 0;
};

// Everything that floats over the field.
struct FlyingTexts {
    FlyingTextRing<32> scores;
    FlyingTextRing<16> images;
};
