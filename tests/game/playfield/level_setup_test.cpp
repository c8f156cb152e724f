/*
 * Checks what loading makes of a level: which files are refused, which cells are dressed or left
 * out, and how a saved chest record changes them. A test either writes raw numbers into a
 * temporary resource folder or sketches rows as text, opens a field and compares Picture, a text
 * drawing of the cells, with the drawing it expects. Picture(0) starts at the top row of the grid,
 * while Picture() shows the rows that were given to PlayUnderRoof. Speed level and chest record
 * must be set before the field is opened, since loading uses them.
 */
#include "engine/files.h"
#include "framework/files/file.h"
#include "framework/util/random.h"
#include "game/actors/big_obstacle.h"
#include "game/map/map_board.h"
#include "tests/support/field_test.h"

namespace {

using autoplay::SketchLevel;

constexpr int kKey = Code(CellType::Key);

// The mode "wb" empties an existing file, so each case of a loop starts from its own numbers
// alone.
void WriteNumbers(const std::string& path, const std::vector<int>& numbers) { s3eFileOpen(path, "wb")->Write(numbers); }

// A level file without colour letters. The cells after `codes` are empty.
std::vector<int> LevelNumbers(int rows, std::vector<int> codes) {
    // Every second row is one cell shorter, so 2 rows take 2 * kGridColumns - 1 cells and 101 rows
    // take 101 * kGridColumns - 50.
    codes.resize(rows * kGridColumns - rows / 2);
    // The header goes in front of the cells: the number of colour letters, here none, and then the
    // number of rows.
    codes.insert(codes.begin(), {0, rows});
    return codes;
}

class LevelSetupTest : public FieldTest {
protected:
    // Loads the current level into the open board from a file of these numbers; with none there is no file.
    void LoadFromNumbers(const std::vector<int>& numbers) {
        // Declared first, so it is destroyed last, after the previous resource folder has been set
        // again.
        const engine::TemporaryFolder folder;
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, for the folder changes next.
        const std::string resources = Board::GetResourceFolder();
        Board::SetResourceFolder(folder.Path());
        engine::CreateFolder(folder.Path() + "levels/world1");
        if (!numbers.empty()) WriteNumbers(LevelFilePath(kRainbowForest, 0), numbers);
        board->LoadLevel();
        Board::SetResourceFolder(resources);
    }

    // The speed level is set before the field opens, because the dressing is done while the level
    // loads.
    std::string Dressed(const LevelFile& level, int speedLevel) {
        profile.SetSpeedLevel(/*tournament=*/false, speedLevel);
        board = &autoplay::OpenField(level);
        driver.Step(5);
        return Picture(0);
    }

    static std::string ChestRecord() { return Board::GetDataFolder() + "t1_0.bin"; }
};

TEST_F(LevelSetupTest, ABadLevelFileIsLoggedAndLeadsBackToTheMap) {
    constexpr int kFoamy = 3145, kShrinky = 3090, kWoodenPair = 2014;
    // Each entry breaks one rule. "cut short" promises two rows but holds three cells, whereas
    // "101 rows" has all its cells, so that only the row count can be refused. In "a covered key"
    // the wooden pair in the first cell also takes the second, where the key lies.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"no file", {}},
        {"cut short", {0, 2, kKey, 1, 1}},
        {"too many letters", {1 << 30, 1}},
        {"fewer than no letters", {-4, 1}},
        {"101 rows", LevelNumbers(101, {kKey})},
        {"fewer than no rows", {0, -1}},
        {"an unknown cell", LevelNumbers(1, {kKey, 39})},
        {"an unknown object", LevelNumbers(1, {kKey, 2001})},
        {"no key", LevelNumbers(1, {1, 2, 3})},
        {"a covered key", LevelNumbers(1, {kWoodenPair, kKey})},
        {"a boss outside the grid", LevelNumbers(1, {kFoamy})},
        {"the largest boss outside the grid", LevelNumbers(1, {kShrinky})},
    };
    for (const auto& [what, numbers] : cases) {
        SCOPED_TRACE(what);
        const engine::LogCapture lines;
        board = &autoplay::OpenField(UnderRoof({}));
        // A good file goes through the same path first. Without it, a mistake in the folder or the
        // file layout would make every bad case pass.
        LoadFromNumbers(LevelNumbers(1, {kKey}));
        ASSERT_FALSE(board->setup.failed);
        LoadFromNumbers(numbers);
        EXPECT_TRUE(lines.Contains("LEVEL cannot load"));
        EXPECT_TRUE(WaitFor<MapBoard>());
    }
    EXPECT_EQ(profile.Stars(0), 0);
}

