// Steps what lives on the field beside the cells, and the shot.

#include <algorithm>

#include "game/actors/bad_faller.h"
#include "game/actors/changer.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"
#include "game/playfield/rules/lightning.h"
#include "game/playfield/rules/marble_laser.h"
#include "game/profile/progress_reports.h"

namespace {

// Drops those for which `livesOn` answers false, but only after the pass: a step may search the list or add to it.
template <typename Actor, typename Step>
void StepEach(std::vector<std::unique_ptr<Actor>>& actors, Step livesOn) {
    std::vector<const Actor*> finished;
    // The loop goes by index and reads the size anew, because a step that adds an actor may
    // reallocate the vector and would invalidate iterators. The actors themselves stay put behind
    // their unique_ptr, and one added during the pass is stepped in it too.
    for (std::size_t i = 0; i < actors.size(); ++i) {
        Actor* actor = actors[i].get();
        if (!livesOn(*actor)) finished.push_back(actor);
    }
    // Finished actors are found by address, as positions shift with each erase. Erasing destroys
    // the actor.
    for (const Actor* gone : finished) std::erase_if(actors, [gone](const auto& actor) { return actor.get() == gone; });
}

// The shot is known to fly on entry, so if it no longer does after the effect, this hit ended it
// and the next ball is due.
void MeetShot(GameBoard& board, Point blob) {
    if (!board.shot.IsFlying()) return;
    board.AddBadFallerEffect(blob, /*hitsShot=*/board.shot.kind != ShotKind::SteelBall);
    CountMission(MissionId::MeteorShower);
    CountAchievement(AchievementId::GlowingLineGuardian);
    // A steel ball and a fire ball fly on.
    if (!board.shot.IsFlying()) board.GetNextBall();
}

}  // namespace

void UpdateChangers(GameBoard& board, float ticks) {
    StepEach(board.actors.changers, [&](Changer& changer) {
        if (changer.Update(ticks, board.attempt.IsPlaying())) return true;
        // The lookup may give no piece, so the special is cleared only where one exists.
        if (GridPiece* piece = board.cells.Find(changer.Position())) piece->special = CellType::Empty;
        return false;
    });
}

void UpdateMarbleLasers(GameBoard& board, float ticks) {
    StepEach(board.actors.lasers, [&](MarbleLaser& laser) {
        if (laser.Update(ticks)) return true;
        const GridPos pos = laser.Position();
        // The type is tested as the laser ends, so a cell that no longer holds a lightning orb
        // keeps its content.
        if (IsLightningOrb(board.cells.TypeAt(pos))) board.cells[pos].type = CellType::Empty;
        return false;
    });
}

void UpdateLavaBlobs(GameBoard& board, float ticks) {
    StepEach(board.actors.lavaBlobs, [&](BadFaller& blob) {
        const auto outcome = blob.Update(ticks, board.shot.kind, board.descent.ToField(board.shot.position));
        // Any outcome but Flying flashes the background and removes the blob. A hit goes to
        // MeetShot; otherwise the lava bursts and the field gets a downward jolt.
        if (outcome == BadFaller::Outcome::Flying) return true;
        board.BGAdditiveFlash(0.3f, 0.02f);
        if (outcome == BadFaller::Outcome::HitBall) {
            MeetShot(board, blob.ScreenCenter());
        } else {
            board.AddLavaBurst(blob.ScreenCenter());
            board.MoveDownALittle();
        }
        return false;
    });
}

void UpdateLightnings(GameBoard& board, float ticks) {
    StepEach(board.actors.lightnings, [&](Lightning& bolt) { return bolt.Update(ticks); });
}

void FlyShot(GameBoard& board, float ticks) {
    // At most one update runs. The last branch takes whatever kind is left except None, so a kind
    // with its own flight must be tested before it.
    const ShotKind kind = board.shot.kind;
    if (kind == ShotKind::FlyingBomb) {
        board.UpdateFlyingGrenade(ticks);
    } else if (kind == ShotKind::ExplodingBall) {
        board.UpdateFlyingSuperBall(ticks);
    } else if (kind == ShotKind::SteelBall) {
        board.UpdateFlyingDank(ticks);
    } else if (IsGhost(kind)) {
        board.UpdateFlyingGhostBall(ticks);
    } else if (kind != ShotKind::None) {
        board.UpdateFlyingBall(ticks);
    }
}
