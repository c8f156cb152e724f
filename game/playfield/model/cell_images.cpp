/*
 * Fills and reads the table that gives each cell type its picture. MapMarbleImages loads it from
 * two constant lists, one by colour and one by type, and passes each entry through MapMarbleImage,
 * which does the range check. Lookups for shots go through the same table by way of CellOf, so a
 * ball in flight and the cell it becomes share one picture.
 */
#include "game/playfield/model/cell_images.h"

#include "game/actors/bosses/boss_portraits.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"

namespace {

constexpr Point kBallOffset{-2, -2};

struct ColorImages {
    PCImage** marble;
    PCImage** colorMine;
    PCImage** colorizer;
};

// Rows must follow the colour indexes, red 0 to orange 6, because the row number is used as the
// colour.
constexpr ColorImages kColorImages[kMarbleColors] = {
    {&IMAGE__GAME_RED_MARBLE, &IMAGE__GAME_RED_COLOR_MINE, &IMAGE__GAME_RED_SMALL_COLORIZER},
    {&IMAGE__GAME_CYAN_MARBLE, &IMAGE__GAME_CYAN_COLOR_MINE, &IMAGE__GAME_CYAN_SMALL_COLORIZER},
    {&IMAGE__GAME_YELLOW_MARBLE, &IMAGE__GAME_YELLOW_COLOR_MINE, &IMAGE__GAME_YELLOW_SMALL_COLORIZER},
    {&IMAGE__GAME_GREEN_MARBLE, &IMAGE__GAME_GREEN_COLOR_MINE, &IMAGE__GAME_GREEN_SMALL_COLORIZER},
    {&IMAGE__GAME_MAGENTA_MARBLE, &IMAGE__GAME_MAGENTA_COLOR_MINE, &IMAGE__GAME_MAGENTA_SMALL_COLORIZER},
    {&IMAGE__GAME_BLUE_MARBLE, &IMAGE__GAME_BLUE_COLOR_MINE, &IMAGE__GAME_BLUE_SMALL_COLORIZER},
    {&IMAGE__GAME_ORANGE_MARBLE, &IMAGE__GAME_ORANGE_COLOR_MINE, &IMAGE__GAME_ORANGE_SMALL_COLORIZER},
};

struct TypeImage {
    CellType type;
    PCImage** handle;
    Point offset;
};

// A type without a row, such as LightningOrb or HiddenUnbreakable, has no picture unless
// MapMarbleImage is called for it separately.
constexpr TypeImage kTypeImages[] = {
    {CellType::MarbleMine, &IMAGE__GAME_MARBLE_MINE, {-3, -3}},
    {CellType::Bomb, &IMAGE__GAME_BOMB_BALL, {1.5f, -11}},
    {CellType::Rainbow, &IMAGE__GAME_RAINBOW_MARBLE, kBallOffset},
    {CellType::Wood, &IMAGE__GAME_WOODEN_BLOCK, {-4, -4}},
    {CellType::GrenadeOrb, &IMAGE__GAME_GRENADE_ORB_BUBBLE, kBallOffset},
    {CellType::Hourglass, &IMAGE__GAME_HOUR_GLASS_BUBBLE, kBallOffset},
    {CellType::Coin, &IMAGE__PERM_TOKEN, {13, 14}},
    {CellType::SteelOrb, &IMAGE__GAME_STEEL_ORB_BUBBLE, kBallOffset},
    {CellType::FireInTheHole, &IMAGE__GAME_FIRE_IN_THE_HOLE, {2, 2.5f}},
    {CellType::Times2, &IMAGE__GAME_X2_MULTIPLIER, {7, 7}},
    {CellType::Times3, &IMAGE__GAME_X3_MULTIPLIER, {7, 7}},
    {CellType::SteelBall, &IMAGE__GAME_STEEL_BALL, kBallOffset},
    {CellType::EmptyBubble, &IMAGE__GAME_EMPTY_BUBBLE, kBallOffset},
    {CellType::SmallKey, &IMAGE__GAME_SMALL_KEY, {12, 12}},
    {CellType::Key, &IMAGE__GAME_KEY, {4, 4}},
    {CellType::Brick, &IMAGE__GAME_BRICK_BLOCK, {-4, -4}},
    {CellType::BumperOrb, &IMAGE__GAME_BUMPER_ORB_BUBBLE, kBallOffset},
    {CellType::FireBubble, &IMAGE__GAME_FIRE_BUBBLE, {33, 34}},
    {CellType::Ice, &IMAGE__GAME_BIG_ICE_SINGLE, {-3, -6}},
    {CellType::Spinner, &IMAGE__GAME_SPINNER, {31, 32}},
    {CellType::ColorLine, &IMAGE__GAME_COLOR_LINE, {-1.5f, -11}},
    {CellType::Skull, &IMAGE__GAME_SKULL_MEDALLION, {-6, -4.5f}},
    {CellType::MoleHole, &IMAGE__BOSS_MOLEY_HOLE, {0, 0}},
    {CellType::Unbreakable, &IMAGE__GAME_UNBREAKABLE_BLOCK, {-2, -4.5f}},
};

}  // namespace

void CellImages::MapMarbleImages() {
    // The whole table is emptied first, so entries mapped one by one must be added after this call
    // or they are lost.
    images_ = {};
    for (int color = 0; color < kMarbleColors; ++color) {
        const ColorImages& images = kColorImages[color];
        MapMarbleImage(MarbleOfColor(color), images.marble, 0, kBallOffset);
        // Ghosts are numbered as shots, so CellOf shifts them to their cell: colour 2 is shot 56
        // and cell 57, drawn with the yellow marble.
        MapMarbleImage(CellOf(GhostOfColor(color)), images.marble, 0, kBallOffset);
        MapMarbleImage(ColorMineOfColor(color), images.colorMine, 0, kBallOffset);
        MapMarbleImage(ColorizerOfColor(color), images.colorizer, 0, {2, 2});
    }
    for (const TypeImage& image : kTypeImages) MapMarbleImage(image.type, image.handle, 0, image.offset);
}

void CellImages::MapMarbleImage(CellType type, PCImage** handle, int cel, Point offset) {
    // Codes outside 0 to 99, such as Outside (-1) or Obstacle (2000), are ignored without any
    // notice.
    if (Covers(type)) images_[Code(type)] = {handle, cel, offset};
}

// Codes out of range share entry 0, the one for Empty. A FireBall shot, for example, becomes cell
// 238 and ends up there. Neither list above has a row for Empty, so the entry stays without a
// picture; mapping one to it would show it for all these types.
const CellImage& CellImages::operator[](CellType type) const { return images_[Covers(type) ? Code(type) : 0]; }
