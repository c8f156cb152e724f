#pragma once

#include "game/screens/common/dialog.h"

// A dialog that may wait, unseen and deaf, before it comes in. Its sound waits with it.
class PausedDialog : public Dialog {
public:
    // Outlasts the first update, so that whoever opens the dialog can still set a longer pause.
    static constexpr float kBriefPause = 0.5f;

    void SetPause(float ticks) { style_.delay = ticks; }
    bool Paused() const { return style_.delay > 0; }

    Board* UpdateF(float ticks) override;

protected:
    explicit PausedDialog(float pauseTicks);
};
