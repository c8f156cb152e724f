/*
 * Sets up and tears down the global player profile around each test, and gives the tests their
 * shortcuts for files, progress and time. The constructor points the game at a writable folder and
 * adds one bare level file a world. It leaves loading to Restart, so a test can prepare files
 * first. Profile, tournament and board state is global, so the destructor resets it for the next
 * test.
 */
#include "tests/game/profile/profile_fixture.h"

#include "framework/scene/board.h"
#include "game/online/tournament_manager.h"
#include "tests/support/daily_missions.h"

ProfileTest::ProfileTest() {
    Board::SetDataFolder(engine::WritableFolder());
    Board::SetSize(640, 960);
    for (int world = 0; world < kWorldCount; ++world) {
        // A single LEVEL line with the highest number is enough to give the world that many
        // levels.
        AddFile(fmt::format("levels/levels{}.txt", world), fmt::format("LEVEL {}\n", kLevelCounts[world]));
    }
    profile = PlayerProfile();
}

ProfileTest::~ProfileTest() {
    profile = PlayerProfile();
    TournamentManager::Reset();
    Board::ResetStatics();
}

void ProfileTest::Restart() {
    // Only the profile object is replaced. Files and settings stay, so whatever survives a Restart
    // was stored.
    gPlayerProfile = PlayerProfile();
    gPlayerProfile.LoadAchievements();
    gPlayerProfile.Load();
    gPlayerProfile.LoadLevels();
}

void ProfileTest::WriteData(std::string_view name, std::string_view bytes) {
    ASSERT_TRUE(engine::WriteFile(engine::WritableFolder() + std::string(name), engine::AsBytes(bytes)));
}

std::string ProfileTest::ReadData(std::string_view name) {
    const auto bytes = engine::ReadFile(engine::WritableFolder() + std::string(name));
    // A missing file and an empty one look the same to the caller.
    return bytes ? std::string(engine::AsText(*bytes)) : "";
}

void ProfileTest::WinUpTo(LevelNumber last, int stars) {
    for (int world = kFirstWorld; world <= last.world; ++world) {
        // The first world is open from the start and has no flag to set.
        if (world > kFirstWorld) profile.CompleteTutorial(WorldUnlockedFlag(world));
        // SetStars works on the current pack, so `last.world` is still selected when this returns.
        profile.SetLevelPack(world);
        const int levels = world == last.world ? last.number : kLevelCounts[world];
        for (int level = 0; level < levels; ++level) profile.SetStars(stars, level);
    }
}

void ProfileTest::SetMission(int slot, MissionId id, int extra, int reward) {
    SetDailyMission(slot, id, extra, reward);
}

void ProfileTest::NextDay() { driver.AdvanceClock(std::chrono::hours(24)); }
