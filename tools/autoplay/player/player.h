#pragma once

#include <functional>
#include <random>

#include "tools/autoplay/player/skill.h"

class GameBoard;

namespace autoplay {

class Driver;
struct Plan;

// Refused: the game would not start the level, so nothing was played.
enum class Ending { Won, CrossedLine, SmallKeyLost, TooFewPoints, Stuck, Refused };

const char* Describe(Ending ending);

struct PlayResult {
    Ending ending = Ending::Stuck;
    int score = 0;
    int stars = 0;
    int shots = 0;
    int seconds = 0;

    bool Won() const { return ending == Ending::Won; }
};

// Plays levels as a person does: it looks at the board and touches the screen. It buys nothing and uses no power-up.
class Player {
public:
    Player(Driver& driver, const Skill& skill, unsigned seed) : driver_(driver), skill_(skill), random_(seed) {}

    // Plays the attempt that has begun on the board, tutorials and all. A won level is played until its result screen
    // is due. A lost one is left at the moment of the loss: the continue offer, if any, is the caller's to answer.
    PlayResult Play(const GameBoard& board);

    std::function<void(const Plan&)> beforeShot;

private:
    void DismissDialog();
    void Shoot(const GameBoard& board);
    int FramesToNextShot();

    Driver& driver_;
    const Skill& skill_;
    std::mt19937 random_;
};

}  // namespace autoplay
