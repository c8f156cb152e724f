#pragma once

#include <string>

#include "engine/log.h"
#include "game/profile/level_info.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/levels/feats.h"
#include "tools/autoplay/player/player.h"

class GameBoard;

namespace autoplay {

// A game with a new profile that has come as far as one level, for any number of attempts at it.
class LevelTrial {
public:
    LevelTrial(LevelNumber level, const DriverOptions& options);

    // The board stays as the attempt has left it, until the next. A level that the game refuses to start ends
    // refused, without a shot.
    PlayResult Play(const Skill& skill, int speedLevel, unsigned seed);

    // Why the game refused the level, in the words of its log; empty while it has not.
    const std::string& Refusal() const { return refusal_; }

    engine::LogCapture log;  // The game says much as it starts and saves.
    Driver driver;
    LevelInfo info;  // The catalogue's record; attempts use whatever is put here.
    Feats feats;     // The best of all attempts.
    bool printsShots = false;

private:
    const GameBoard* Start(int speedLevel);

    const LevelNumber level_;
    std::string refusal_;
};

}  // namespace autoplay
