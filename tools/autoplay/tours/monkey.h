#pragma once

#include <chrono>
#include <random>
#include <set>
#include <span>
#include <string>

#include "tools/autoplay/driver.h"
#include "tools/autoplay/tours/navigator.h"

namespace autoplay {

class Playthrough;

// Does at random whatever a person could do to the game. From time to time, and whenever a screen has stayed for long,
// it sets out for a level: if it cannot get there, it has found a trap. The same seed makes the same moves.
class Monkey {
public:
    Monkey(Playthrough& game, unsigned seed);

    // Makes one move. False in a trap.
    bool Move();
    const std::set<std::string>& ScreensSeen() const { return screensSeen_; }

    bool printsMoves = false;

private:
    static constexpr int kFramesBetweenOutings = 150 * kFramesPerSecond;

    struct Habit {
        const char* name;
        void (Monkey::*act)();
        int weightInMenus;
        int weightInLevels;
    };

    static const Habit kHabits[];

    const Habit& ChooseHabit();
    bool SetOutForLevel();
    LevelNumber AnyOpenLevel();

    void TapButton();
    void TapPlace();
    void TapAnywhere();
    void TapWildly();
    void Drag();
    void HoldButton();
    void Shoot();
    void ThrowTheGame();
    void PressBack();
    void PressMenu();
    void Type();
    void Wait();
    void LookAway();
    void Restart();
    void ToggleServer();
    void MeddleWithPurchases();
    void FindGoldTickets();

    void Tap(Point at);
    void TapOneOf(std::span<const Point> places);
    Point AnyPoint();
    std::chrono::milliseconds AnyAbsence();
    int Below(std::size_t count) { return static_cast<int>(random_() % count); }

    Playthrough& game_;
    Driver& driver_;
    Navigator navigator_;
    std::mt19937 random_;
    std::set<std::string> screensSeen_;
    std::string screen_;
    std::int64_t screenSince_ = 0;
    std::int64_t nextOuting_ = kFramesBetweenOutings;
};

}  // namespace autoplay
