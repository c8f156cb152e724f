// Whatever the game reads is spoilt, and the game is then played on it. It may refuse the input or show nonsense, but
// must not crash, hang or upset the sanitizers. ZINGBOLT_MUTATIONS sets the number of rounds, and
// ZINGBOLT_FIRST_MUTATION the round to start from: each depends on its number alone.

#include <gmock/gmock.h>

#include "desktop/settings_file.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "game/profile/player_profile.h"
#include "tests/robustness/long_run.h"
#include "tests/robustness/tours.h"
#include "tests/support/engine_fixtures.h"
#include "tests/support/mutator.h"
#include "tools/autoplay/local_server.h"
#include "tools/autoplay/online.h"
#include "tools/autoplay/screens.h"
#include "tools/autoplay/shortcuts.h"

namespace {

using namespace autoplay;

// With a first round of 40 and the usual count of 3, this plays rounds 40, 41 and 42. As the
// mutator is seeded with the round alone, starting from 41 with a count of 1 repeats the second of
// them.
void ForEachRound(const std::function<void(Mutator&)>& play) {
    const int first = FromEnvironment("ZINGBOLT_FIRST_MUTATION", 0);
    for (int round = first; round < first + FromEnvironment("ZINGBOLT_MUTATIONS", 3); ++round) {
        fmt::print(stderr, "round {}\n", round);  // A crash would leave no other word of it.
        Mutator mutator(round);
        play(mutator);
    }
}

// A failed ASSERT returns from this function only. The test is marked as failed, but its caller
// carries on.
void WriteFiles(const Files& files) {
    for (const auto& [path, content] : files) ASSERT_TRUE(engine::WriteFile(path, engine::AsBytes(content)));
}

// Takes its own copy, so the sound files stay intact and each round spoils them afresh instead of
// adding to the damage of the last. The map is walked in path order, which keeps the draws from
// the mutator repeatable.
Files Mutated(Files files, Mutator& mutator) {
    for (auto& [path, content] : files) content = mutator.Mutated(content);
    return files;
}

// Worlds count from 0 and levels from 1, hence the 1 added to the draw: of 20 levels, Below gives
// 0 to 19 and the level is 1 to 20.
void TourAnyLevel(Driver& driver, Mutator& mutator) {
    const int world = static_cast<int>(mutator.Below(kWorldCount));
    TourLevel(driver, {world, 1 + static_cast<int>(mutator.Below(gPlayerProfile.LevelCount(world)))});
}

void TourSomeLevels(Driver& driver, Mutator& mutator) {
    for (int i = 0; i < 8; ++i) TourAnyLevel(driver, mutator);
}

// The mutator goes unused here, but the parameter must stay for the function to fit
// ResourceKind::use.
void TourEveryMap(Driver& driver, Mutator&) {
    for (int world = 0; world < kWorldCount; ++world) TourMap(driver, world);
}

void TourScreens(Driver& driver, Mutator&) {
    TourMenus(driver);
    TourResults(driver);
}

// Draws one map and one level where the other tours take many, and so touches each sort of screen
// without a full walk through the game.
void TourEverything(Driver& driver, Mutator& mutator) {
    TourScreens(driver, mutator);
    TourMap(driver, static_cast<int>(mutator.Below(kWorldCount)));
    TourAnyLevel(driver, mutator);
}

void TourCatalogue(Driver& driver, Mutator& mutator) {
    TourSomeLevels(driver, mutator);
    TourEveryMap(driver, mutator);
    TourResults(driver);
}

void TourCredits(Driver& driver, Mutator&) { WatchCredits(driver); }

// One kind of file to spoil, with the tour that makes the game read and use it. The pattern is for
// the end of a path, as ReadFiles takes it.
struct ResourceKind {
    const char* name;
    const char* pattern;
    void (*use)(Driver&, Mutator&);
};

constexpr ResourceKind kResourceKinds[] = {
    {"Levels", R"(/level\d+\.bin)", TourSomeLevels}, {"Catalogues", R"(/levels\d\.txt|s\.dat)", TourCatalogue},
    {"Maps", R"(/levels/.*\.json)", TourEveryMap},   {"Layouts", R"(/graphics/.*\.bin)", TourScreens},
    {"Atlases", R"(\.xml)", TourEverything},         {"Fonts", R"(/fonts/.*\.(fnt|txt))", TourEverything},
    {"Credits", R"(/credits\.txt)", TourCredits},
};

// GoogleTest finds this by its name and the argument type, and PrintToStringParamName makes the
// test's name from it. The names in the table must therefore be unique and hold only letters,
// digits and underscores.
void PrintTo(const ResourceKind& kind, std::ostream* out) { *out << kind.name; }

// Passes the real server's answers through a mutator.
class MutatingServer : public LocalServer {
public:
    // The answer is changed on its way back, just before the game's own completion gets it; the
    // request goes through as it was. The callback holds this server's address, so the server must
    // outlive every answer still under way.
    void Send(engine::HttpRequest request, engine::HttpCompletion completion) override {
        LocalServer::Send(std::move(request), [this, completion = std::move(completion)](engine::HttpResponse answer) {
            // Some must be sound, or the game would never come to its later requests.
            if (mutator && mutator->OneIn(2)) answer.body = mutator->Mutated(answer.body);
            completion(answer);
        });
    }

