/*
 * Opens pairs of linked cells on the grid and moves the shot from one to the other. AddTeleporters
 * activates two free slots of actors.teleporters together, and UpdateTeleporters closes them all
 * once an active one stands on a cell that TeleportOK no longer accepts. TeleportFrom sets the
 * shot into the cell of the end that is still active, and marks the shot so that scoring can tell
 * how it got there.
 */
#include <algorithm>
#include <cstdlib>

#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/actors/teleporter.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/profile/progress_reports.h"

namespace {

constexpr float kPortalLife = 700;
constexpr int kRowsBetweenEnds = 3;  // At least.
constexpr int kRowsBehindHud = 3;

// Reads the shot's position and kind, so TeleportFrom has to call it before it moves the shot or
// turns a ghost into a plain colour.
void LeaveAfterimage(GameBoard& board) {
    const CellImage& image = board.cellImages[board.shot.kind];
    const Point at = board.shot.position + Point{4, 2};
    auto& ball = board.fieldLayer.add<MovingFadingParticle>(at.x, at.y, image.handle);
    ball.cel = image.cel;
    ball.setScale(1, 0.1f);
    ball.setSpeed(8);
    ball.setSrcVector(0, board.descent.speed);
    ball.setDstVector(0, 0);
}

}  // namespace

bool GameBoard::TeleportOK(GridPos pos) const {
    if (!pos.IsInside() || cells[pos].IsSettled() || cells[pos].HasSpecial() || closeToA(CellType::Spinner, pos))
        return false;
    // Row 0 needs no support. Further down an end must touch a settled cell, or the marble put
    // there would hang on nothing.
    return pos.row == 0 ||
           std::ranges::any_of(pos.Neighbors(), [this](GridPos neighbor) { return cells.IsSettled(neighbor); });
}

void GameBoard::AddTeleporters() {
    if (std::ranges::count_if(actors.teleporters, &Teleporter::IsFree) < 2) return;
    std::vector<GridPos> candidates;
    for (GridPos pos : Grid::Rows(minPopY(true) + kRowsBehindHud, MaxGridY() - 1)) {
        if (TeleportOK(pos)) candidates.push_back(pos);
    }
    if (candidates.size() < 2) return;

    const GridPos first = TakeRandom(candidates);
    // The first end stays fixed while second ends are drawn until one is far enough off. With the
    // first in row 10, rows 8 to 12 are refused, and 7 or 13 will do. TakeRandom has to remove
    // what it returns, or this would not end. If no candidate fits, nothing is opened.
    while (!candidates.empty()) {
        const GridPos second = TakeRandom(candidates);
        if (std::abs(second.row - first.row) < kRowsBetweenEnds) continue;
        for (GridPos end : {first, second})
            std::ranges::find_if(actors.teleporters, &Teleporter::IsFree)->Activate(end, kPortalLife);
        return;
    }
}

void GameBoard::RemoveTeleporters() {
    for (Teleporter& teleporter : actors.teleporters) teleporter.Close();
}

bool GameBoard::UpdateTeleporters(float ticks) {
    bool blocked = false;
    bool pulling = false;
    for (Teleporter& teleporter : actors.teleporters) {
        // Only noted here and acted on after the loop, so that every teleporter is updated first
        // and both ends close together.
        blocked |= teleporter.IsActive() && !TeleportOK(teleporter.Position());
        const bool teleportable =
            !IsOneOf(shot.kind, ShotKind::None, ShotKind::SteelBall, ShotKind::FireBall, ShotKind::FlyingBomb);
        // A null position tells the teleporter that there is nothing to pull, either because no
        // shot is in flight or because its kind does not teleport.
        pulling |= teleporter.Update(ticks, teleportable ? &shot.position : nullptr);
    }
    if (blocked) RemoveTeleporters();
    return pulling;
}

void GameBoard::TeleportFrom(GridPos entry) {
    constexpr float kMatchDelay = 50;  // The marble grows in before it pops anything.
    LeaveAfterimage(*this);
    AddGridEffect({.kind = GridEffect::Kind::MidRangeBounce, .pos = entry, .strength = -2, .radius = 256});
    // The first active teleporter is taken for the exit, so the entry must have stopped being
    // active by now. Without an exit the shot stays as it was, though the effects at the entry
    // have already begun.
    const auto exit = std::ranges::find_if(actors.teleporters, &Teleporter::IsActive);
    if (exit == actors.teleporters.end()) return;

    const GridPos pos = exit->Position();
    PlaySound(SOUND_TELEPORTING);
    exit->Close();
    shot.position = CellCenter(pos);
    // GoodShot pays a trick shot when wallSide is not zero, and greatShot makes it the
    // teleporter's bonus instead of the wall's.
    shot.wallSide = 1;
    shot.greatShot = true;
    if (IsGhost(shot.kind)) shot.kind = ShotOfColor(ColorOf(shot.kind));  // A ghost cell could never be matched.
    PutBall(pos, kMatchDelay, /*place=*/shot.kind != ShotKind::ExplodingBall);
    // Has to follow PutBall, which fills the cell. From zero the marble grows in during the match
    // delay.
    cells[pos].scale = 0;
    cells[pos].wobble.offset = {};
    shot.velocity = {};
    AddGridEffect({.pos = pos, .delay = 25, .strength = 2, .radius = 256, .spreadDelay = 0.5f});

    CountMission(MissionId::Marbleporter);
    CountAchievement(AchievementId::MarbleMagician);
}
