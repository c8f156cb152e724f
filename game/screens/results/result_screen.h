#pragma once

#include <string_view>

#include "game/screens/common/dialog.h"
#include "game/screens/common/screen_layout.h"

// What the screens after a won and a lost level share: they stand over the play field, ignore the back key, and are
// left only through the fade, whose message is the button that started it.
class ResultScreen : public Dialog {
public:
    void UpdateIdleF(float ticks) override { buttons_.UpdateF(ticks); }
    int LevelShown() const { return level_; }

protected:
    ResultScreen(std::string_view layoutPath, std::string_view music, int level);

    // A bonus level goes by the order in which the player unlocked it.
    static int NumberInWorld(int level);

    void Update(float ticks) override;
    void OnBack() override {}
    void OnClosed(IntCode /*message*/) override {}
    void FadeOutFor(IntCode button);

    void DrawTopBanner(Graphics* g, std::string_view element, int shiftX = 0) const;
    void DrawLevelNumber(Graphics* g, int y) const;
    void DrawHeadline(Graphics* g, std::string_view element) const;

    ScreenLayout layout_;
    float wobble_ = 0;  // Radians.

private:
    int level_;
};

// The small line over a figure, centred on the screen.
void DrawCaption(Graphics* g, std::string_view text, int y);
