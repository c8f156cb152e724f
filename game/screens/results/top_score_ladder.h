#pragma once

#include <vector>

#include "game/screens/common/score_strip.h"

class ParticleManager;
class ScreenLayout;

// The play field's top scores after a win, in which the player's row climbs past those that it has beaten.
class TopScoreLadder {
public:
    // The play field must have at least one top score.
    TopScoreLadder(const ScreenLayout& layout, int score, int previousBest, ParticleManager& sparkles);

    void Update(float ticks, int shownScore);
    // Does nothing unless a rise is pending.
    void StartRise();
    void Draw(Graphics* g, const Rect& windowOnScreen) const { strip_.Draw(g, windowOnScreen); }

    // Until the rise is over the strip is not the player's to move.
    bool RisePending() const { return rise_ != Rise::None; }
    bool Rising() const { return rise_ == Rise::Running; }
    bool EntersTopThree() const;
    ScoreStrip& Strip() { return strip_; }
    const ScoreStrip& Strip() const { return strip_; }

private:
    enum class Rise { None, Waiting, Running };

    void CollectRows();
    void SortRows();
    void Climb(float ticks);
    float ScrollAt(float progress) const;

    IntPoint origin_;
    ScoreStrip strip_;
    ParticleManager& sparkles_;
    int score_;
    int previousBest_;
    std::vector<int> startPlaces_;  // Of the rows, which are kept in their final order.
    int playerRow_ = 0;
    Rise rise_ = Rise::None;
    float progress_ = 0;
};
