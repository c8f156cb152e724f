/*
 * Sets up heavy moments of the game and plays them frame by frame. Each scene brings the driver to
 * its starting state, triggers the event, and then calls the given function once for each frame to
 * be measured, so the caller decides how a frame is run and timed. Frames spent on getting there
 * go through the driver directly and stay out of the samples.
 */
#include "tools/autoplay/bench/busy_scenes.h"

#include <cmath>

#include "game/actors/big_obstacle.h"
#include "game/map/map_board.h"
#include "game/profile/player_profile.h"
#include "tools/autoplay/boss_fight.h"
#include "tools/autoplay/screens.h"
#include "tools/autoplay/shortcuts.h"

namespace autoplay {
namespace {

using RunFrame = std::function<void()>;

constexpr int kSceneFrames = 5 * kFramesPerSecond;
// Has to match the sketch in StartFullField: the second 3000 of its last row is the fifth cell of
// row 11, counted from zero.
constexpr GridPos kMiddleChest{4, 11};

// The next screen's first frame is a load, and is measured as one.
void RunWhileOnTop(const Board& board, int frames, const RunFrame& runFrame) {
    // The top board is checked before each frame, so a scene can end early.
    for (int frame = 0; frame < frames && Board::GetTopBoard() == &board; ++frame) runFrame();
}

// A screen full of marbles, in the world with the most layers of scenery.
GameBoard& StartFullField(Driver& driver) {
    constexpr LevelInfo kCreeping{.oneStarScore = 0, .twoStarScore = 1, .threeStarScore = 2, .speed = 0.001f};
    // Chosen before the field is opened, so that the level starts in this world.
    gPlayerProfile.SetLevelPack(kDeepBlueReef);
    GameBoard& board = OpenField(
        SketchLevel({"R R C C 29 Y G G M M", "B B O O R R C C Y", "G G M M B B O O R R", "C C Y Y G G M M B",
                     "O O R R C C Y Y G G", "M M B B O O R R C", "Y Y G G M M B B O O", "R R C C Y Y G G M",
                     "B B O O R R C C Y Y", "G G M M B B O O R", "C C Y Y G G M M B B", "R 3000 Y G 3000 B O R C"}),
        kCreeping);
    WaitUntilReady(driver, board);
    return board;
}

void ClearLevel(Driver& driver, const RunFrame& runFrame) {
    GameBoard& board = StartFullField(driver);
    // The key's cell is emptied directly, which wins the level without a shot.
    board.cells[board.setup.keyCell].Vacate();
    RunWhileOnTop(board, kSceneFrames, runFrame);
}

void OpenChest(Driver& driver, const RunFrame& runFrame) {
    GameBoard& board = StartFullField(driver);
    for (const int frames : {kFramesPerSecond, 2 * kFramesPerSecond}) {  // One hit opens it, the next empties it.
        // Reset before each hit, because the same chest is hit twice.
        board.ResetBigObstaclesHitTests();
        board.HitBigObstacle(kMiddleChest, HitType::Rainbow, kNoCell);
        RunWhileOnTop(board, frames, runFrame);
    }
}

void DefeatBoss(Driver& driver, const RunFrame& runFrame) {
    const BossFight fight(driver, BossId::Yeti);
    // Destroys the boss outright, so that the frames show only its end.
    fight.board.DestroyBigObstacle(fight.Opponent());
    RunWhileOnTop(fight.board, kSceneFrames, runFrame);
}

void DragWaterMap(Driver& driver, const RunFrame& runFrame) {
    constexpr float kFingerX = kVirtualWidth / 2.0f;
    constexpr float kReach = 400;
    constexpr float kRadiansPerFrame = 0.03f;
    const float middle = static_cast<float>(driver.Height()) / 2;
    JumpToMap(kDeepBlueReef);
    WaitFor<MapBoard>(driver);
    driver.Press(kFingerX, middle);
    for (int frame = 0; frame < kSceneFrames; ++frame) {
        // The sine starts at 0, so the finger leaves the point of the press without a jump. It
        // swings 400 up and down, at most about 12 a frame, and comes round in about 209 frames.
        driver.Move(kFingerX, middle + kReach * std::sin(static_cast<float>(frame) * kRadiansPerFrame));
        runFrame();
    }
    driver.Release(kFingerX, middle);
}

// The names label the rows of the printed table, whose first column is 18 characters wide.
constexpr BusyScene kBusyScenes[] = {
    {"a level clearing", ClearLevel},
    {"a chest opening", OpenChest},
    {"a boss dying", DefeatBoss},
    {"the water map", DragWaterMap},
};

}  // namespace

std::span<const BusyScene> BusyScenes() { return kBusyScenes; }

}  // namespace autoplay
