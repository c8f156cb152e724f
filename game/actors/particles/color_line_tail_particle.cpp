/*
 * Writes the row's current screen height into points 1 and 2 before the base update, so that it
 * works from where the row is now; point 0 is left alone.
 */
#include "game/actors/particles/color_line_tail_particle.h"

#include "game/playfield/game_board.h"

ColorLineTailParticle::ColorLineTailParticle(GameBoard& board, int row, ParticleManager* manager, PCImage** image,
                                             float life, float delay)
    : TailParticle(3, manager, image, life, delay), board_(board), row_(row) {}

bool ColorLineTailParticle::update(float dt) {
    const float rowY = board_.toScreenF({0, row_}).y;
    for (const int index : {1, 2}) setPoint(index, point(index).x, rowY);
    return TailParticle::update(dt);
}
