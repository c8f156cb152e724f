/*
 * Sets up the play-field screen and takes it down again. The constructor loads the pictures, maps
 * the marble images, places the buttons, and then loads the profile's current level and fades in.
 * The destructor releases the actors ahead of the resources they draw with. While the board
 * exists, other code reaches it through Current, by its board id.
 */
#include "game/playfield/game_board.h"

#include "framework/graphics/pc_image.h"
#include "framework/scene/transition.h"
#include "game/actors/bosses/boss_table.h"
#include "game/assets/catalogue.h"
#include "game/assets/playfield_assets.h"
#include "game/board_ids.h"
#include "game/playfield/scoring/flying_texts.h"
#include "game/profile/player_profile.h"

namespace {

// Holds for the first world, kRainbowForest, alone; in the other packs the swap is there from the
// start.
constexpr int kFirstLevelWithSwap = 4;

// The lower buttons are measured up from the bottom edge, so they follow the play height of the
// screen.
void AddButtons(AlphaButtonManager& buttons, int bottom) {
    buttons.add<AlphaButton>(HudButton::Pause).setImage(&IMAGE__GAME_INTERFACE_PAUSE_BUTTON);
    buttons.add<InvisibleButton>(HudButton::Bumper, 44, bottom - 144, 133, 137);
    buttons.add<InvisibleButton>(HudButton::FlyingBomb, 382, bottom - 86, 128, 105);
    buttons.add<InvisibleButton>(HudButton::Swap, 194, bottom - 160, 178, 160);
    buttons.add<InvisibleButton>(HudButton::SteelBall, 511, bottom - 151, 137, 118);

    auto& fastForward = buttons.add<AlphaButton>(HudButton::FastForward);
    fastForward.setImage(&IMAGE__GAME_INTERFACE_FAST_FORWARD_BUTTON);
    fastForward.setPosition(0, bottom - 283);
    fastForward.setPadding(0, 16, -8, -16);
}

}  // namespace

GameBoard::GameBoard(bool tournament)
    : tournament(tournament),
      swapAvailable(gPlayerProfile.LevelPack() != kRainbowForest || gPlayerProfile.Level() >= kFirstLevelWithSwap),
      layout(mHeight - GetBottomInset(), GetScreenAspect()),
      texts(std::make_unique<FlyingTexts>()) {
    boardId_ = kGameBoardId;
    LoadGameBoardResources();
    cellImages.MapMarbleImages();
    gPlayerProfile.CompleteTutorial(TUT_FIRST_LEVEL_STARTED);
    AddButtons(buttons, layout.playHeight);
    LoadLevel();
    GetTransition()->FadeIn(this, 0);
}

GameBoard::~GameBoard() {
    actors = {};  // Before the pictures that they hold.
    DeleteBossResources();
    DeleteGameBoardResources();
}

// Null when no board has this id, since dynamic_cast passes a null pointer through.
GameBoard* GameBoard::Current() { return dynamic_cast<GameBoard*>(GetBoard(kGameBoardId)); }
