/*
 * Flies an earned star through a loop over the field to its slot, then tells the board which star
 * has landed. The base class moves and spins it; this code supplies the path, the look and the
 * landing call.
 */
#include "game/actors/particles/flights/star_particle.h"

#include <array>

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"

namespace {

constexpr float kFlightSeconds = 1.5f;
constexpr float kSpin = 250 / (kFlightSeconds * 100);  // 250 degrees over the flight.

// The second star comes from the right, the others from the left.
std::array<Point, 7> PathTo(int star, Point slot) {
    const Point loop{Board::GetWidth() / 2.0f, 0.4f * Board::GetHeight()};
    // Mirrors the loop: star 2 starts 300 to the right of its centre, the others 300 to the left.
    const float side = star == 2 ? -1 : 1;
    return {loop + Point{-300 * side, 400},
            loop + Point{100 * side, 0},
            loop + Point{0, -100},
            loop + Point{-100 * side, 0},
            loop + Point{0, 100},
            loop + Point{star == 2 ? -75.0f : 100.0f, 0},
            slot};
}

}  // namespace

StarParticle::StarParticle(GameBoard& board, int star, Point slot)
    : LoopingFlightParticle(board, PathTo(star, slot), kFlightSeconds, {255, 200, 0}, kSpin), star_(star) {
    kind = kKind;
}

void StarParticle::draw(Graphics* g) {
    // Opaque while the scale is 1 or more, then fading with it to 0.25 at the slot.
    const ScopedTint tint(g, kWhite.WithAlpha(ToAlpha(std::min(Scale(), 1.0f))));
    DrawPicture(g, IMAGE__GAME_INTERFACE_BIG_STAR);
}

void StarParticle::Land() { board_.StarEffectDone(star_); }
