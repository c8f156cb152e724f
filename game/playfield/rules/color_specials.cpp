// The colour line paints its row; a colour mine melts every visible marble of its colour.

#include <cstdlib>

#include "game/actors/obstacles/big_color_obstacle.h"
#include "game/actors/particles/color_line_tail_particle.h"
#include "game/actors/particles/debris.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/playfield/rules/lightning.h"
#include "game/profile/progress_reports.h"

namespace {

// Answers how many changed. The paint travels outward from the bottle.
int PaintRow(GameBoard& board, GridPos bottle, CellType marble) {
    int changed = 0;
    for (GridPos pos : Grid::Row(bottle.row)) {
        GridPiece& piece = board.cells[pos];
        // A negative start delays the fade by distance: three columns from the bottle it begins at
        // -0.75.
        const float wait = -0.25f * static_cast<float>(std::abs(pos.col - bottle.col));
        if (IsMarble(piece.type)) {
            // Compared before Recolor overwrites the type. A marble that already has the colour
            // fades too, but adds nothing to the count.
            changed += piece.type != marble;
            piece.Recolor(marble, wait);
        } else if (auto* big = dynamic_cast<BigColorObstacle*>(piece.owner); big && big->MarbleColor() != marble) {
            ++changed;
            big->ChangeColor(BigMarbleOf(marble), wait);
        }
    }
    return changed;
}

void SprayRow(GameBoard& board, GridPos bottle, CellType marble) {
    for (const float reach : {-640.0f, 640.0f}) {
        auto& tail = board.fieldLayer.add<ColorLineTailParticle>(board, bottle.row, &board.fieldLayer,
                                                                 kMarbleDust[ColorOf(marble)], 1, 0.024f);
        const Point end = board.toScreenF(bottle) + Point{reach, 0};
        tail.setPoints(std::array{board.GetDrawPos(bottle), end, end});
        tail.setGravity(2);
        tail.setParticleSpeed(1);
        tail.setAdditive(true);
    }
}

// Answers the ticks that the beam takes to get there.
float FireBeam(GameBoard& board, GridPos mine, Point target, CellType marble) {
    constexpr float kBeamSpeed = 10;
    const Point way = target - board.CellCenter(mine);
    // A target 300 pixels away takes 30 ticks. PopVisible uses the answer as the pop delay, so a
    // marble bursts as its beam arrives.
    const float ticks = way.Length() / kBeamSpeed;
    auto beam = std::make_unique<Lightning>(board, mine.Center(), VectorToAngle(way.x, way.y), way.Length(),
                                            /*colorMine=*/true);
    beam->SetDuration(ticks);
    beam->SetColor(sGhostBallColors[ColorOf(marble)]);
    board.actors.lightnings.insert(board.actors.lightnings.begin(), std::move(beam));
    return ticks;
}

}  // namespace

// Does nothing unless the cell at pos is a colour line. If the given type is no marble, a random
// one is tried and then red, since the paint and the dust table both need a marble's colour.
void GameBoard::ColorLine(GridPos pos, CellType marble) {
    if (cells.TypeAt(pos) != CellType::ColorLine) return;
    if (!IsMarble(marble)) marble = GetRandomBallType();
    if (!IsMarble(marble)) marble = CellType::Red;  // There is nothing left to paint.

    CountMission(MissionId::MarblePainter, PaintRow(*this, pos, marble));
    // At 0 the cell counts as popping, no longer as settled, with no delay left.
    cells[pos].popTimer = 0;
    cells[pos].fired = true;
    PlaySound(SOUND_COLOR_LINE);
    SprayRow(*this, pos, marble);
}

// Sets off the colour mines next to pos and answers how many marbles they set to pop. With several
// mines the flash and the shot's flag still come once, and not at all when no marble was hit.
int GameBoard::colorMine(GridPos pos, int ballInfoId) {
    int count = 0;
    for (GridPos neighbor : pos.Neighbors()) {
        if (IsColorMine(gridTypeAt(neighbor))) count += colorMineFrom(neighbor, ballInfoId);
    }
    if (count > 0) {
        BGAdditiveFlash(0.75f, 0.015f);
        SetBallInfoColorMineFlag(ballInfoId, true);
    }
    return count;
}

// The cell must hold a colour mine, because its type gives the colour. Setting popTimer leaves
// that type in place for the lookup.
int GameBoard::colorMineFrom(GridPos pos, int ballInfoId) {
    cells[pos].popTimer = 0;
    cells[pos].fired = true;
    CountMission(MissionId::ColorMiner);
    return PopVisible(MarbleOfColor(ColorOf(cells[pos].type)), pos, ballInfoId);
}

int GameBoard::PopVisible(CellType marble, GridPos mine, int ballInfoId) {
    constexpr float kBounce = 2.5f;
    int count = 0;
    for (GridPos pos : Grid::Rows(minPopY(true), kGridRows - 1)) {
        GridPiece& piece = cells[pos];
        if (piece.IsSettled(marble)) {
            // StartPop unsettles the marble at once, though it bursts later, so a second mine of
            // the same colour does not count it again. The marbles share the current chain, which
            // is not advanced here.
            piece.StartPop(FireBeam(*this, mine, CellCenter(pos), marble), scoring.chainIndex);
            piece.melts = true;
            piece.pendingBounce = kBounce;
            scoring.CurrentChain().ballInfoId = ballInfoId;
            ++count;
        } else if (piece.IsSettled() && piece.owner && BigMatch(*piece.owner, marble)) {
            BigObstacle& big = *piece.owner;
            // The beam is aimed and timed to the big marble's centre, not to the cell where the
            // scan met it.
            PopBigMarble(big, FireBeam(*this, mine, big.GetCenterScreen(), marble), kBounce, /*melt=*/true);
            ++count;
        }
    }
    if (count > 0) {
        PlaySound(SOUND_COLOR_MINE);
        PlaySound(SOUND_COLOR_MINE);  // Twice, for loudness.
    }
    return count;
}
