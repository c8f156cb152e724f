#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "game/map/model/map_model.h"

// The pictures that a map file's tile numbers stand for.
struct MapTileset {
    static constexpr int kRoadCount = 6;

    const PCImage* block = nullptr;
    std::array<const PCImage*, kRoadCount> roads{};
    std::function<const PCImage*(std::string_view name)> findDecoration;  // Null for a name that is unknown.
    std::span<const DecorRule> decorRules;
};

// Reads the map editor's JSON. A damaged entry is skipped, and a text that does not parse gives an empty map.
MapModel ReadMap(std::string_view json, const MapTileset& tileset, IntPoint screen);
