/*
 * Reads a map's JSON into a model of layers, decorations, bosses, dots and signs. Tile sets are
 * read first, because a layer names its tiles by global number and only a set's first number turns
 * that into an index within the set. Each layer is then read in file order, with height and wobble
 * layers changing the tiles of the first layer. Absent or mistyped values read as zero or empty,
 * so a faulty entry is skipped or gets defaults instead of stopping the load.
 */
#include "game/map/model/map_file.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

#include "engine/log.h"

namespace {

// Far beyond any real map, and small enough for sums and products of such numbers to fit an int.
constexpr int kLargestNumber = 1'000'000;

// Indexed by the road tile's id within its set, like the pictures in MapTileset::roads, so both
// must keep the same order.
constexpr IntPoint kRoadOffsets[MapTileset::kRoadCount] = {{16, 7}, {19, 7}, {64, 8}, {12, 9}, {21, 25}, {20, 6}};
// The position of a name here is its index in the model's signs, so reordering the names would
// swap the signs.
constexpr std::string_view kSignTypes[kMapSignCount] = {"tournament", "leaderboard", "funstats", "bonuslevels"};

// The height set has this many tiles that raise the ground, a step further each, and then as many that lower it.
constexpr int kHeightSteps = 10;
constexpr int kHeightStep = 10;

// The number that a text starts with, or 0.
int LeadingNumber(std::string_view text) {
    int number = 0;
    // On text without a leading number, or with one too large for an int, from_chars leaves the 0
    // in place. "12b" gives 12, and "-7" gives -7.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::clamp(number, -kLargestNumber, kLargestNumber);
}

// "../forest/oak.png" gives "oak".
std::string_view PieceName(std::string_view path) {
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    // Without a dot find returns npos, and substr then keeps the whole name.
    return path.substr(0, path.find('.'));
}

// A view of a JSON value that may be absent or of the wrong type, and then reads as zero or empty.
class Json {
public:
    // Holds a bare pointer into the parsed tree, so neither this nor the text views it gives may
    // outlive that tree.
    explicit Json(const cJSON* item) : item_(item) {}

    // cJSON answers null for a missing key or a null parent, so lookups can be chained:
    // object["properties"]["yOffset"] reads as empty even when there are no properties.
    Json operator[](const char* key) const { return Json(cJSON_GetObjectItem(item_, key)); }
    bool IsNumber() const { return cJSON_IsNumber(item_); }
    float Number() const {
        // The clamp happens on the double, before the casts, because casting an out-of-range value
        // to int is undefined.
        return IsNumber() ? static_cast<float>(std::clamp<double>(item_->valuedouble, -kLargestNumber, kLargestNumber))
                          : 0;
    }
    int Int() const { return static_cast<int>(Number()); }
    std::string_view Text() const { return cJSON_IsString(item_) ? item_->valuestring : ""; }
    std::string_view Key() const { return item_ && item_->string ? item_->string : ""; }

    std::vector<Json> Items() const {
        std::vector<Json> items;
        // Arrays and objects both chain their members as children, so this walks either; the
        // members of an object also carry their Key.
        for (const cJSON* child = item_ ? item_->child : nullptr; child; child = child->next) items.emplace_back(child);
        return items;
    }

private:
    const cJSON* item_;
};

// Builds a model from the tile sets and then the layers of one file.
class MapReader {
public:
    MapReader(MapModel& map, const MapTileset& tileset) : map_(map), tileset_(tileset) {}

    void ReadTileSet(Json set) {
        // Without a first number no tile could be matched to this set.
        if (!set["firstgid"].IsNumber()) return;
        const std::string_view name = set["name"].Text();
        const int firstGid = set["firstgid"].Int();
        if (name == "RoadMap") firstRoad_ = firstGid;
        if (name == "GroundHeight") firstHeight_ = firstGid;
        if (name == "Decorations") {
            firstDecoration_ = firstGid;
            // The tiles are keyed by their id within the set, which ReadDecorPicture takes from
            // Key.
            for (const Json tile : set["tiles"].Items()) ReadDecorPicture(tile);
        }
    }

    void ReadLayer(Json source) {
        const std::string_view name = source["name"].Text();
        map_.layers.push_back({std::string(name), source["width"].Int(), source["height"].Int(), {}});
        // The layer is already in the model here, so layers.front() exists even while the first
        // one is being read.
        ReadTiles(map_.layers.back(), source["data"].Items());
        for (const Json object : source["objects"].Items()) {
            if (!object["x"].IsNumber() || !object["y"].IsNumber()) continue;
            if (name == "Decorations") ReadDecoration(object);
            if (name == "LevelsDecor") ReadBoss(object);
            if (name == "Levels") ReadDot(object);
        }
    }

private:
    static Point Position(Json object) { return {object["x"].Number(), object["y"].Number()}; }
    static Point Size(Json object) { return {object["width"].Number(), object["height"].Number()}; }
    // Negative when the file has no such set.
    static int LocalId(int gid, std::optional<int> firstGid) { return firstGid ? gid - *firstGid : -1; }

    void ReadDecorPicture(Json tile) {
        const std::string_view name = PieceName(tile["image"].Text());
        const PCImage* image = tileset_.findDecoration(name);
        if (!image) engine::Log("=== skipped image {}", name);
        // The id is recorded even when no picture was found, so objects that use it are still
        // read, with a null image.
        decorPictures_[LeadingNumber(tile.Key())] = image;
    }