// Obstacles overlap and leave the grid, and spinners stand at edges and beside everything.
TEST_F(LevelSetupTest, AJumbleOfKnownCodesCanBePlayed) {
    constexpr std::array kCodes{8,  9,  10, 11, 12, 19, 21,   23,   24,   26,   27,   30,   31,   40,   41,   42,  54,
                                55, 62, 63, 64, 65, 67, 2000, 2003, 2005, 2011, 2015, 2022, 2025, 2035, 2045, 3000};
    constexpr std::array kBalls{ShotKind::Red,       ShotKind::Cyan,     ShotKind::Bomb,     ShotKind::Rainbow,
                                ShotKind::SteelBall, ShotKind::RedGhost, ShotKind::FireBall, ShotKind::FlyingBomb};
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed makes each jumble repeatable, and the trace names the seed that failed.
        SeedRand(seed);
        LevelFile level = SketchLevel({"28 67 67 67 67 67 67 67 67 67", "67 67 67 67 67 67 67 67 67"});
        // The random cells begin below the two sketched rows, which hold the level's only key;
        // kCodes has no 28.
        while (level.codes.size() < Grid::Rows(0, 24).size()) {
            level.codes.push_back(OneIn(3) ? RandomOf(kCodes) : Rand(3));
        }
        Play(level);
        for (int shot = 0; shot < 12 && board->attempt.IsPlaying(); ++shot) {
            board->launcher.loaded.kind = RandomOf(kBalls);
            driver.Tap(40 + Rand(560.0f), 560);
            ASSERT_TRUE(driver.RunUntil([&] { return !board->shot.IsFlying(); }));
            driver.Step(20);
            for (GridPos pos : Grid::All()) {
                const BigObstacle* owner = board->cells[pos].owner;
                // An owner must be null or one of the obstacles that the board still holds. Only
                // addresses are compared, so a pointer left behind by a removed obstacle is found
                // without being followed.
                ASSERT_TRUE(!owner ||
                            std::ranges::count(board->actors.obstacles, owner, &std::unique_ptr<BigObstacle>::get));
            }
        }
    }
}

TEST_F(LevelSetupTest, AnObjectThatLeavesTheGridIsLeftOut) {
    // An object's code stands at its upper left cell. 2005 reaches one column further left in its
    // second row, which would be column -1 here, and the last 2014 would need an eleventh column.
    // Only the 2014 in column 4 fits.
    PlayUnderRoof({"2005 . . . 2014 . . . . 2014"});
    EXPECT_EQ(Picture(), ". . . . # #");
    EXPECT_TRUE(log.Contains("LEVEL left out"));
}

TEST_F(LevelSetupTest, AStarThatAsksMoreThanTheThirdIsMarkedAtTheBarsEnd) {
    LevelInfo info = autoplay::QuietLevelInfo();
    // The second star now asks twice the score of the third, which would put its mark beyond the
    // bar, so both marks must share one place.
    info.twoStarScore = info.threeStarScore * 2;
    board = &autoplay::OpenField(SketchLevel({"29 R"}), info);
    EXPECT_EQ(board->hud.stars[1].position, board->hud.stars[2].position);
    EXPECT_LT(board->hud.stars[0].position.x, board->hud.stars[2].position.x);
}

TEST_F(LevelSetupTest, TheKeyIsBuriedOnlyInColorsOfTheLevel) {
    // Blue is the only colour in the sketch, so the empty cells near the key are filled with blue.
    // The brick and the distant cells stay as they are.
    Play(SketchLevel({"29 30 . . . . . . . B"}));
    EXPECT_EQ(Picture(0), "29 30 B . . . . . . B / B B / B B");
    Play(SketchLevel({"29 30"}));
    EXPECT_EQ(Picture(0), "29 30");
    board->SpawnRandomMarbleIfEmpty({5, 0});  // As a boss would, in a level without colours.
    EXPECT_EQ(Picture(0), "29 30");
}

