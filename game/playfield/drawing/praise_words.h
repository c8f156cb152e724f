#pragma once

#include "framework/scene/board.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/model/field_layout.h"

// The word that crowns a won level.
struct PraiseWord {
    PCImage** image;
    PCImage** glow;
};

// For one, two and three stars.
inline constexpr PraiseWord kPraiseWords[] = {
    {&IMAGE__GAME_INTERFACE_WELL_DONE, &IMAGE__GAME_INTERFACE_WELL_DONE_GLOW},
    {&IMAGE__GAME_INTERFACE_FANTASTIC, &IMAGE__GAME_INTERFACE_FANTASTIC_GLOW},
    {&IMAGE__GAME_INTERFACE_SMASHING, &IMAGE__GAME_INTERFACE_SMASHING_GLOW},
};

inline Point PraiseCenter(const FieldLayout& layout) {
    return {Board::GetWidth() / 2.0f, layout.playHeight / 2.0f - 48};
}
