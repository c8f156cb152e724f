/*
 * Runs the whole program in-process with different command lines, and checks its exit code and
 * log. A second part applies settings texts directly. The environment and the resource folder
 * belong to the process, so what one test changes has to be set again for the next.
 */
#include "desktop/launcher.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "desktop/settings_file.h"
#include "engine/settings.h"
#include "tests/support/engine_fixtures.h"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LauncherTest : public testing::Test {
protected:
    LauncherTest() {
        // Set anew before each test of this fixture, so a driver name changed by one test does not
        // reach the next.
        setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    static int Run(std::vector<const char*> arguments) {
        // The program's own name comes first, as in any argument list that main receives.
        arguments.insert(arguments.begin(), "zingbolt");
        return RunProgram(static_cast<int>(arguments.size()), arguments.data());
    }

    static void ExpectRefusal(const std::vector<const char*>& arguments, const std::string& complaint) {
        const engine::LogCapture log;
        EXPECT_NE(Run(arguments), 0);
        // Matches exactly one line, so a second complaint fails too.
        EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr(complaint)));
    }

    engine::TemporaryFolder folder;
};

TEST_F(LauncherTest, BadInputGivesOneLineAndAFailure) {
    // No window can open with this driver, so input that passes every earlier check ends in the
    // complaint about OpenGL.
    setenv("SDL_VIDEODRIVER", "none-such", 1);
    ExpectRefusal({"--fullscreen"}, "--fullscreen");
    // The last two are each one short of the least size, 240x360, in one direction; the
    // eleven-digit width does not fit in 32 bits.
    for (const char* size : {"640", "640x", "0x0", "640x960x2", "99999999999x960", "wide", "239x360", "240x359"}) {
        ExpectRefusal({"--window", size}, "Bad window size");
    }
    ExpectRefusal({"--settings", "no-such-file.json"}, "cannot be read");

    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, for the folder changes next.
    const std::string resources = engine::ResourceFolder();
    engine::SetResourceFolder(folder.Path() + "absent");
    ExpectRefusal({}, "resource folder");
    // This folder exists, so the start gets past the resource check and fails at the window
    // instead.
    engine::SetResourceFolder(folder.Path());
    ExpectRefusal({}, "OpenGL");
    ExpectRefusal({"--window", "240x360"}, "OpenGL");  // The least size is taken, and the window is tried.
    engine::SetResourceFolder(resources);
}

TEST_F(LauncherTest, RunsOnWithAnUnwritableDataFolder) {
    const engine::LogCapture log;
    engine::Size size;
    // Posted before Run, which returns only once this has called Quit. The size is read here,
    // while the window is still open.
    engine::Post([&] {
        size = engine::WindowSize();
        engine::Quit();
    });
    // /dev/null is not a folder, so nothing can be created beneath it.
    EXPECT_EQ(Run({"--data-dir", "/dev/null/data", "--window", "320x568"}), 0);
    EXPECT_EQ(size, (engine::Size{320, 568}));
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("progress will not be saved")).Times(1));
}

TEST(SettingsFileTest, OverridesAllItNamesOrNothing) {
    engine::Settings settings;
    for (const char* json :
         {"", "[]", "{} trailing", R"({"tablet": true, "typo": 1})", R"({"tablet": true, "windowTitle": 3})"}) {
        EXPECT_TRUE(ApplySettings(json, settings)) << json;
        // The last two texts set tablet before their faulty entry, so a false here shows that
        // nothing was applied in part.
        EXPECT_FALSE(settings.tablet) << json;
    }
    EXPECT_EQ(ApplySettings(R"({"tablet": true, "windowTitle": "Mine"})", settings), std::nullopt);
    EXPECT_TRUE(settings.tablet);
    EXPECT_EQ(settings.windowTitle, "Mine");
}

}  // namespace
}  // namespace desktop
