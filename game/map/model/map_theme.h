#pragma once

#include <span>
#include <string>
#include <string_view>

enum class DecorAnimation { None, Sway, Squash, Stretch };
enum class Weather { None, Snow, Bubbles };

// Which pictures of a map's decoration set come alive, and how.
struct DecorRule {
    int firstId;
    int lastId;
    int oneIn;  // The odds that one such decoration moves.
    DecorAnimation animation;
    float amplitude = 0.05f;
};

// The fog or the waves that drift in front of a map.
struct MapOverlay {
    std::string_view file;  // Empty for none.
    float alpha = 0;
    float alphaSwing = 0;
};

// What sets one world's map apart from the others.
struct MapTheme {
    std::string FilePath() const;

    std::string_view fileName;
    std::string_view tileName;  // In the names of the block and the roads.
    std::string_view background;
    std::string_view atlas;
    std::span<const DecorRule> decorRules;
    MapOverlay overlay{};
    bool largeHardGlow = false;  // To show through the overlay.
    Weather weather = Weather::None;
};

// A number that is no world gets a theme without files.
const MapTheme& MapThemeOf(int world);
