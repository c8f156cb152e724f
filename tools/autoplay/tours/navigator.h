#pragma once

#include <functional>
#include <vector>

#include "framework/util/geometry.h"
#include "game/profile/worlds.h"

class AchievementDialog;
class IntroDialog;
class MapBoard;
class SelectWorldBoard;

namespace autoplay {

class Driver;

// Finds its way through the game from wherever it is, by touches and keys alone. It accepts the terms, takes free
// revives, closes whatever else is in the way, and buys nothing.
class Navigator {
public:
    explicit Navigator(Driver& driver) : driver_(driver) {}

    // Both answer false when some screen had no way on. A bonus level goes by the number on its dot, and a silver
    // ticket is spent on it if it is still locked.
    bool OpenLevel(LevelNumber level);
    bool OpenMap(int world);

    bool claimsRewards = false;  // Of the achievements and missions, whenever it is on a map.

private:
    bool MoveUntil(const std::function<bool()>& arrived);
    void Move();
    void LeaveStandIn();
    void CrossWorldSelection(const SelectWorldBoard& worlds);
    void CrossMap(const MapBoard& map);
    void ClaimAchievement(const AchievementDialog& list);
    void ClaimMission();
    void AnswerMessage(const IntroDialog& message);
    void LeaveOtherScreen();

    bool FieldIsGoal() const;
    bool OpenRewards();
    void TapDotOnMap(const MapBoard& map, int code);
    void ScrollOrTap(Point place);
    void Scroll(Point by);

    Driver& driver_;
    LevelNumber goal_;  // Number 0 is the map itself.
    Point lastPlace_;
    int vainBackKeys_ = 0;
};

// Where a finger hits each of the front screen's buttons that is enabled and in view.
std::vector<Point> ButtonsInView();

}  // namespace autoplay
