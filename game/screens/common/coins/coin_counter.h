#pragma once

#include <string>

// The coin total as a screen shows it: it rolls towards what the player has, a step at a time.
class CoinCounter {
public:
    // Starts at the player's coins.
    CoinCounter();
    explicit CoinCounter(int shown) : shown_(shown) {}

    void Update(float ticks);

    int Shown() const { return shown_; }
    // With the country's thousands separator.
    std::string Text() const;

private:
    int shown_;
    float timer_ = 0;
};
