/*
 * Holds the texts, pictures and pointing functions of the play field's tutorial dialogs and opens
 * a dialog when its flag has not been completed yet. GetTutorial and GetBossWarning pick an entry
 * from constant tables, and ShowTutorial turns that entry into an IntroDialog. The entry's pointAt
 * function then looks up the thing explained on the board and sets the dialog's hot spot, before
 * the board takes the dialog over. The player profile keeps the completed flags, so an entry whose
 * flag is set there is not shown again.
 */
#include "game/playfield/tutorials/tutorial.h"

#include <algorithm>
#include <cassert>

#include "game/actors/big_obstacle.h"
#include "game/actors/bosses/boss_portraits.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/screens/intro_dialog.h"

namespace {

// Sizes are in pixels and go to the dialog as the size of its hot spot. Cells and big obstacles
// use the larger one, the balls at the launcher the smaller.
constexpr int kCellSpotSize = 64;
constexpr int kBallSpotSize = 40;

// Also moves the panel to just under the spot.
void PointInField(IntroDialog& dialog, Point spot, int size, float panelTop) {
    // Positions on the board are floats, and the casts cut off their fractions for the dialog.
    dialog.SetHotSpot(static_cast<int>(spot.x), static_cast<int>(spot.y), size);
    dialog.SetTopY(static_cast<int>(panelTop));
}

// Distance from a reference point on the board down to the top of the panel. PointAtCell measures
// it from the cell's corner, the other callers from the spot itself.
constexpr float kPanelDrop = 116;

// The offset moves the spot from the cell's drawing corner to about its middle. A corner at y =
// 200 gives a spot at y = 232 and a panel that begins at y = 316. The position is taken once, when
// the dialog is built.
void PointAtCell(const GameBoard& board, IntroDialog& dialog, GridPos pos, int size) {
    const Point corner = board.GetDrawPos(pos);
    PointInField(dialog, corner + Point{31, 32}, size, corner.y + kPanelDrop);
}

// Returns false and leaves the dialog untouched when no such cell is in view, which lets callers
// go on to the next type.
bool PointAtType(const GameBoard& board, IntroDialog& dialog, CellType type) {
    const std::optional<GridPos> pos = FindInView(board, type);
    if (pos) PointAtCell(board, dialog, *pos, kCellSpotSize);
    return pos.has_value();
}

// At the first of the types that is in view.
template <CellType... kTypes>
void AtCell(GameBoard& board, IntroDialog& dialog) {
    // The order of the template arguments is the order of preference: a LightningOrb in view wins
    // over a DoubleLightningOrb, even one that the search would meet earlier on the board. If none
    // is in view, the dialog still opens, but without a hot spot from here.
    for (CellType type : {kTypes...}) {
        if (PointAtType(board, dialog, type)) return;
    }
}

// For things that have a separate cell type for each marble color. kOfColor maps a color number to
// that type, so one table entry serves all the colors.
template <CellType (*kOfColor)(int)>
void AtAnyColor(GameBoard& board, IntroDialog& dialog) {
    // The lowest color number wins, not the topmost cell: with colors 2 and 4 both in view, the
    // hand points at color 2.
    for (int color = 0; color < kMarbleColors; ++color) {
        if (PointAtType(board, dialog, kOfColor(color))) return;
    }
}

template <ObstacleKind kKind>
void AtObstacle(GameBoard& board, IntroDialog& dialog) {
    const BigObstacle* obstacle = board.HasVisibleBigObstacle(kKind);
    // With no such obstacle in view the dialog keeps its default placement and is shown all the
    // same.
    if (!obstacle) return;
    const Point center = obstacle->GetCenterScreen();
    // Here the panel is measured from the obstacle's center, not from a cell's corner, so a center
    // at y = 300 puts the spot at 306 and the panel at 416.
    PointInField(dialog, center + Point{1, 6}, kCellSpotSize, center.y + kPanelDrop);
}

template <HudButton kButton>
void AtButton(GameBoard& board, IntroDialog& dialog) {
    // Passes the button itself instead of a position and size, and leaves the panel where it is.
    dialog.SetHotSpot(board.buttons.GetButton(kButton));
}

void AtLauncher(GameBoard& board, IntroDialog& dialog) {
    // The height is counted up from the bottom of the play area, so the spot follows layouts of
    // different heights. A playHeight of 900 puts it at y = 800.
    dialog.SetHotSpot(Board::mWidth / 2, board.layout.playHeight - 100, kBallSpotSize);
}

void AtNextBall(GameBoard& board, IntroDialog& dialog) {
    // Sits 20 pixels lower than the launcher's spot, at a fixed x that does not depend on the
    // board's width.
    dialog.SetHotSpot(227, board.layout.playHeight - 80, kBallSpotSize);
}

// These two spots belong to the layouts of their levels.
void AtFirstShot(GameBoard& board, IntroDialog& dialog) { PointAtCell(board, dialog, {3, 11}, 96); }

// The spot is given in field coordinates, and descent.ToScreen converts it for how far the field
// has come down at this moment. Its x is the field's left margin, where the marble is to bounce.
void AtBankShot(GameBoard& board, IntroDialog& dialog) {
    const Point spot = board.descent.ToScreen({kFieldMargin, 927});
    PointInField(dialog, spot, 128, spot.y + kPanelDrop);
    dialog.hotSpotExtraWidth = 48;  // Half of the spot lies beyond the wall.
}

// clang-format off
constexpr Tutorial kTutorials[] = {
    // Before play starts.
    {.flag = TUT_SHOOT, .headline = "How to Play",
     .text = "Tap here to shoot a marble! Groups of 3 or more marbles of the same color will pop!",
     .image = &IMAGE__GAME_BLUE_MARBLE, .pointAt = AtFirstShot, .closedByShot = true},
    {TUT_MINI_KEYS, "Collect Minikeys", "Collect all Minikeys before they disappear to finish the level!",
     &IMAGE__GAME_SMALL_KEY, AtCell<CellType::SmallKey>},
    {TUT_TIME, "Pop on Time",
     "Pop until the time runs out and get at least one star! Collect the three hourglasses to win extra time!",
     &IMAGE__GAME_HOUR_GLASS_BUBBLE},
    {TUT_WOOD, "Wooden Block", "Wooden Blocks can be dropped or destroyed with bombs or more powerful items!",
     &IMAGE__GAME_WOODEN_BLOCK, AtCell<CellType::Wood>},
    {TUT_BRICK, "Brick Block", "Brick Blocks can be dropped or destroyed with steel balls!",
     &IMAGE__GAME_BRICK_BLOCK, AtCell<CellType::Brick>},
    {TUT_STEEL, "Steel Block", "Steel Blocks are immune to all forces, drop them to get rid of them!",
     &IMAGE__GAME_UNBREAKABLE_BLOCK, AtCell<CellType::Unbreakable>},
    {TUT_ICE, "Ice Block", "Destroy an Ice Block by hitting it three times!",
     &IMAGE__GAME_BIG_ICE_B, AtObstacle<ObstacleKind::Ice>},
    {TUT_FIRE, "Fire Obstacle", "The Fire Obstacle will spread if you hit it! Remove it by dropping it!",
     &IMAGE__GAME_BIG_FIRE, AtObstacle<ObstacleKind::Fire>},
    {TUT_COLORIZER, "Color Bubble", "A Color Bubble will change the color of any marble you shoot through it!",
     &IMAGE__GAME_RED_SMALL_COLORIZER, AtAnyColor<ColorizerOfColor>},
    {.flag = TUT_COLOR_LINE, .headline = "Color Line Bottle",
     .text = "Hit the Color Line Bottle and all marbles in its row will change color to that of your marble!",
     .image = &IMAGE__GAME_COLOR_LINE, .pointAt = AtCell<CellType::ColorLine>, .font = &FONT__OINGO_24},
    {TUT_COLOR_MINE, "Color Mine", "If you hit a Color Mine, all visible marbles of its color will pop!",
     &IMAGE__GAME_CYAN_COLOR_MINE, AtAnyColor<ColorMineOfColor>},
    {TUT_LIGHTNING, "Lightning Orb", "Hit a Lightning Orb and lightning bolts will help you clear the marble field!",
     &IMAGE__GAME_LIGHTNING_ORB, AtCell<CellType::LightningOrb, CellType::DoubleLightningOrb>},
    {TUT_MINIBOSS_JUMPY, "Mini Boss Jumpy",
     "Jumpy jumps around the marble field and scrambles your marbles. Hit him five times to get rid of him!",
     &IMAGE__BOSS_JUMPY},
    {TUT_TELEPORTER, "Teleporter",
     "Teleporters come in pairs. Shoot a marble in one teleporter and it will appear in the other!",
     &IMAGE__GAME_SINGLE_TELEPORTER},
    {TUT_MINIBOSS_CONFETTI, "Mini Boss Confetti",
     "Confetti throws out new marbles to disturb you. Hit him five times and he'll be gone!", &IMAGE__BOSS_CONFETTI},
    {.flag = TUT_MINIBOSS_SPIKEY, .headline = "Mini Boss Spikey",
     .text = "You can only harm Spikey while his spikes are retracted!",
     .image = &IMAGE__BOSS_SPIKEY_SPIKES_OUT, .textWidth = 280},
    {.flag = TUT_BOSS, .headline = "Defeat the Boss",
     .text = "At the end of this level a boss awaits you. Hit him with marbles to defeat him!",
     .image = &IMAGE__BOSS_FOAMY, .imageScale = 0.75f, .textWidth = 280},
    {TUT_SWAP, "Swap", "Note, you can tap the next marble to swap it with your current marble!",
     &IMAGE__GAME_INTERFACE_SWAP_BUTTON, AtNextBall},
    {TUT_FAST_FORWARD, "Fast Forward",
     "Use the Fast Forward button to move the entire marble field down! "
     "But don't worry, it won't hit the glowing line!",
     nullptr, AtButton<HudButton::FastForward>},
    {.flag = TUT_BANK_SHOT, .headline = "Bank Shot", .text = "Use the sides to bounce marbles to hard-to-reach places!",
     .image = &IMAGE__PERM_TUT_BANK_SHOT, .pointAt = AtBankShot, .closedByShot = true},

    // When a cell comes into view.
    {TUT_KEY, "Key Bubble", "Pop the Key Bubble to finish the level!",
     &IMAGE__GAME_KEY, AtCell<CellType::Key>, /*cel=*/19},
    {TUT_MINE, "Marble Mine",
     "If you hit a Marble Mine the whole marble field will move down. Drop it to get rid of it!",
     &IMAGE__GAME_MARBLE_MINE, AtCell<CellType::MarbleMine>},
    {TUT_SKULL, "Skull", "If you hit a Skull the marble field take a big leap down. Drop it to get rid of it!",
     &IMAGE__GAME_SKULL_MEDALLION, AtCell<CellType::Skull>},
    {TUT_STEEL_ORB, "Steel Ball Orb",
     "Collect these energy orbs to fill up your Steel Ball meter. Once it's full you'll be granted a Steel Ball!",
     &IMAGE__GAME_STEEL_ORB_BUBBLE, AtCell<CellType::SteelOrb>},
    {TUT_BUMPER_ORB, "Bumper Orb",
     "Collect these energy orbs to fill up your Bumper meter. Once it's full you'll be granted a Bumper!",
     &IMAGE__GAME_BUMPER_ORB_BUBBLE, AtCell<CellType::BumperOrb>},
    {TUT_GRENADE_ORB, "Flying Bomb Orb",
     "Collect these energy orbs to fill up your Flying Bomb meter. Once it's full you'll be granted a Flying Bomb!",
     &IMAGE__GAME_GRENADE_ORB_BUBBLE, AtCell<CellType::GrenadeOrb>},
    {TUT_X2_MULTIPLIER, "x2 Multiplier", "Shoot a marble through an x2 Multiplier to double the generated score!",
     &IMAGE__GAME_X2_MULTIPLIER, AtCell<CellType::Times2>},
    {TUT_X3_MULTIPLIER, "x3 Multiplier", "Shoot a marble through an x3 Multiplier to triple the generated score!",
     &IMAGE__GAME_X3_MULTIPLIER, AtCell<CellType::Times3>},
    {TUT_BAD_FALLER, "Fire Bubble",
     "Shoot the meteorites dropped by the Fire Bubble before they reach the glowing line!",
     &IMAGE__GAME_FIRE_BUBBLE, AtCell<CellType::FireBubble>, /*cel=*/5},
    {TUT_FIRE_IN_THE_HOLE, "Fire in the Hole",
     "A marble shot through a Fire in the Hole will transform into an exploding projectile!",
     &IMAGE__GAME_FIRE_IN_THE_HOLE, AtCell<CellType::FireInTheHole>},

    // When a ball reaches the launcher.
    {TUT_BOMB, "Bomb", "This powerful Bomb will cause an explosion when it hits something!",
     &IMAGE__GAME_BOMB_BALL, AtLauncher},
    {TUT_RAINBOW, "Rainbow Marble", "The Rainbow Marble can connect to marbles of any color to form groups!",
     &IMAGE__GAME_RAINBOW_MARBLE, AtLauncher},
    {TUT_STEEL_BALL, "Steel Ball", "The Steel Ball demolishes almost everything in its way!",
     &IMAGE__GAME_STEEL_BALL, AtLauncher},
    {TUT_FIRE_BALL, "Fireball",
     "Tap anywhere in the marble field, as long as there's a free path the exploding Fireball will find its way there!",
     &IMAGE__GAME_FIRE_BALL, AtLauncher},
    {TUT_GRENADE, "Flying Bomb", "Tap at any empty spot in the marble field and this mighty bomb will fly there!",
     &IMAGE__GAME_GRENADE_BALL, AtLauncher},
    {TUT_GHOST_MARBLE, "Ghost Marble",
     "A Ghost Marble will only collide with marble groups of the same color and fly through everything else!",
     &IMAGE__GAME_GREEN_MARBLE, AtLauncher},

    // When the marbles near the line.
    {TUT_BUMPER_REMINDER, "Bumper", "The marbles are close to the glowing line. Don't forget that you can use a bumper!",
     nullptr, AtButton<HudButton::Bumper>},
    {TUT_STEEL_BALL_REMINDER, "Steel Ball",
     "Don't forget that you can use a Steel Ball by tapping this button when things get rough!",
     nullptr, AtButton<HudButton::SteelBall>},
    {.flag = TUT_GRENADE_REMINDER, .headline = "Flying Bomb",
     .text = "Remember that you can use Flying Bombs to clear large areas of marbles and obstacles!",
     .pointAt = AtButton<HudButton::FlyingBomb>, .headlineScale = 0.8f},

    // When orbs have filled a meter.
    {TUT_BUMPER_METER, "Bumper meter",
     "You got a bumper! Tap the button to use a bumper and push up the whole marble field!",
     nullptr, AtButton<HudButton::Bumper>},
    {TUT_STEEL_BALL_METER, "Steel Ball Meter",
     "You got a Steel Ball! Tap the button to load a Steel Ball on the launchpad!",
     nullptr, AtButton<HudButton::SteelBall>},
    {TUT_ANOTHER_STEEL_BALL, "Steel Ball",
     "You got another Steel Ball! Don't forget that you can use one by tapping this button!",
     nullptr, AtButton<HudButton::SteelBall>},
    {.flag = TUT_GRENADE_METER, .headline = "Flying Bomb Meter",
     .text = "You got a Flying Bomb! Tap the button to load a Flying Bomb on the launchpad!",
     .pointAt = AtButton<HudButton::FlyingBomb>, .headlineScale = 0.8f},
    {TUT_ANOTHER_GRENADE, "Flying Bomb",
     "You got another Flying Bomb! Don't forget that you can use one by tapping this button!",
     nullptr, AtButton<HudButton::FlyingBomb>},
};

// Kept apart from kTutorials because both entries share one flag, and a search by flag would only
// ever find the first. Sharing it also means that showing either warning uses up both.
// GetBossWarning picks by position, so the flying bomb has to stay first.
constexpr Tutorial kBossWarnings[] = {
    {TUT_BOSS_POWERUP_REMINDER, "Warning!", "Oh, this boss is really tough! Why not use a powerful Flying Bomb on him?",
     &IMAGE__GAME_BLUE_MARBLE, AtButton<HudButton::FlyingBomb>},
    {TUT_BOSS_POWERUP_REMINDER, "Warning!", "Oh, this boss is really tough! Why not use a powerful Steel Ball on him?",
     &IMAGE__GAME_BLUE_MARBLE, AtButton<HudButton::SteelBall>},
};
// clang-format on

}  // namespace