TEST_F(LevelSetupTest, DressingRepeatsAndGrowsWithTheSpeedLevel) {
    constexpr std::string_view kRow = "R R R R R R R R R R";
    // The first row has 8 red marbles. The seven below alternate between 9 and 10, as the tenth
    // marble of a short row is dropped: 4 * 9 + 3 * 10 = 66, which makes 74.
    const LevelFile level = SketchLevel({"C 29 R R R R R R R R", kRow, kRow, kRow, kRow, kRow, kRow, kRow});
    const auto cyan = [&](int speedLevel) { return std::ranges::count(Dressed(level, speedLevel), 'C'); };
    // 74 red marbles, of which one in 16 or one in 7 changes.
    EXPECT_EQ(cyan(0), 1);
    // The 1 is the cyan marble of the sketch itself. 74 / 16 rounds down to 4, and below 74 / 7 to
    // 10.
    EXPECT_EQ(cyan(1), 1 + 4);
    EXPECT_EQ(cyan(10), 1 + 10);

    profile.SetLevelPack(kIceyHills);
    const std::string first = Dressed(level, 10);
    // Another seed must not change the picture: the dressing depends on the level and not on the
    // shared random sequence.
    SeedRand(99);
    EXPECT_EQ(Dressed(level, 10), first);
    profile.SetLevel(1);
    EXPECT_NE(Dressed(level, 10), first);
}

TEST_F(LevelSetupTest, MirroredDressingSparesKeysAndObstacles) {
    // The marbles fill the left half and the wood and keys the right, so a mirrored change would
    // land on the latter. Six rows with 2 cells of wood give 12 times '#', and 3 * 3 + 3 * 2 keys
    // give 15 times '8'.
    constexpr std::string_view kEven = "R R R R R 2014 . 28 28 28", kOdd = "R R R R R 2014 . 28 28";
    const std::string picture = Dressed(SketchLevel({kEven, kOdd, kEven, kOdd, kEven, kOdd, "C"}), 10);
    EXPECT_GT(std::ranges::count(picture, 'C'), 1);
    EXPECT_EQ(std::ranges::count(picture, '#'), 12);
    EXPECT_EQ(std::ranges::count(picture, '8'), 15);
}

TEST_F(LevelSetupTest, AChestTakesTwoHitsAndPaysOnce) {
    const Rows rows{"3000 . . . 3000 30"};
    PlayUnderRoof(rows);
    const int coins = profile.TokenCount();
    Shoot(ShotKind::Bomb);
    Settle();
    EXPECT_EQ(Picture(), "# . . . # 30");
    Shoot(ShotKind::Bomb);
    EXPECT_TRUE(driver.RunUntil([&] { return profile.TokenCount() > coins; }));
    // Saves the opened chest, so that the same level opened again shows an empty bubble, 27, in
    // its place. The chest in column 0 was never hit and stays.
    board->SaveCollectedOrbs();

    PlayUnderRoof(rows);
    EXPECT_EQ(Picture(), "# . . . 27 30");
}

TEST_F(LevelSetupTest, AGarbledChestRecordRemovesOnlyChestsThatItNames) {
    constexpr int kChest = GridPos{0, kRoofRows}.Index(), kWood = GridPos{4, kRoofRows}.Index();
    // A record is a count followed by cell indices. A count of -1 names nothing, even with a chest
    // behind it. A count of INT_MAX must stop at the end of the file and still remove the chest
    // once, though it is named twice. Indices outside the grid, or of a marble or wood, have no
    // effect.
    const std::pair<std::vector<int>, std::string_view> cases[] = {
        {{-1, kChest}, "# R . . # #"},
        {{6, -1, INT_MIN, INT_MAX, 19, kChest + 1, kWood}, "# R . . # #"},
        {{INT_MAX, 1000, kChest, kChest}, "27 R . . # #"},
    };
    for (const auto& [record, picture] : cases) {
        WriteNumbers(ChestRecord(), record);
        PlayUnderRoof({"3000 R . . 2014"});
        EXPECT_EQ(Picture(), picture);
    }
}

TEST_F(LevelSetupTest, NoRecordRemovesTheChestThatEndsATimeLevel) {
    // The record names cells 0 and 1. The ordinary chest in cell 1 becomes an empty bubble, but
    // the 20 in cell 0 has to stay.
    WriteNumbers(ChestRecord(), {2, 0, 1});
    Play(SketchLevel({"20 3000"}));
    EXPECT_EQ(Picture(0), "# 27");
}

}  // namespace
