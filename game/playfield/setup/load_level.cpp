/*
 * Builds the playing field from a level file and its catalogue entry. LoadLevel() fetches both and
 * hands them to the second overload, which fills the cells with raw codes and lets SetUpCell turn
 * these into a mode, colours and lists of actors. Only then can a key be buried and obstacles
 * claim their cells, and only after that are the level dressed, its contents counted and its
 * opened chests removed. The steps pass their results on through the board, so their order is part
 * of the design. If the file or the entry is missing, the board is just reset and marked as
 * failed.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/log.h"
#include "framework/bridges/analytics.h"
#include "framework/curves/curve_math.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/scatter.h"
#include "game/actors/big_obstacle.h"
#include "game/actors/changer.h"
#include "game/actors/particles/flights/hourglass_intro_particle.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"
#include "game/playfield/rules/marble_laser.h"
#include "game/playfield/setup/current_level.h"
#include "game/playfield/setup/level_file.h"
#include "game/playfield/setup/level_objects.h"
#include "game/playfield/setup/level_report_name.h"
#include "game/playfield/shots/visible_colors.h"

namespace {

// Indexed by world number, so the order must follow the world constants. A tournament uses the
// achievement world's picture.
constexpr const char* kBackgrounds[kWorldCount] = {"bg_achiev_ig.jpg", "bg_forest_ig.jpg", "bg_jungle_ig.jpg",
                                                   "bg_snow_ig.jpg",   "bg_desert_ig.jpg", "bg_water_ig.jpg"};

// The levels that introduce a special ball deal it early, whatever the odds.
struct Introduction {
    LevelNumber level;
    ShotKind ball;
};

constexpr int kIntroducedBall = 4;  // Its place among the first balls.
constexpr LevelNumber kRainbowLevel{kRainbowForest, 5};
constexpr LevelNumber kHueyLevel{kIceyHills, 45};
// Level numbers count from 1 here: {kIceyHills, 8} matches when the profile's level index is 7.
constexpr Introduction kIntroductions[] = {
    {kRainbowLevel, ShotKind::Rainbow},          {{kRainbowForest, 13}, ShotKind::Bomb},
    {{kRainbowForest, 18}, ShotKind::SteelBall}, {{kMysticalJungle, 6}, ShotKind::FlyingBomb},
    {{kIceyHills, 8}, ShotKind::RedGhost},       {{kShiftingSands, 33}, ShotKind::FireBall},
};

constexpr float kTeleporterInterval = 1400;

void ReportStart(const GameBoard& board) {
    const LevelReportName name(board);
    IwAnalytics::SendLevelStart(name.world.c_str(), name.stage.c_str(), name.level.c_str());
    if (board.tournament) return;
    DDNAHelper::LevelStart(gPlayerProfile.LevelPack(), gPlayerProfile.Level() + 1);
    FirebaseHelper::SendLevelStart(gPlayerProfile.LevelPack(), gPlayerProfile.Level() + 1, board.setup.replay);
}

void FocusMapOnLevel(const GameBoard& board) {
    constexpr int kTournamentLevels = 100;
    MapFocus& focus = gPlayerProfile.focus;
    focus.world = gPlayerProfile.LevelPack();
    // The offset keeps tournament levels apart from ordinary ones: index 3 becomes 103.
    focus.level = board.setup.levelIndex + (board.tournament ? kTournamentLevels : 0);
    if (focus.world != kAchievementWorld) return;
    focus.achievementLevel = gPlayerProfile.AchievementLevelIndex(gPlayerProfile.Level());
    gPlayerProfile.SetDidPlayAchievementLevel(gPlayerProfile.Level(), true);
}

// A struggling player is dealt special balls more often.
SpecialBallChances ChancesFor(const LevelInfo& info, int speedLevel) {
    // A chance is one in so many, so a smaller number means more balls. Speed level -4 gives a
    // help of 2 and turns 8 into 6, while -1 still gives 0. Chances of 0 or less are left alone.
    const auto eased = [help = std::max(-speedLevel, 0) / 2](int chance) {
        return chance > 0 ? chance - help : chance;
    };
    return {.rainbow = IsCurrentLevel(kRainbowLevel) ? 10 : eased(info.rainbowChance),
            .bomb = eased(info.bombChance),
            .fireBall = eased(info.fireBallChance),
            .steelBall = eased(info.steelBallChance),
            .flyingBomb = eased(info.grenadeChance),
            .ghost = IsCurrentLevel(kHueyLevel) ? 0 : info.ghostChance};
}

void ReadFirstBalls(LevelSetup& setup, std::string_view letters) {
    constexpr std::string_view kColorLetters = "RCYGMBO";
    for (std::size_t i = 0; i < std::min(letters.size(), setup.firstBalls.size()); ++i) {
        const auto letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letters[i])));
        // A letter's place in the string is its colour number, so the order must suit ShotOfColor:
        // 'y' becomes 'Y' and gives 2. An unknown letter leaves that ball as it was, and letters
        // beyond the array are ignored.
        const std::size_t color = kColorLetters.find(letter == 'P' ? 'M' : letter);  // P is for pink.
        if (color != std::string_view::npos) setup.firstBalls[i] = ShotOfColor(static_cast<int>(color));
    }
    // Runs after the letters, so that the introduced ball replaces whatever the file put in that
    // place.
    for (const Introduction& introduction : kIntroductions) {
        if (IsCurrentLevel(introduction.level)) setup.firstBalls[kIntroducedBall] = introduction.ball;
    }
}

// Both opening balls must have something to hit near the bottom of the field.
void DealOpeningBalls(GameBoard& board) {
    // Reads the field, so the cells must have been filled by now.
    const std::vector<ShotKind> lowColors = VisibleColors(board, /*bottomOnly=*/true);
    const auto opening = [&](std::size_t index) {
        const ShotKind wanted = board.setup.firstBalls[index];
        const bool usable = !IsMarble(wanted) || lowColors.empty() || std::ranges::count(lowColors, wanted) > 0;
        // A special ball is kept, as is any ball when no low colour is found. Otherwise the first
        // ball takes the first low colour and the second ball the second, or the same one if there
        // is just one.
        return usable ? wanted : lowColors[std::min(index, lowColors.size() - 1)];
    };
    board.launcher.loaded.kind = opening(0);
    board.launcher.next.kind = opening(1);
    board.scoring.shotId = 2;
}