// Returns the first entry with the flag, so a flag may appear only once in kTutorials to be
// reachable. The table lives as long as the program, and callers may keep the reference.
const Tutorial& GetTutorial(TutorialFlag flag) {
    const auto* found = std::ranges::find(kTutorials, flag, &Tutorial::flag);
    assert(found != std::end(kTutorials));
    return *found;
}

// Every advice other than FlyingBomb gets the steel ball warning.
const Tutorial& GetBossWarning(PowerUp advice) { return kBossWarnings[advice == PowerUp::FlyingBomb ? 0 : 1]; }

// The return value tells whether a dialog was opened now, so a caller can try something else when
// the answer is false.
bool ShowTutorial(GameBoard& board, const Tutorial& tutorial) {
    if (gPlayerProfile.TutorialCompleted(tutorial.flag)) return false;
    // The flag is set before the dialog is built, not when the player closes it. A second call
    // while the dialog is still open therefore returns false and cannot stack another one.
    gPlayerProfile.CompleteTutorial(tutorial.flag);

    // A tutorial that is closed by a shot needs the player's tap to get through to the board, so
    // it takes the pass-through type in place of the one with an OK button.
    const auto type = tutorial.closedByShot ? IntroDialog::Type::PassThrough : IntroDialog::Type::Ok;
    auto dialog = std::make_unique<IntroDialog>(type, &board, IntroDialog::Panel::Tutorial);
    dialog->SetHeadline(tutorial.headline, tutorial.headlineScale);
    dialog->SetText(tutorial.text);
    dialog->SetOKMessage(MSG_RESUME);
    // The text is narrowed only to make room for a picture. Entries without an image ignore
    // textWidth, cel and imageScale.
    if (tutorial.image) {
        dialog->SetTextRectWidth(tutorial.textWidth);
        // The tables are constant expressions, so they hold the addresses of the image variables
        // and not the images, which are only known at run time. The test above checks for such an
        // address.
        dialog->SetImage(tutorial.image, tutorial.cel, tutorial.imageScale);
    }
    // Like the images, the font is held by the address of its variable, and it is read here, when
    // the dialog is shown. Without an entry the dialog's own font stays.
    if (tutorial.font) dialog->SetFont(*tutorial.font);
    // Has to run before the dialog is moved into the board, as the local pointer is empty after
    // that. A null pointAt leaves the dialog without a hot spot.
    if (tutorial.pointAt) tutorial.pointAt(board, *dialog);
    board.AddIntroDialog(std::move(dialog));
    return true;
}

// Takes ownership of the dialog and hands it on to SetBoard. The push comes first, so that the
// current board is put aside before the dialog takes its place. Cancelling the aim keeps one that
// was begun before the dialog from carrying on beneath it.
void GameBoard::AddIntroDialog(std::unique_ptr<IntroDialog> dialog) {
    PushBoard();
    SetBoard(std::move(dialog));
    launcher.aim.Cancel();
}
