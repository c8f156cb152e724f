/*
 * Builds a small level around one boss and gives callers the means to fight it. The constructor
 * opens the arena and waits for play, after which strikes reach the boss directly while shots go
 * through the launcher as taps. Both act on the one board that the fight refers to and that the
 * game owns.
 */
#include "tools/autoplay/boss_fight.h"

#include <algorithm>
#include <string>

#include "game/actors/bosses/boss_table.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

GameBoard& OpenArena(BossId id) {
    constexpr std::string_view kEven = "R C Y G R C Y G R C";
    constexpr std::string_view kOdd = "Y G R C Y G R C Y";
    const BossKind& kind = GetBossKind(id);
    // The code is the fifth cell of the seventh row, which is kBase: column 4, row 6.
    const std::string withBoss = "R C Y G " + std::to_string(kind.levelCode) + " . Y G R C";
    const std::string_view top = kind.IsMini() ? "29 C Y G R C Y G R C" : kEven;
    SkipTutorials();
    if (id == BossId::Shrinky) {
        // This boss stands at column 4 of row 7, one row below kBase, with four empty rows
        // beneath.
        const std::string middle = ". . . . " + std::to_string(kind.levelCode);
        return OpenField(SketchLevel({kEven, kOdd, kEven, kOdd, kEven, kOdd, kEven, middle, ".", ".", ".", "."}));
    }
    return OpenField(
        SketchLevel({top, kOdd, kEven, kOdd, kEven, kOdd, withBoss, "Y G R . . . R C Y", "R C Y . . . . G R C"}));
}

}  // namespace

BossFight::BossFight(Driver& driver, BossId id) : driver(driver), board(OpenArena(id)) {
    WaitUntilReady(driver, board);
}

Boss* BossFight::Opponent() const {
    const auto bosses = Boss::BossTraverser();
    // A boss on another board counts as none.
    return bosses.empty() || &bosses.front()->GetGameBoard() != &board ? nullptr : bosses.front();
}

int BossFight::CountMarbles() const {
    return std::ranges::count_if(Grid::All(), [this](GridPos pos) { return IsMarble(board.gridTypeAt(pos)); });
}

void BossFight::Strike(HitType hit) {
    Boss* boss = Opponent();
    // Hit's true answer means that the boss is finished, and the board then removes it. A boss
    // must be present.
    if (boss->Hit(hit, /*force=*/true, kNoCell)) board.DestroyBigObstacle(boss);
}

void BossFight::Shoot(ShotKind kind, GridPos target) {
    if (!WaitUntilReady(driver, board)) return;
    // Set after the wait, so that this ball replaces the one the game has dealt.
    board.launcher.loaded = {kind};
    ShootAt(driver, board, target);
}

void BossFight::ClearFrom(int row) {
    for (GridPos pos : Grid::Rows(row, kGridRows - 1)) {
        if (!board.cells[pos].owner) board.TotallyRemoveMarble(pos);
    }
}

bool BossFight::WaitUntil(const std::function<bool()>& done) { return driver.RunUntil(done, 20 * kFramesPerSecond); }

}  // namespace autoplay
