/*
 * Gathers the pictures one map is drawn with and builds its model: the constructor loads what the
 * theme names, and LoadLevel collects tile pieces from the world atlas and hands them to the map
 * reader with the file's text.
 */
#include "game/map/scene/map_art.h"

#include <fmt/core.h>

#include "engine/files.h"
#include "framework/graphics/resource_files.h"
#include "framework/scene/board.h"
#include "game/map/model/map_file.h"

MapArt::MapArt(const MapTheme& mapTheme) : theme(mapTheme), world(theme.atlas), background(theme.background) {
    if (!theme.overlay.file.empty()) overlay = std::make_unique<PCImage>(theme.overlay.file);
    font.SetCharSpacing(-11);
    font.SetHeight(28);
    font.SetScale(0.66f);
}

MapModel MapArt::LoadLevel() {
    MapTileset tileset;
    tileset.block = world.Piece(fmt::format("level_selection_block_{}", theme.tileName));
    // Road pieces are numbered from 01 in the atlas, so index 0 asks for the name ending in "_01".
    for (int road = 0; road < MapTileset::kRoadCount; ++road) {
        tileset.roads[road] = world.Piece(fmt::format("level_selection_road_{}_{:02}", theme.tileName, road + 1));
    }
    // The lambda holds this MapArt, so it may only be called while the MapArt lives.
    tileset.findDecoration = [this](std::string_view name) { return world.Has(name) ? world.Piece(name) : nullptr; };
    tileset.decorRules = theme.decorRules;

    const std::optional<engine::Bytes> file = engine::ReadFile(theme.FilePath());
    if (!file) LogMissing("map " + theme.FilePath());
    return ReadMap(file ? engine::AsText(*file) : "", tileset, {Board::mWidth, Board::mHeight});
}
