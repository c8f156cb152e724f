// What was saved stays saved, whatever befalls a later save. ZINGBOLT_KILLS sets how often the game is killed.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "engine/log.h"
#include "framework/files/settings_store.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"
#include "tests/robustness/long_run.h"
#include "tests/robustness/tours.h"
#include "tests/support/fake_http.h"
#include "tools/autoplay/player/player.h"
#include "tools/autoplay/screens.h"
#include "tools/autoplay/shortcuts.h"

namespace {

using namespace autoplay;

// A number that a save file holds, by which its versions are told apart.
struct Stamp {
    const char* file;
    void (*save)(int);
    int (*read)();
};

constexpr Stamp kStamps[] = {
    {"profile",
     [](int number) {
         gPlayerProfile.SetBigNewsVersion(number);
         gPlayerProfile.Save();
     },
     [] { return gPlayerProfile.GetBigNewsVersion(); }},
    {"achievements",
     [](int number) {
         gPlayerProfile.SetCounter(AchievementCounter::WoodDestroyed, number);
         gPlayerProfile.SaveAchievements();
     },
     [] { return gPlayerProfile.Counter(AchievementCounter::WoodDestroyed); }},
    {"sale schedule",
     [](int number) {
         gPlayerProfile.SuperSaleSetLevelFailsLeft(number);
         gPlayerProfile.SuperSaleSaveData();
     },
     [] { return gPlayerProfile.SuperSaleLevelFailsLeft(); }},
    {"tournament",
     [](int number) {
         TournamentManager::SetPlayerName("P" + std::to_string(number));
         TournamentManager::SavePlayerStats();
     },
     [] { return static_cast<int>(std::strtol(TournamentManager::GetPlayerName() + 1, nullptr, 10)); }},
    {"settings store", [](int number) { UDSetInteger("stamp", number); }, [] { return UDGetInteger("stamp"); }},
};

// Tells the pipe of each number once it is in every file.
[[noreturn]] void SaveUntilKilled(Driver& driver, int number, int pipe) {
    while (true) {
        ++number;
        for (const Stamp& stamp : kStamps) stamp.save(number);
        driver.Background();  // Which saves the rest.
        driver.Foreground();
        if (write(pipe, &number, sizeof number) != sizeof number) _exit(EXIT_FAILURE);
    }
}

// Lets a copy of the running game save on from a number, and answers the last that it had finished with.
int KillWhileSaving(Driver& driver, int number, useconds_t delay) {
    int ends[2] = {};
    EXPECT_EQ(pipe(ends), 0);
    const auto [fromChild, toParent] = ends;
    const pid_t child = fork();
    if (child == 0) {
        close(fromChild);
        SaveUntilKilled(driver, number, toParent);
    }
    close(toParent);

    const auto hear = [&, pipe = fromChild] { return read(pipe, &number, sizeof number) == sizeof number; };
    if (hear()) {
        usleep(delay);
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (hear()) continue;
    close(fromChild);
    return number;
}

// No file can grow beyond a few bytes for as long as this lives.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{room, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_{};
    void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class InterruptedSavesTest : public testing::Test {
protected:
    InterruptedSavesTest() {
        Driver driver(options);
        FillDataFolder(driver);
    }

    engine::LogCapture log;
    FakeHttp http;
    engine::TemporaryFolder data;
    const DriverOptions options{.dataFolder = data.Path(), .record = false, .framesPerDraw = 2};
};

TEST_F(InterruptedSavesTest, AKillLosesNothingAndLeavesNoLitter) {
    constexpr useconds_t kLongestDelay = 5000;  // Several rounds of saving.
    const int kills = FromEnvironment("ZINGBOLT_KILLS", 15);
    std::mt19937 random(1);
    int saved = 0;
    int caughtWriting = 0;
    for (int kill = 0; kill <= kills; ++kill) {
        Driver driver(options);
        ASSERT_THAT(ReadFiles(data.Path(), "unfinished.*"), testing::IsEmpty());
        LoadGame(driver);
        ASSERT_TRUE(gPlayerProfile.LevelPackCompleted(kLastWorld));
        ASSERT_GE(gPlayerProfile.TokenCount(), 5000);
        ASSERT_FALSE(gPlayerProfile.purchases.adsEnabled);
        for (const Stamp& stamp : kStamps) {
            if (kill == 0) stamp.save(saved);
            ASSERT_THAT(stamp.read(), testing::AnyOf(saved, saved + 1)) << stamp.file << ", kill " << kill;
        }
        if (kill == kills) break;

        saved = KillWhileSaving(driver, saved + 1, random() % kLongestDelay);
        caughtWriting += !ReadFiles(data.Path(), "unfinished.*").empty();
        const FullDisk keepsWhatTheChildLeft(0);  // The original saves as it closes.
        driver.Close();
    }
    fmt::print("{} of {} kills came in the middle of a file\n", caughtWriting, kills);
}

TEST_F(InterruptedSavesTest, AFullDiskLosesNothingAndTheGamePlaysOn) {
    const Files before = ReadFiles(data.Path());
    Files whileFull;
    PlayResult result;
    Driver driver(options);
    {
        const FullDisk full(1);  // Every write gets under way, and then fails.
        LoadGame(driver);
        TourMenus(driver);
        ClearScreen(driver);
        const GameBoard& board = JumpToLevel({kRainbowForest, 2});
        driver.Step();
        result = Player(driver, kExpert, /*seed=*/1).Play(board);
        driver.Step(5 * kFramesPerSecond);
        driver.Background();
        driver.Foreground();
        whileFull = ReadFiles(data.Path());
    }
    EXPECT_TRUE(whileFull == before);
    ASSERT_TRUE(result.Won());

    // With room again, closing the game saves what it could not.
    LoadGame(driver);
    gPlayerProfile.SetLevelPack(kRainbowForest);
    EXPECT_GE(gPlayerProfile.LevelScore(1), result.score);
    EXPECT_TRUE(gPlayerProfile.LevelPackCompleted(kLastWorld));
}

}  // namespace
