// Blasts, and the two traps: marble mines and skulls.

#include "game/actors/bosses/boss.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

// A steel block beside a blast halves it.
float BlastRadius(const GameBoard& board, GridPos pos, HitType blast) {
    // Hidden steel muffles too, except against a fireball, which then keeps the full 160. The
    // caller adds extraRadius afterwards, so that part is not halved.
    const bool muffled = board.closeToA(CellType::Unbreakable, pos) ||
                         (blast != HitType::FireBall && board.closeToA(CellType::HiddenUnbreakable, pos));
    return muffled ? 80 : 160;
}

bool Withstands(CellType type, HitType blast) {
    return IsUnbreakable(type) || (type == CellType::Brick && blast != HitType::FireBall);
}

}  // namespace

// Returns the cells set to pop plus the big obstacles destroyed. The cells only get timers here
// and stay on the grid until those run out, whereas a destroyed obstacle goes at once.
int GameBoard::bombEm(GridPos pos, HitType blast, float delay, float extraRadius) {
    constexpr float kTicksPerPixel = 0.3f;
    if (delay == 0) Shake();
    const float radius = BlastRadius(*this, pos, blast) + extraRadius;
    // StartPop below stores scoring.chainIndex in the cells, so the chain has to be open before
    // the loop and is advanced after it.
    scoring.OpenChain(Scoring::kPopChainStart, shot.multiplier);
    // One obstacle can own several cells and is then hit once per cell in the loop, so the hit
    // tests are reset before it and not between cells.
    ResetBigObstaclesHitTests();
    for (Boss* boss : Boss::BossTraverser()) boss->Explosion(pos, radius);

    int count = 0;
    for (GridPos target : Grid::All()) {
        GridPiece& piece = cells[target];
        if (!piece.IsSettled() || Withstands(piece.type, blast)) continue;
        const float reach = (target.Center() - pos.Center()).Length();
        if (reach > radius) continue;
        if (piece.owner) {
            count += HitBigObstacle(target, blast, pos);
            continue;
        }
        ++count;
        scoring.popSum.Add(target.CenterX(), target.CenterY());
        // The pops spread outwards: a cell 100 pixels away waits 30 ticks, one at 160 waits 48.
        piece.StartPop(reach * kTicksPerPixel, scoring.chainIndex);
        // SetOffSpecial fires an orb only if it is armed; without this it would pop without its
        // bolts.
        if (IsLightningOrb(piece.type)) piece.savedType = GridPiece::kArmed;
    }
    IncScoreChain();
    SetPopTimer(pos, 0);
    return count;
}

void GameBoard::bombEmBad(GridPos pos, bool loud) {
    cells[pos].StartPop(0, kNoChain);
    cells[pos].loud = loud;
    PlaySound(SOUND_IMPLODER_COLLIDE, loud ? 1 : 0.25f);
}

bool GameBoard::bombAt(GridPos pos, bool loud) {
    if (cells.TypeAt(pos) != CellType::MarbleMine) return false;
    bombEmBad(pos, loud);
    return true;
}

bool GameBoard::badBomb(GridPos pos, bool loud) {
    bool any = false;
    // The |= does not short-circuit, so bombAt runs on all neighbours and several mines can go off
    // together.
    for (GridPos neighbor : pos.Neighbors()) any |= bombAt(neighbor, loud);
    if (!any) return false;

    if (loud) {
        Shake();
        RecursiveMidRangeBounce(pos, 320, -128, 0);
        AddGridEffect({.pos = pos, .delay = 15, .strength = 4, .radius = 320, .spreadDelay = 1});
        AddGridEffect({.kind = GridEffect::Kind::BandPush,
                       .pos = {pos.col, MaxGridY()},
                       .delay = 30,
                       .strength = -4,
                       .radius = 320});
    } else {
        RecursiveUndirectionalBounce(pos, 320, -32);
    }
    return true;
}

bool GameBoard::skull(GridPos pos) {
    bool any = false;
    for (GridPos neighbor : pos.Neighbors()) {
        if (gridTypeAt(neighbor) != CellType::Skull) continue;
        cells[neighbor].popTimer = 0;
        const bool centered = pos.row % 2 == 1 && neighbor == pos.SouthEast();
        AddSkullEffect(centered ? GetDrawCenter(neighbor) : GetDrawPos(neighbor));
        any = true;
    }
    return any;
}
