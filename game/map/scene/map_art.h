#pragma once

#include <memory>

#include "framework/graphics/image_font.h"
#include "game/assets/atlas.h"
#include "game/map/model/map_model.h"

// The pictures and the font of one map. Everything else on the map borrows from here.
struct MapArt {
    explicit MapArt(const MapTheme& mapTheme);

    // Reads the theme's map file, with this art for its tiles. A missing file gives an empty map.
    MapModel LoadLevel();

    const MapTheme& theme;
    Atlas shared{"level_select_shared_atlas"};
    Atlas world;
    PCImage background;
    std::unique_ptr<PCImage> overlay;
    ImageFont font{"fonts/oingo24_trans.fnt"};
};
