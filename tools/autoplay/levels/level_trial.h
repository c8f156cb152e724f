#pragma once

#include "engine/log.h"
#include "game/playfield/setup/level_file.h"
#include "game/profile/level_info.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/levels/feats.h"
#include "tools/autoplay/player/player.h"

namespace autoplay {

// A game with a new profile that has come as far as one level, for any number of attempts at it.
class LevelTrial {
public:
    LevelTrial(LevelNumber level, const DriverOptions& options);

    // The board stays as the attempt has left it, until the next.
    PlayResult Play(const Skill& skill, int speedLevel, unsigned seed);

    engine::LogCapture log;  // The game says much as it starts and saves.
    Driver driver;
    LevelInfo info;  // The catalogue's record; attempts use whatever is put here.
    Feats feats;     // The best of all attempts.
    bool printsShots = false;

private:
    const LevelNumber level_;
    LevelFile file_;
};

}  // namespace autoplay
