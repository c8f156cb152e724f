#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "game/profile/player_profile.h"
#include "tests/support/engine_fixtures.h"
#include "tests/support/file_bytes.h"

// gPlayerProfile on an empty data folder, with a bare catalogue of the game's size. It has not been loaded yet.
class ProfileTest : public EngineTest {
protected:
    static constexpr int kLevelCounts[kWorldCount] = {33, 20, 39, 45, 51, 57};
    static constexpr int kToday = 20240612;

    ProfileTest();
    ~ProfileTest() override;

    // Forgets everything, and reads it back as the loading screen does.
    static void Restart();

    static void WriteData(std::string_view name, std::string_view bytes);
    static std::string ReadData(std::string_view name);  // Empty when it is missing.

    // Gives stars to every regular level up to `last`, and unlocks the worlds on the way.
    void WinUpTo(LevelNumber last, int stars = 1);
    void SetMission(int slot, MissionId id, int extra = 0, int reward = 0);
    void NextDay();

    PlayerProfile& profile = gPlayerProfile;
};