// The view starts high in the level and pans down to its lowest rows.
void PlaceField(GameBoard& board) {
    constexpr float kOpeningPan = 1500;
    const int lowestRow = board.MaxGridY();
    Descent& descent = board.descent;
    board.RefreshLowestRow();
    descent.wantedScroll = static_cast<float>((lowestRow - board.layout.startRows) * kRowPitch);
    // A level too short for the full pan starts at 0.
    descent.scroll = std::max(descent.wantedScroll - kOpeningPan, 0.0f);
    descent.speed = 0;
    // Only lengths between rows 20 and 25 make a difference: row 10 gives 4, row 22 gives 4.4, and
    // row 40 gives 5.
    descent.targetSpeed = std::clamp(0.2f * lowestRow, 4.0f, 5.0f);
}

void SetUpOrb(GameBoard& board, GridPiece& piece, PowerUp powerUp) {
    // Bonus levels can be opened before the orb has been explained.
    const bool bonusLevel = gPlayerProfile.LevelPack() == kAchievementWorld && !board.tournament;
    if (bonusLevel && !PowerUpIntroduced(powerUp)) piece.type = CellType::Coin;
    // Set after a possible swap to a coin as well, so that such a coin has the same countdown as
    // one stored in the file.
    piece.countdown = board.setup.orbDelay;
}

// The topmost hourglass marks the chest that ends a time level.
void SetUpHourglass(GameBoard& board, GridPos pos) {
    // The mode doubles as the sign that the first hourglass has been seen. Of three hourglasses,
    // the first becomes the chest and the other two are counted.
    if (board.setup.mode == LevelMode::Time) {
        ++board.setup.hourglasses;
        return;
    }
    board.setup.mode = LevelMode::Time;
    board.setup.chestCell = pos;
    board.cells[pos].type = CellType::Obstacle;
    AddLevelObject(board, kTreasureChestCode, pos);
}

void SetUpLightningOrb(GameBoard& board, GridPos pos) {
    auto beams = MarbleLaser::Type::Horizontal;
    if (board.cells[pos].type == CellType::LightningOrb)
        beams = Rand(2) ? MarbleLaser::Type::TwoBeams : MarbleLaser::Type::OneBeam;
    board.actors.lasers.push_back(std::make_unique<MarbleLaser>(board, pos, beams));
    board.cells[pos].turnAngle = RandomRadians();
}

