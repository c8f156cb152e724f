#pragma once

// Working the game's screens as a player does: by looking at what is up, and tapping it.

#include <optional>

#include "framework/scene/board.h"
#include "game/profile/worlds.h"
#include "game/screens/common/button_screen.h"
#include "tools/autoplay/driver.h"

namespace autoplay {

// The current screen if it is a Screen, else null.
template <typename Screen>
Screen* Current() {
    return dynamic_cast<Screen*>(Board::GetTopBoard());
}

// The overlay on show, or else the current screen.
Board* FrontScreen();

bool InView(Point point);

// Whether the current screen would notice a tap now. Those without buttons always would.
bool ScreenIsReady();

// Runs until a Screen is current and ready; null if it does not come to that.
template <typename Screen>
Screen* WaitFor(Driver& driver, int maxFrames = 10 * kFramesPerSecond) {
    return driver.RunUntil([] { return Current<Screen>() && ScreenIsReady(); }, maxFrames) ? Current<Screen>()
                                                                                           : nullptr;
}

// Waits for the current screen to be ready and taps one of its buttons. False when there is none to tap.
bool TapButton(Driver& driver, IntCode id);

// The menus' background alone, to open dialogs over. It keeps what the last of them closed with.
class Stage : public Board {
public:
    void Draw(Graphics* g) override;
    void Popped(IntCode popped) override { message = popped; }

    std::optional<int> message;
};

// Starts the game, lets it load, and stops on a Stage in place of the main menu. The profile is loaded and can be
// prepared; then Board::Push or Board::SetBoard shows any screen. The desktop's stand-ins host it unless a test has
// put a host in place.
Stage& LoadGame(Driver& driver);

// Gives stars to every regular level up to `last`, unlocks the worlds on the way, and makes its world current.
void WinUpTo(LevelNumber last, int stars = 1);
// Keeps the one-time tutorials and notices from showing. It unlocks no world.
void SkipTutorials();

}  // namespace autoplay
