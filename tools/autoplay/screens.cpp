/*
 * Drives the game's screens from a tool: it finds the board in front, waits until that board takes
 * input, and taps buttons by their id. LoadGame starts from a fresh profile and ends on a Stage,
 * after which WinUpTo and SkipTutorials write progress straight into gPlayerProfile. They must
 * come after LoadGame, since it replaces the profile.
 */
#include "tools/autoplay/screens.h"

#include "desktop/desktop_app.h"
#include "engine/native_calls.h"
#include "framework/bridges/ump_manager.h"
#include "framework/scene/app_delegate.h"
#include "framework/scene/board_scene.h"
#include "game/assets/catalogue.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/screen_layout.h"
#include "game/zingbolt_game.h"

namespace autoplay {
namespace {

bool IsWorldUnlockFlag(int flag) { return flag >= TUT_WORLD_2_UNLOCKED && flag <= TUT_WORLD_5_UNLOCKED; }

}  // namespace

Board* FrontScreen() {
    const BoardScene* scene = Board::GetBoardScene();
    return scene && scene->LiveOverlay() ? scene->LiveOverlay() : Board::GetTopBoard();
}

bool InView(Point point) { return point.x >= 0 && point.x < Board::mWidth && point.y >= 0 && point.y < Board::mHeight; }

bool ScreenIsReady() {
    const auto* screen = Current<ButtonScreen>();
    return !screen || screen->TakesInput();
}

bool TapButton(Driver& driver, IntCode id) {
    // The screen is looked up after this wait, since frames run meanwhile and can bring up another
    // one.
    if (!driver.RunUntil(ScreenIsReady)) return false;
    const auto* screen = Current<ButtonScreen>();
    const std::optional<Point> center = screen ? screen->ButtonCenter(id) : std::nullopt;
    if (center) driver.Tap(center->x, center->y);
    return center.has_value();
}

void Stage::Draw(Graphics* g) { DrawMenuBackground(g); }

Stage& LoadGame(Driver& driver) {
    driver.Close();
    gPlayerProfile = PlayerProfile();  // The one made at process start took its times from the real clock.
    if (engine::HasNativeHost()) {
        driver.Launch(std::make_unique<AppDelegate>(std::make_unique<ZingboltGame>()));
    } else {
        driver.Launch(desktop::CreateDesktopApp());
    }
    driver.RunUntil(Resources);
    Stage& stage = Board::SetBoard<Stage>();
    UMPManager::RequestConsent(/*underAge=*/false);
    // The outcome is not checked: after five frames the start goes on with or without an answer.
    driver.RunUntil(UMPManager::ConsentRequestFinished, /*maxFrames=*/5);
    ActivateAdsAndAnalytics();
    return stage;
}

void WinUpTo(LevelNumber last, int stars) {
    for (int world = kFirstWorld; world <= last.world; ++world) {
        if (world > kFirstWorld) {
            gPlayerProfile.CompleteTutorial(static_cast<TutorialFlag>(TUT_WORLD_2_UNLOCKED + world - kMysticalJungle));
        }
        // SetStars is given only a level index, so the pack has to be current first. Indexes count
        // from 0: a last level number of 10 gives stars to 0 to 9, while earlier worlds are filled
        // to their LevelCount.
        gPlayerProfile.SetLevelPack(world);
        const int levels = world == last.world ? last.number : gPlayerProfile.LevelCount(world);
        for (int level = 0; level < levels; ++level) gPlayerProfile.SetStars(stars, level);
    }
    gPlayerProfile.FixUnlocks();
    gPlayerProfile.SetLevelPack(last.world);
}

void SkipTutorials() {
    for (int flag = 0; flag < kTutorialFlagCount; ++flag) {
        // Completing one of these flags is how WinUpTo opens a world, so they are left out here.
        if (!IsWorldUnlockFlag(flag)) gPlayerProfile.CompleteTutorial(static_cast<TutorialFlag>(flag));
    }
}

}  // namespace autoplay