void SetUpCell(GameBoard& board, GridPos pos, int& spinners) {
    LevelSetup& setup = board.setup;
    GridPiece& piece = board.cells[pos];
    switch (piece.type) {
        case CellType::GrenadeOrb: return SetUpOrb(board, piece, PowerUp::FlyingBomb);
        case CellType::SteelOrb: return SetUpOrb(board, piece, PowerUp::SteelBall);
        case CellType::BumperOrb: return SetUpOrb(board, piece, PowerUp::Bumper);
        case CellType::Hourglass: return SetUpHourglass(board, pos);
        case CellType::LightningOrb:
        case CellType::DoubleLightningOrb: return SetUpLightningOrb(board, pos);
        case CellType::FireBubble: return piece.ArmFireBubble();
        case CellType::Coin: piece.countdown = setup.orbDelay; return;
        case CellType::SmallKey:
            setup.mode = LevelMode::SmallKeys;
            ++setup.smallKeys;
            piece.countdown = setup.smallKeyDelay;
            return;
        case CellType::Key:
            setup.mode = LevelMode::Key;
            setup.keyCell = pos;
            return;
        case CellType::Spinner:
            piece.turnTimer = static_cast<float>(200 + Rand(300));
            // Neighbours in the order of the grid alternate: the counter, shared by the whole
            // pass, gives 0, 1, 0, 1.
            piece.hitCount = spinners++ % 2;
            return;
        default: break;
    }

    if (IsMarble(piece.type)) {
        // Lists each colour once. Burying the key and dressing the level both draw from this list,
        // so every cell must have been visited before they run.
        if (std::ranges::count(setup.colors, ColorOf(piece.type)) == 0) setup.colors.push_back(ColorOf(piece.type));
    } else if (IsPassThrough(piece.type)) {
        // The cell itself becomes empty and the type lives on in special, where the changer and
        // TakeStock find it.
        piece.special = std::exchange(piece.type, CellType::Empty);
        board.actors.changers.push_back(std::make_unique<Changer>(board, pos, piece.special));
    } else if (piece.type >= CellType::Obstacle) {
        // An object code was stored in the cell as if it were a cell type. It is swapped for a
        // plain Obstacle mark, which holds the place until HandCellsToObstacles clears it.
        AddLevelObject(board, Code(std::exchange(piece.type, CellType::Obstacle)), pos);
    }
}

// Two rings of marbles, so that the key has to be dug out.
void BuryKey(GameBoard& board) {
    const GridPos key = board.setup.keyCell;
    const GridPos east = key.East(), southEast = key.SouthEast(), southWest = key.SouthWest();
    const GridPos west = key.West(), northWest = key.NorthWest(), northEast = key.NorthEast();
    // The six neighbours come first, then the twelve cells of the outer ring.
    for (GridPos pos :
         {east, southEast, southWest, west, northWest, northEast, east.East(), east.SouthEast(), southEast.SouthEast(),
          southEast.SouthWest(), southWest.SouthWest(), southWest.West(), west.West(), west.NorthWest(),
          northWest.NorthWest(), northWest.NorthEast(), northEast.NorthEast(), northEast.East()}) {
        board.AddRandomMarbleIfPossible(pos, board.setup.colors);
    }
}

void HandCellsToObstacles(GameBoard& board) {
    for (GridPos pos : Grid::All()) {
        // The marks must all be gone before the objects take their cells. The cell of an object
        // that was left out thus ends up empty.
        if (board.cells[pos].type == CellType::Obstacle) board.cells[pos].type = CellType::Empty;
    }
    // Bosses are drawn last. The sort is stable.
    board.actors.obstacles.sort([](const auto& a, const auto& b) { return IsBoss(a->Kind()) < IsBoss(b->Kind()); });
    for (const auto& obstacle : board.actors.obstacles) obstacle->PossessBalls(false);
}

void TakeStock(GameBoard& board) {
    LevelSetup& setup = board.setup;
    for (GridPos pos : Grid::All()) {
        const GridPiece& piece = board.cells[pos];
        setup.cellsAtStart += piece.IsOccupied();
        if (piece.type != CellType::Obstacle)
            setup.contents[Code(piece.IsOccupied() ? piece.type : piece.special)] = true;
    }
}

