#pragma once

#include "framework/scene/board.h"

class PCImage;

// What the bonus map draws the player's eye to when it opens.
enum class FocusMode { None, SilverTicket, ContestArea };

// The screen of one world's map: the player scrolls it and taps a dot to start a level.
class MapBoard : public Board {
public:
    // Maps are numbered from 1: a world's map is its index + 1.
    static constexpr int kBonusMap = 1;
    // Contest level n travels in messages as this + n.
    static constexpr int kContestLevelBase = 100;

    MapBoard(int map, bool centreOnNextLevel, bool centreOnTicketLevel = false, FocusMode focusMode = FocusMode::None);
    ~MapBoard() override;

    // Makes the next map drop the stars onto the dot of the level just won.
    static void SetShouldShowStarsEffect(bool show);
    // While a dialog shows a video button of its own, the map slides its own away.
    static void SetDialogHasVideoButton(bool has);
    static bool DialogHasVideoButton();
    static PCImage* GetPlayerImage();

    void PlayerAchievementsDidSynch() {}
};
