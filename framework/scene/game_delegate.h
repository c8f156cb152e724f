#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class Board;

// All that the framework knows of the game. The application owns the one delegate, which outlives the scene.
// Every event is optional, so a test needs only a first screen.
class GameDelegate {
public:
    GameDelegate() = default;
    virtual ~GameDelegate();
    GameDelegate(const GameDelegate&) = delete;
    GameDelegate& operator=(const GameDelegate&) = delete;

    // The running game's delegate; without one, a delegate that does nothing.
    static GameDelegate& Get();
    static void SetRunning(GameDelegate* delegate);

    virtual std::unique_ptr<Board> CreateFirstBoard();

    // Another whole second has been played.
    virtual void SecondPlayed() {}
    // The player is back after `awayMs` in the background.
    virtual void ReturnedToForeground(std::int64_t /*awayMs*/) {}

    // The consent questions are answered, so the game may go online.
    virtual void ConsentSettled() {}
    virtual void GameServicesSignedIn() {}
    // The game services report what they hold of one achievement.
    virtual void AchievementLoaded(std::string_view /*id*/, int /*steps*/, int /*state*/) {}
};