void ArrangeHud(GameBoard& board) {
    const LevelSetup& setup = board.setup;
    const int top = Board::GetTopInset();
    // The counter of a small-keys or time level needs the room.
    const int pauseX = setup.mode == LevelMode::SmallKeys ? 547 : setup.mode == LevelMode::Time ? 543 : 519;
    board.buttons.GetButton(HudButton::Pause)->setPosition(pauseX, top + 6);

    const int barWidth = IMAGE__GAME_INTERFACE_STAR_PROGRESS->GetWidth() - 24;
    for (int star = 1; star <= kMaxStars; ++star) {
        // A catalogue whose lower star asks more than the third still puts its mark on the bar.
        const float along = ClampToUnit(setup.StarBarShare(setup.StarScore(star)));
        // The marks follow a shallow arc. On a bar 200 wide, a share of 0.5 gives x 280 and y 90
        // below the inset, while shares of 0 and 1 both give y 80.
        board.hud.stars[star - 1].position = {std::trunc(along * barWidth) + 180,
                                              top + std::trunc(std::sin(along * kPi) * 10) + 80};
    }
    if (setup.mode == LevelMode::Time) board.hudLayer.add<HourglassIntroParticle>(board, Point{64, 60});
}

}  // namespace

void GameBoard::LoadLevel() {
    const std::string path = LevelFilePath(gPlayerProfile.LevelPack(), gPlayerProfile.Level());
    const std::optional<LevelFile> file = ReadLevelFile(path);
    const LevelInfo* info = gPlayerProfile.GetLevelInfo(kCurrentLevel);
    if (file && info) {
        LoadLevel(*file, *info);
        // Its boss did not fit, or an obstacle covers its key: it would be won without a shot.
        setup.failed = setup.mode == LevelMode::Key && !setup.Has(CellType::Key);
        if (setup.failed) engine::Log("LEVEL cannot load {}: its goal is not on the field", path);
        return;
    }
    // A problem with the file has already been logged by ReadLevelFile, so only the missing entry
    // is reported here.
    if (!info) engine::Log("LEVEL cannot load {}: it is not in the catalogue", path);
    initLevelData();
    setup.failed = true;
}

void GameBoard::LoadLevel(const LevelFile& file, const LevelInfo& info) {
    initLevelData();
    ReportStart(*this);
    FocusMapOnLevel(*this);
    // Must come before the first random draw. The cells and the key's rings use one sequence, so
    // an added draw changes all that follow it until Plotify seeds again.
    SeedForCurrentLevel();
    background = std::make_unique<PCImage>(kBackgrounds[tournament ? kAchievementWorld : gPlayerProfile.LevelPack()]);

    setup.info = info;
    setup.chances = ChancesFor(info, setup.speedLevel);
    setup.teleporterInterval = attempt.teleporterCountdown = info.teleporters != 0 ? kTeleporterInterval : 0;
    ReadFirstBalls(setup, file.colorLetters);
    for (std::size_t i = 0; i < file.codes.size(); ++i) cells[Grid::All()[i]].type = CellType{file.codes[i]};
    DealOpeningBalls(*this);
    PlaceField(*this);

    int spinners = 0;
    for (GridPos pos : Grid::All()) SetUpCell(*this, pos, spinners);
    // Done while the Obstacle marks still stand, so that no marble is put on an object's base
    // cell.
    if (setup.mode == LevelMode::Key) BuryKey(*this);
    // Depends on the mode, which is settled only once all cells have been set up.
    ResetLevelSpeed();
    HandCellsToObstacles(*this);
    Plotify();
    // Follows the dressing so that new blocks are included, and precedes the removal of opened
    // chests so that they are still on the field.
    TakeStock(*this);
    ArrangeHud(*this);
    tutorials.pendingIntro = GetUnseenIntroTutorial();
    LoadCollectedOrbs();
}

void GameBoard::ResetLevelSpeed() {
    const float modeFactor = setup.mode == LevelMode::SmallKeys ? 1 : 1.175f;
    descent.rawLevelSpeed = setup.info.speed * modeFactor;
    // With a catalogue speed of 2 and a profile factor of 1.2, an ordinary level gets a raw speed
    // of 2.35 and an actual one of 2.82.
    descent.levelSpeed = setup.info.speed * gPlayerProfile.Speed(tournament) * modeFactor;
}

void GameBoard::AddRandomMarbleIfPossible(GridPos pos, std::span<const int> colors) {
    const CellType type = gridType(pos);
    const bool recolors = gPlayerProfile.LevelPack() != kRainbowForest;
    // In kRainbowForest only empty cells are filled and marbles keep their colour; elsewhere
    // marbles are recoloured too. Any other type stays, and without colours there is nothing to
    // draw from.
    if (colors.empty() || !(IsOneOf(type, CellType::Empty, CellType::EmptyBubble) || (recolors && IsMarble(type))))
        return;
    cells[pos].type = MarbleOfColor(RandomOf(colors));
}
