#pragma once

#include <span>
#include <vector>

#include "game/map/dots/level_dot.h"

struct MapModel;

// The dots of one map, in the states that the profile and the tournament give them.
class LevelDots {
public:
    // Leaves out the dots of levels that the game lacks.
    LevelDots(const MapModel& map, int world);

    std::span<const LevelDot> All() const { return dots_; }
    // Null when the map has no such level.
    const LevelDot* Find(int code) const;

    bool OnBonusMap() const;
    // Whether a regular world still has a level to win, and which.
    bool HasNextLevel() const { return hasNextLevel_; }
    int NextLevel() const { return completedLevels_ + 1; }
    bool Playable(const LevelDot& dot) const;
    // How many levels in a row are unlocked, from the first.
    int UnlockedBonusLevels() const;
    int UnlockedContestLevels() const;

    void UpdateAchievementLevels();
    void UpdateTournamentLevels();
    void UpdateTicketLevels();
    // Takes the padlock off the first contest dot that still wears one, and answers it; null when none does.
    const LevelDot* RevealContestDot();

private:
    bool InCatalogue(const LevelDot& dot) const;
    void ShowProgress(LevelDot& dot, bool boss) const;
    int UnlockedInARow(int firstCode, int limit) const;

    int world_;
    int completedLevels_;
    bool hasNextLevel_;
    std::vector<LevelDot> dots_;
};
