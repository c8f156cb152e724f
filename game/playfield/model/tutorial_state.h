#pragma once

#include "game/profile/tutorial_flags.h"

// The tutorials of one attempt.
struct TutorialState {
    TutorialFlag pendingIntro = TUT_NONE;  // Shown before play; touches are ignored until there is none.
    float hintClock = 0;

    // Shown again after an attempt without a star.
    bool howToPlayShown = false;
    bool smallKeysShown = false;
    bool timeShown = false;
};
