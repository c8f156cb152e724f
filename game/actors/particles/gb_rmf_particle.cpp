/*
 * Draws the particle shifted by the board's scroll and restores the draw mode it found.
 */
#include "game/actors/particles/gb_rmf_particle.h"

#include "framework/graphics/draw_scopes.h"
#include "game/playfield/game_board.h"

void GBRMFParticle::draw(Graphics* g) {
    const ScopedDrawMode restore(g, g->GetDrawMode());
    const ScopedTranslate toScreen(g, 0, -board_.descent.scroll);
    RMFParticle::draw(g);
}