    void ReadTiles(MapModel::Layer& layer, const std::vector<Json>& gids) {
        if (layer.name == "Ground" || layer.name == "Road") {
            // A layer without a positive width keeps an empty tile list.
            if (layer.width <= 0) return;
            for (const Json gid : gids) SetTileInfo(layer.tiles.emplace_back(), layer.name, gid.Int());
            return;
        }
        // Other layers store no tiles of their own but mark those of the first layer, matched by
        // index. Ground therefore has to come first in the file, and surplus entries on either
        // side are ignored.
        std::vector<MapModel::Tile>& ground = map_.layers.front().tiles;
        for (std::size_t i = 0; i < std::min(gids.size(), ground.size()); ++i) {
            if (layer.name == "GroundHeight") SetTileHeight(ground[i], gids[i].Int());
            if (layer.name == "WobblyTiles" && gids[i].Int() > 0) ground[i].wobbly = true;
        }
    }

    void SetTileInfo(MapModel::Tile& tile, std::string_view layerName, int gid) const {
        tile.gid = gid;
        if (gid <= 0) return;
        if (layerName == "Ground") {
            // Every filled ground cell gets the same block, whatever its number.
            tile.image = tileset_.block;
        } else if (const int id = LocalId(gid, firstRoad_); id >= 0 && id < MapTileset::kRoadCount) {
            tile.image = tileset_.roads[id];
            tile.offset = kRoadOffsets[id];
        }
    }

    void SetTileHeight(MapModel::Tile& tile, int gid) const {
        const int id = LocalId(gid, firstHeight_);
        if (id < 0 || id >= 2 * kHeightSteps) return;
        // Ids 0 to 9 raise the ground by 10 to 100, and ids 10 to 19 lower it by the same steps:
        // id 3 gives 40, id 12 gives -30.
        tile.groundHeight = (id % kHeightSteps + 1) * (id < kHeightSteps ? kHeightStep : -kHeightStep);
    }

    void ReadDecoration(Json object) {
        const int id = LocalId(object["gid"].Int(), firstDecoration_);
        // This also catches a missing set and a number below its start, which both give a negative
        // id. It keeps the lookup with [] below from adding an entry.
        if (!decorPictures_.contains(id)) return;
        const std::string_view type = object["type"].Text();
        DecorImage decor{.position = Position(object),
                         .size = Size(object),
                         .yOffset = LeadingNumber(object["properties"]["yOffset"].Text()),
                         .rotation = object["rotation"].Int(),
                         .shouldWobble = type == "shouldWobble",
                         .flipped = object["properties"]["isFlipped"].Text() == "true",
                         .image = decorPictures_[id]};
        // The ranges include both ends, and there is no break, so a decoration covered by several
        // rules gets each of them in turn.
        for (const DecorRule& rule : tileset_.decorRules) {
            if (id >= rule.firstId && id <= rule.lastId) decor.Animate(rule);
        }
        for (int sign = 0; sign < kMapSignCount; ++sign) {
            // If two decorations carry the same sign type, the later one sets the position.
            if (type == kSignTypes[sign]) map_.signs[sign] = decor.position;
        }
        map_.decorations.push_back(decor);
    }

    void ReadBoss(Json object) {
        const auto picture = decorPictures_.find(LocalId(object["gid"].Int(), firstDecoration_));
        if (picture != decorPictures_.end()) map_.bosses.push_back({Position(object), Size(object), picture->second});
    }

    void ReadDot(Json object) {
        std::string_view name = object["name"].Text();
        // "T12" is contest level 12 and "12" an ordinary one. A name without a number gives level
        // 0.
        const bool contest = name.starts_with('T');
        if (contest) name.remove_prefix(1);
        map_.dots.push_back({.position = ToPoint(ToIntPoint(Position(object))),
                             .level = LeadingNumber(name),
                             .contest = contest,
                             .boss = object["type"].Text() == "boss"});
    }

    MapModel& map_;
    const MapTileset& tileset_;
    std::optional<int> firstRoad_;
    std::optional<int> firstHeight_;
    std::optional<int> firstDecoration_;
    std::map<int, const PCImage*> decorPictures_;  // By their id within the set.
};

}  // namespace

MapModel ReadMap(std::string_view json, const MapTileset& tileset, IntPoint screen) {
    // The tree is freed when this returns. The model stays valid because it copies the layer names
    // and takes its pictures from the tileset, not from the JSON.
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> tree(cJSON_ParseWithLength(json.data(), json.size()),
                                                               cJSON_Delete);
    const Json file(tree.get());
    MapModel map;
    MapReader reader(map, tileset);
    // Text that cannot be parsed gives a null tree and so no sets; the layers are then skipped and
    // an empty model goes on to be fitted.
    if (const std::vector<Json> sets = file["tilesets"].Items(); !sets.empty()) {
        for (const Json set : sets) reader.ReadTileSet(set);
        for (const Json layer : file["layers"].Items()) reader.ReadLayer(layer);
    }
    // A stable sort keeps decorations that compare equal in the order of the file.
    std::ranges::stable_sort(map.decorations, SortDecorations);
    map.FitTo(screen);
    return map;
}
