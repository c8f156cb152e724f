/*
 * Flies an hourglass in along a looping path to its slot, and sends a ring of sparks round the
 * clock on landing. PathTo supplies the way points and LoopingFlightParticle is given them to fly.
 */
#include "game/actors/particles/flights/hourglass_intro_particle.h"

#include <array>

#include "framework/graphics/pc_image.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/shape_outlines.h"
#include "game/playfield/game_board.h"

namespace {

constexpr Point kClockCenter{63, 57};  // Below the top inset.

// In from the right and once round the middle of the screen.
std::array<Point, 6> PathTo(Point slot) {
    const Point screen{static_cast<float>(Board::GetWidth()), static_cast<float>(Board::GetHeight())};
    const Point middle = screen / 2;
    // Starts a picture's width beyond the right edge. On a screen of 640 by 960 the way then leads
    // through (220, 580), (220, 380), (420, 380) and (420, 580), clockwise as seen, to the slot.
    return {Point{screen.x + IMAGE__PERM_HOURGLASS->GetWidth(), 0.75f * screen.y},
            middle + Point{-100, 100},
            middle + Point{-100, -100},
            middle + Point{100, -100},
            middle + Point{100, 100},
            slot};
}

}  // namespace

HourglassIntroParticle::HourglassIntroParticle(GameBoard& board, Point slot)
    : LoopingFlightParticle(board, PathTo(slot), 2, {64, 128, 255}, 2) {
    ++sRefCount;
}

void HourglassIntroParticle::draw(Graphics* g) { DrawPicture(g, IMAGE__PERM_HOURGLASS); }

// Sparks run once round the clock.
void HourglassIntroParticle::Land() {
    // The point count is taken from the outline itself, so it matches what setPoints hands over.
    auto& ring = board_.hudLayer.add<TailParticle>(static_cast<int>(std::size(CIRCLE_POLYGON)), &board_.hudLayer,
                                                   &IMAGE__GAME_INTERFACE_PARTICLE_STAR_SHARP, 2.4f, 0.01f);
    ring.setPoints(CIRCLE_POLYGON);
    // The top inset moves the clock down but not sideways, so x needs no correction.
    ring.setPosition(kClockCenter.x, board_.GetTopInterfaceYOffset() + kClockCenter.y);
    ring.setColor(255, 255, 0, 255, 0, 0);
    ring.setAdditive(true);
    ring.setAngleSpeed(2);
    ring.setFadeSpeed(0.01f);
}
