/*
 * Feeds one small hand-written map to ReadMap and compares the resulting model with values worked
 * out by hand. The map mixes sound entries with damaged ones, so the same text serves both for
 * reading tiles, objects and level dots and for passing over what is broken. Two further tests
 * derive bad input from it, by cutting it short or by replacing one character with junk.
 */
#include "game/map/model/map_file.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "framework/graphics/pc_image.h"
#include "tools/autoplay/driver.h"

namespace {

// A gid counts from its tileset's firstgid: with RoadMap at 2, road gid 6 is entry 4. Changing a
// firstgid or a gid therefore shifts the values that the tests expect.
constexpr std::string_view kMap = R"({
 "tilesets": [
  {"name": "RoadMap", "firstgid": 2}, {"name": "GroundHeight", "firstgid": 10},
  {"name": "Decorations", "firstgid": 40,
   "tiles": {"1": {"image": "../art/lost.png"}, "0": {"image": "../art/oak.v2.png"}}}],
 "layers": [
  {"name": "Ground", "width": 2, "height": 2, "data": [1, 1, 1, 1]},
  {"name": "Road", "width": 2, "height": 2, "data": [6, 8, 0, 2]},
  {"name": "GroundHeight", "width": 2, "height": 2, "data": [19, 20, 29, 30, 10, 10]},
  {"name": "WobblyTiles", "width": 2, "height": 2, "data": [0, 1, 0, 0, 1]},
  {"name": "Decorations", "objects": [
   {"gid": 40, "x": 90, "y": 90, "width": 50, "height": 60, "type": "funstats", "properties": {"isFlipped": "True"}},
   {"gid": 40, "x": 99, "y": 99, "type": "shouldWobble", "properties": {"isFlipped": "true", "yOffset": "-20"}},
   {"gid": 41, "x": 200, "y": 200}, {"gid": 42, "x": 1, "y": 1}, {"gid": 3, "x": 1, "y": 1}, {"gid": 40}]},
  {"name": "LevelsDecor", "objects": [{"gid": 40, "x": 5, "y": 6}, {"gid": 99, "x": 5, "y": 6}]},
  {"name": "Levels", "objects": [
   {"name": "12", "x": 41, "y": 41, "type": "boss"}, {"name": "T3", "x": 1, "y": 1}, {"name": 7, "x": 1, "y": 1}]}]})";

class MapFileTest : public testing::Test {
protected:
    // The model points at the fixture's images instead of owning them, so tests can compare
    // addresses, and the images must outlive the map.
    MapModel Read(std::string_view json) {
        const MapTileset tileset{&block,
                                 {&block, nullptr, nullptr, nullptr, &road, nullptr},
                                 [this](std::string_view name) { return name == "oak" ? &oak : nullptr; },
                                 {}};
        return ReadMap(json, tileset, {640, 1136});
    }

    autoplay::Driver driver;
    engine::LogCapture log;
    PCImage block{1, 1};
    PCImage road{1, 1};
    PCImage oak{1, 1};
};

TEST_F(MapFileTest, ReadsTilesAndFitsTheMapToTheScreen) {
    const MapModel map = Read(kMap);
    ASSERT_EQ(map.layers.size(), 7u);
    // The height gids less 10 are 9, 10, 19 and 20, which must read as 100, -10, -100 and 0. The
    // two surplus entries have no tile in a 2 by 2 layer.
    std::vector<int> heights;
    for (const MapModel::Tile& tile : map.layers[0].tiles) heights.push_back(tile.groundHeight);
    EXPECT_EQ(heights, (std::vector{100, -10, -100, 0}));
    EXPECT_TRUE(map.layers[0].tiles[1].wobbly);
    EXPECT_EQ(map.layers[1].tiles[0].image, &road);
    EXPECT_EQ(map.layers[1].tiles[0].offset, (IntPoint{21, 25}));
    // Road gid 8 is entry 6, one past the six road images, and must give no image.
    EXPECT_EQ(map.layers[1].tiles[1].image, nullptr);

    // The blocks' corners run from (-82, -100) to (82, 141).
    EXPECT_EQ(map.size, (IntPoint{328, 408}));
    EXPECT_EQ(map.projection.offset, (IntPoint{182, 564}));
    EXPECT_EQ(map.maxScroll.y, 200);
    EXPECT_EQ(map.projection.Foot(map.dots[0].position), (Point{182 + 82, 564 + 41}));
}

TEST_F(MapFileTest, ReadsObjectsAndSkipsTheDamagedOnes) {
    const MapModel map = Read(kMap);
    ASSERT_EQ(map.decorations.size(), 3u);
    // A yOffset of -20 makes the object at y 99 count as 79, ahead of the one at 90. That one says
    // "True" with a capital, which does not count as flipped.
    EXPECT_TRUE(map.decorations[0].shouldWobble && map.decorations[0].flipped) << "its offset puts it behind";
    EXPECT_FALSE(map.decorations[1].flipped);
    EXPECT_EQ(map.decorations[1].image, &oak);
    EXPECT_EQ(map.decorations[2].image, nullptr);
    EXPECT_TRUE(log.Contains("=== skipped image lost"));
    EXPECT_EQ(map.signs[static_cast<int>(MapSign::FunStats)], (Point{90, 90}));
    EXPECT_EQ(map.bosses.size(), 1u);

    ASSERT_EQ(map.dots.size(), 3u);
    EXPECT_TRUE(map.dots[0].level == 12 && map.dots[0].boss && !map.dots[0].contest);
    EXPECT_TRUE(map.dots[1].level == 3 && map.dots[1].contest);
    // A level name that is a number and not a string keeps its dot, with level 0.
    EXPECT_EQ(map.dots[2].level, 0);
}

TEST_F(MapFileTest, ACutFileGivesAnEmptyMap) {
    // Stops one short of the full size, because the whole text is a valid map.
    for (std::size_t length = 0; length < kMap.size(); ++length) {
        // A buffer of just that size, so that the sanitizers notice a read past its end.
        const std::vector<char> cut(kMap.begin(), kMap.begin() + length);
        const MapModel map = Read({cut.data(), cut.size()});
        ASSERT_TRUE(map.layers.empty()) << length;
        ASSERT_EQ(map.size, IntPoint{});
    }
}

TEST_F(MapFileTest, AGarbledFileKeepsSaneBounds) {
    for (std::size_t at = 0; at < kMap.size(); ++at) {
        for (const std::string_view junk : {"0", "-1", "x", "1e999", "[]", "null"}) {
            const MapModel map = Read(std::string(kMap).replace(at, 1, junk));
            // Some replacements still leave readable JSON, so only the bounds can be checked, not
            // the contents.
            ASSERT_TRUE(map.size.x >= 0 && map.size.x < 1000 && map.size.y >= 0 && map.size.y < 1000) << at << junk;
        }
    }
}

}  // namespace