    // Not owned. While it is null, answers pass through unchanged, as they do when the fixture
    // fills its saves.
    Mutator* mutator = nullptr;
};

class MutatedInputTest : public testing::Test {
protected:
    engine::LogCapture log;
    DriverOptions options{.record = false, .framesPerDraw = 2};
};

class MutatedResourcesTest : public MutatedInputTest, public testing::WithParamInterface<ResourceKind> {};

TEST_P(MutatedResourcesTest, AreSurvived) {
    const engine::TemporaryFolder resources;
    LinkToBakedFiles(resources.Path());
    options.resourceFolder = resources.Path();
    const Files sound = ReadFiles(resources.Path(), GetParam().pattern);
    // A pattern that matched nothing would let the test pass without having spoilt a single file.
    ASSERT_THAT(sound, testing::Not(testing::IsEmpty()));

    ForEachRound([&](Mutator& mutator) {
        // Written before the driver is made, so that files read during the launch are spoilt as
        // well.
        WriteFiles(Mutated(sound, mutator));
        Driver driver(options);
        LoadFinishedGame(driver);
        GetParam().use(driver, mutator);
    });
}

INSTANTIATE_TEST_SUITE_P(Every, MutatedResourcesTest, testing::ValuesIn(kResourceKinds),
                         testing::PrintToStringParamName());

class MutatedOnlineTest : public MutatedInputTest {
protected:
    // The server is stocked before FillDataFolder plays, since joining a contest and fetching news
    // need its answers.
    MutatedOnlineTest() {
        Driver driver(options);
        server.AddPlayers(150);
        server.AddContestants(30);
        PublishNews(server, /*version=*/1, "https://example.org/", "showsplash");
        FillDataFolder(driver);
        for (const auto& [path, content] : ReadFiles(engine::WritableFolder())) {
            // The folder is cut off the path, which leaves names such as "ach3.dat". Install puts
            // the folder then in use in front again.
            saves[path.substr(engine::WritableFolder().size())] = content;
        }
    }

    static void Install(const Files& files) {
        for (const auto& [name, content] : files) WriteFiles({{engine::WritableFolder() + name, content}});
    }

