#include <gmock/gmock.h>

#include "framework/files/file.h"
#include "game/playfield/model/grid.h"
#include "tests/support/engine_fixtures.h"
#include "tools/autoplay/levels/levels_command.h"

namespace autoplay {
namespace {

// A level file of one row, without colour letters.
std::vector<int> OneRowLevel(std::vector<int> codes) {
    codes.resize(Grid::Rows(0, 0).size());
    codes.insert(codes.begin(), {/*letters=*/0, /*rows=*/1});
    return codes;
}

// 1-1 is broken in a copy of the baked resources. The tester must start it as the game does, so that the game's own
// checks refuse it, and must say so rather than crash or play the level without its goal.
TEST(LevelsCommandTest, NamesALevelThatTheGameRefusesAndWhy) {
    constexpr int kKey = Code(CellType::Key), kWoodenPair = 2014;
    const std::pair<std::vector<int>, const char*> cases[] = {
        {OneRowLevel({1, 2, 3}), "it has no key or other goal"},
        {OneRowLevel({kWoodenPair, kKey}), "its goal is not on the field"},
    };
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, for the folder changes next.
    const std::string baked = engine::ResourceFolder();
    for (const auto& [numbers, reason] : cases) {
        SCOPED_TRACE(reason);
        const engine::TemporaryFolder resources;
        LinkToBakedFiles(resources.Path());
        engine::SetResourceFolder(resources.Path());
        s3eFileOpen(resources.Path() + "levels/world1/level1.bin", "wb")->Write(numbers);

        testing::internal::CaptureStdout();
        const bool passed = RunLevels({.names = {"1-1", "1-2"}, .jobs = 1});
        const std::string rows = testing::internal::GetCapturedStdout();
        engine::SetResourceFolder(baked);

        EXPECT_FALSE(passed);
        EXPECT_THAT(rows, testing::HasSubstr(fmt::format("1-1   refused by the game: {}   FAILED\n", reason)));
        EXPECT_THAT(rows, testing::ContainsRegex("1-2 +won .* won 1 of 1\n"));
        EXPECT_THAT(rows, testing::EndsWith("1 of 2 levels won\n"));
    }
}

}  // namespace
}  // namespace autoplay
