// A treasure chest pays once, so each level has a small file of the chests opened in it.

#include <algorithm>

#include "framework/files/file.h"
#include "framework/util/strings.h"
#include "game/actors/big_obstacle.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"

namespace {

// The same level has one record for the daily chest mission and another for ordinary play.
std::string RecordPath(bool chestMission) {
    const int world = gPlayerProfile.LevelPack();
    const int level = gPlayerProfile.Level();
    if (chestMission) return PlayerProfile::TreasureChestFile(world, level);
    return FormatString("%st%d_%d.bin", Board::GetDataFolder().c_str(), world, level);
}

// Needs obstacles that already own their cells, and the mode and chest cell already set. A false
// answer keeps the index out of the opened list.
bool RemoveOpenedChest(GameBoard& board, GridPos base) {
    if (board.GetBigObstacleType(base) != ObstacleKind::TreasureChest) return false;
    if (board.setup.mode == LevelMode::Time && base == board.setup.chestCell) return false;  // That one is the goal.
    BigObstacle* chest = board.cells[base].owner;
    board.UnreferenceBigObstacle(chest, /*popCells=*/false);
    board.RetireBigObstacle(chest);
    board.cells[base].type = CellType::EmptyBubble;
    return true;
}

}  // namespace

void GameBoard::LoadCollectedOrbs() {
    attempt.openedChests.clear();
    // Remembered for the whole attempt, so that saving goes to the same kind of record as was
    // loaded, even if the mission's state has changed by then.
    setup.chestMission = gPlayerProfile.HasActiveDailyMission(MissionId::TreasureHunter);
    const FileHandle file = s3eFileOpen(RecordPath(setup.chestMission), "rb");
    if (!file) return;

    int index = 0;
    // Reading ends at the stored count or at the first index that cannot be read, whichever comes
    // first.
    for (int left = file->ReadOr(0); left > 0 && file->Read(index); --left) {
        if (RemoveOpenedChest(*this, GridPos::FromIndex(index))) attempt.openedChests.push_back(index);
    }
}

void GameBoard::TreasureChestOpened(GridPos base) {
    std::vector<int>& opened = attempt.openedChests;
    // A cell is listed once, but the mission is counted on every call.
    if (std::ranges::find(opened, base.Index()) == opened.end()) opened.push_back(base.Index());
    CountMission(MissionId::TreasureHunter);
}

void GameBoard::SaveCollectedOrbs() {
    // An empty list leaves an existing record as it is instead of overwriting it with nothing.
    if (attempt.openedChests.empty()) return;
    if (const FileHandle file = s3eFileOpen(RecordPath(setup.chestMission), "wb")) {
        // The list also holds the chests taken over from the old record, so replacing the file
        // loses none of them. The count goes first, as loading expects.
        file->Write(static_cast<int>(attempt.openedChests.size()), attempt.openedChests);
    }
    attempt.openedChests.clear();
}