    MutatingServer server;
    Files saves;  // By name: those of a player who has done everything.
};

TEST_F(MutatedOnlineTest, SaveFilesAreSurvived) {
    // Guards the test itself: a save file that FillDataFolder no longer produced would otherwise
    // just stop being spoilt, and nobody would notice.
    for (const char* name : {"ach3.dat", "ssd.bin", "ztlog.bin", "idate.bin", "ud.bin", "rd.bin", "playertn.bin",
                             "ctl.bin", "bnbutton.bin", "bnsplash.png", "sandbox_store.txt", "local_account.txt"}) {
        EXPECT_TRUE(saves.contains(name)) << name << " is left out";
    }
    ForEachRound([&](Mutator& mutator) {
        Driver driver(options);
        // The files go in once the driver is there and before LoadGame reads them.
        Install(Mutated(saves, mutator));
        LoadGame(driver);
        TourEverything(driver, mutator);
        TourOnlineScreens(driver);
        driver.Background();
        // More than a full day, so the return falls on a new date whatever the hour was.
        driver.AdvanceClock(std::chrono::hours(25));
        driver.Foreground();
        TourMap(driver, kMysticalJungle);
        EXPECT_TRUE(gPlayerProfile.Save());
    });
}

TEST_F(MutatedOnlineTest, ServerAnswersAreSurvived) {
    std::erase_if(saves, [](const auto& file) { return file.first.starts_with("bn"); });  // The news is fetched anew.
    ForEachRound([&](Mutator& mutator) {
        Driver driver(options);
        // The saves are put back sound in each round, so that only the answers of the server are
        // spoilt.
        Install(saves);
        server.mutator = &mutator;
        LoadGame(driver);
        TourOnlineScreens(driver);
        TourMap(driver, kMysticalJungle);
        // The mutator ends with its round while the server lives on, so the pointer must not be
        // left behind.
        server.mutator = nullptr;
    });
}

TEST_F(MutatedInputTest, SettingsAreRefusedOrPlayable) {
    const std::string sound = R"({
        "windowTitle": "Game 2", "tablet": true, "store": "sandbox", "ads": "rewarded", "network": false,
        "webSiteHost": "example.org:443", "webAddressText": "www.example2.org", "storePage": "https://example.org/2",
        "leaderboardId": "Board1", "achievementIdPrefix": "Trophy2_", "achievementIdEndings": "0001020304"
    })";
    engine::Settings unspoilt;
    // ApplySettings answers nothing when it accepts and an error when it refuses. The unspoilt
    // text must pass, or the rounds below would say little.
    ASSERT_EQ(desktop::ApplySettings(sound, unspoilt), std::nullopt);

    ForEachRound([&](Mutator& mutator) {
        engine::settings() = {};
        // Tries new mutations of the sound text until one is accepted, and the game is then played
        // with that one. After each refusal the leaderboard must still be the default, as a
        // refused file may not be applied in part.
        while (desktop::ApplySettings(mutator.Mutated(sound), engine::settings())) {
            ASSERT_EQ(engine::settings().leaderboardId, engine::Settings{}.leaderboardId);
        }
        Driver driver(options);
        FillDataFolder(driver);
        LoadGame(driver);
        TourMenus(driver);
    });
    // The settings are global to the process and would otherwise carry over into later tests.
    engine::settings() = {};
}

// Both formats can come from the server.
TEST_F(MutatedInputTest, PicturesAreRefusedOrWhole) {
    const Files sound = ReadFiles(engine::ResourceFolder(), R"(/gi_level_fill\.png|/general_bg\.jpg)");
    // One PNG and one JPEG. Any other number means that a picture was moved or renamed.
    ASSERT_EQ(sound.size(), 2u);
    ForEachRound([&](Mutator& mutator) {
        for (const auto& [path, content] : Mutated(sound, mutator)) {
            // Refusal is a fair answer. A picture that is accepted must have one element for each
            // pixel, so 4 by 3 needs exactly 12.
            if (const auto picture = engine::DecodePicture(engine::AsBytes(content))) {
                EXPECT_EQ(std::ssize(picture->pixels), picture->size.width * picture->size.height);
            }
        }
    });
}

}  // namespace
