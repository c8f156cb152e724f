#pragma once

#include "game/map/dialogs/level_start_dialog.h"

// The dialog before a level of the bonus map: one that a silver ticket opened, or one of the running contest.
class AchWorldDialogBoard : public LevelStartDialog {
public:
    // `level` is the number on the dot.
    AchWorldDialogBoard(int level, bool contest, Atlas& atlas, bool playable, ImageFont* counterFont);

    void Popped(IntCode message) override;

private:
    static Setup SetupFor(int level, bool contest);

    void OnPlay() override;
    void OnButton(IntCode button) override;
    void OnClosed(IntCode message) override;

    bool leaderboardOpen_ = false;
};
