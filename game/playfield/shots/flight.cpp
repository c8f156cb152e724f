/*
 * Holds the rules of flight that real balls and the aim line share: turning at walls, finding the
 * cell to test, and deciding whether a ball sticks to what lies beside it. These change nothing on
 * the board, so a rehearsal can call them freely. DeflectedByBoss and Jolt, in contrast, act on
 * the real board and its shot.
 */
#include "game/playfield/shots/flight.h"

#include <algorithm>

#include "framework/bridges/device.h"
#include "framework/particles/fading_particles.h"
#include "game/actors/bosses/boss.h"

// The direction counts as well as the place. A ball at 43 moving left is turned; if it is still at
// 44 afterwards, it now moves right and is not turned back.
int ReflectAtWalls(Point position, Point& velocity) {
    const int side = velocity.x < 0 && position.x <= kLeftWall    ? -1
                     : velocity.x > 0 && position.x >= kRightWall ? 1
                                                                  : 0;
    if (side != 0) velocity.x = -velocity.x;
    return side;
}

GridPos CollisionCell(const GameBoard& board, Point ball) {
    // Above the grid the row is held at 0, and the column is kept within the width of its row.
    const int row = std::max(static_cast<int>(ball.y + board.descent.scroll) / kRowPitch, 0);
    return {std::clamp(ColumnAt(static_cast<int>(ball.x), row), 0, RowWidth(row) - 1), row};
}

std::optional<GridPos> SideAhead(GridPos cell, Point velocity) {
    if (velocity.x == 0) return std::nullopt;
    return velocity.x < 0 ? cell.West() : cell.East();
}

bool SticksToSide(const GameBoard& board, ShotKind kind, GridPos side) {
    const CellType neighbor = board.cells.TypeAt(side);
    return IsOneOf(kind, ShotKind::Bomb, ShotKind::Rainbow) || neighbor == CellType::MarbleMine ||
           GameBoard::compatibleTypes(CellOf(kind), neighbor, board.GetBigObstacleType(side));
}

// A big marble holds its own colour, wood holds bombs, and other obstacles hold any ball. Outside
// obstacles, a marble needs its own colour, while orbs, colour mines, bottles and skulls take
// everything.
bool GameBoard::compatibleTypes(CellType ball, CellType neighbor, ObstacleKind owner) {
    if (neighbor == CellType::Obstacle) {
        if (IsBigMarble(owner)) return ball == MarbleOfColor(ColorOf(owner));
        return owner != ObstacleKind::Wood || ball == CellType::Bomb;
    }
    if (IsMarble(neighbor)) return ball == neighbor;
    return IsLightningOrb(neighbor) || IsColorMine(neighbor) || IsOneOf(neighbor, CellType::ColorLine, CellType::Skull);
}

bool DeflectedByBoss(GameBoard& board, GridPos cell) {
    const Shot& shot = board.shot;
    for (Boss* boss : Boss::BossTraverser()) {
        const std::optional<Boss::Deflection> deflection = boss->Deflect(cell, shot.kind, shot.position, shot.velocity);
        // A flying bomb is never thrown off, though the bosses are still asked about it.
        if (!deflection || shot.kind == ShotKind::FlyingBomb) continue;

        const CellImage& image = board.cellImages[shot.kind];
        auto& ball = board.hudLayer.add<MovingFadingParticle>(shot.position.x, shot.position.y, image.handle);
        ball.cel = image.cel;
        ball.setSrcVector(deflection->direction * Shot::kSubSteps);
        ball.setDstVector(deflection->direction * (Shot::kSubSteps * 1.5f));
        ball.setScale(1, deflection->finalScale);
        ball.setCombinedSpeed(0.02f);
        return true;
    }
    return false;
}

void Jolt(GameBoard& board, GridPos pos, Point direction) {
    board.Bounce(pos, direction, 256, isTablet() ? 1.5f : 1.6f, 0, false);
}
