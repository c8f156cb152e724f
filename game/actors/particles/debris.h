/*
 * Lists the images that breaking things scatter. Each entry is the address of an image global, so
 * the tables are compile-time constants and the image itself is looked up when used.
 */
#pragma once

#include "game/assets/playfield_assets.h"
#include "game/playfield/model/cell_type.h"

// What is left of things that break. The first two go by colour index.

inline constexpr PCImage** kMarbleDust[kMarbleColors] = {
    &IMAGE__GAME_INTERFACE_DUST_RED,   &IMAGE__GAME_INTERFACE_DUST_CYAN,    &IMAGE__GAME_INTERFACE_DUST_YELLOW,
    &IMAGE__GAME_INTERFACE_DUST_GREEN, &IMAGE__GAME_INTERFACE_DUST_MAGENTA, &IMAGE__GAME_INTERFACE_DUST_BLUE,
    &IMAGE__GAME_INTERFACE_DUST_ORANGE};

// Keep the order the same as in kMarbleDust: an index, such as 3 for green, has to give one colour
// in both.
inline constexpr PCImage** kMarbleShards[kMarbleColors] = {
    &IMAGE__GAME_INTERFACE_PARTICLE_RED,     &IMAGE__GAME_INTERFACE_PARTICLE_CYAN,
    &IMAGE__GAME_INTERFACE_PARTICLE_YELLOW,  &IMAGE__GAME_INTERFACE_PARTICLE_GREEN,
    &IMAGE__GAME_INTERFACE_PARTICLE_MAGENTA, &IMAGE__GAME_INTERFACE_PARTICLE_BLUE,
    &IMAGE__GAME_INTERFACE_PARTICLE_ORANGE};

inline constexpr PCImage** kWoodSplinters[] = {&IMAGE__GAME_PARTICLE_WOOD_1, &IMAGE__GAME_PARTICLE_WOOD_2,
                                               &IMAGE__GAME_PARTICLE_WOOD_3};
inline constexpr PCImage** kBrickSplinters[] = {&IMAGE__GAME_PARTICLE_BRICK_1, &IMAGE__GAME_PARTICLE_BRICK_2,
                                                &IMAGE__GAME_PARTICLE_BRICK_3};
// Shatter adds a burst for each entry, so a longer list means more debris: these three give a
// one-cell block 9 particles.
inline constexpr PCImage** kIceSplinters[] = {&IMAGE__GAME_PARTICLE_GLASS_1, &IMAGE__GAME_PARTICLE_GLASS_2,
                                              &IMAGE__GAME_PARTICLE_GLASS_3};
