#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/map/model/map_projection.h"
#include "game/map/model/map_theme.h"

class PCImage;

// One picture that stands on a map.
struct DecorImage {
    // Takes up the rule's animation, if the odds fall that way.
    void Animate(const DecorRule& rule);
    void Update(float ticks);

    Point position;  // In the editor's coordinates.
    Point size;
    int yOffset = 0;
    int rotation = 0;           // Degrees, clockwise.
    bool shouldWobble = false;  // It rides on the nearest wobbly tile.
    bool flipped = false;
    const PCImage* image = nullptr;

    DecorAnimation animation = DecorAnimation::None;
    float value = 0;  // The phase of a sway, or the progress of a pulse from 0 to 1.
    float speed = 0;
    float pulsePhase = 0;  // Swaps a pulse between the axes.
    float timer = 0;       // Ticks until the next pulse.
    float amplitude = 0;
};

// Whether `a` stands further back than `b`.
bool SortDecorations(const DecorImage& a, const DecorImage& b);

// The boards of the bonus map.
enum class MapSign { Tournament, Leaderboard, FunStats, BonusLevels };
inline constexpr int kMapSignCount = 4;

// What a map file says, as plain records. Objects keep the editor's coordinates, which `projection` turns into points.
struct MapModel {
    struct Tile {
        int gid = 0;
        IntPoint offset;  // Of a road piece within its tile.
        int groundHeight = 0;
        bool wobbly = false;
        const PCImage* image = nullptr;
    };

    struct Layer {
        IntPoint Cell(int index) const { return {index % width, index / width}; }

        std::string name;
        int width = 0;
        int height = 0;
        std::vector<Tile> tiles;  // Row by row. Only the ground and the road have any.
    };

    struct Figure {
        Point position;
        Point size;
        const PCImage* image = nullptr;
    };

    struct Dot {
        Point position;
        int level = 0;  // From 1; 0 marks the end of the last world.
        bool contest = false;
        bool boss = false;
    };

    // Sets the projection and the scroll limit so that the ground has a margin all round. A short map is centred.
    void FitTo(IntPoint screen);
    // Where a tile's picture is drawn.
    IntPoint TilePosition(const Layer& layer, int index) const;

    std::vector<Layer> layers;            // The first is the ground.
    std::vector<DecorImage> decorations;  // From the back to the front.
    std::vector<Figure> bosses;
    std::vector<Dot> dots;
    std::array<std::optional<Point>, kMapSignCount> signs;
    MapProjection projection;
    IntPoint size;
    IntPoint maxScroll;
};
