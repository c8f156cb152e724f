#pragma once

#include <string_view>

#include "game/online/common/paused_dialog.h"
#include "game/screens/common/screen_layout.h"

// The sway of a banner and of the title on it, which lags half a turn behind.
class BannerWobble {
public:
    void Update(float ticks) { angle_ = AdvancePhase(angle_, 0.02f * ticks); }
    Point BannerScale() const { return Breathing(angle_); }
    Point TitleScale() const { return Breathing(angle_ + 3.3f, 0.02f); }

private:
    float angle_ = 0;
};

// The tall board of the online screens, from a layout with the elements "bg", "banner" and "title".
class BannerDialog : public PausedDialog {
public:
    void UpdateIdleF(float ticks) override;

protected:
    BannerDialog(std::string_view layoutPath, float pauseTicks);

    AlphaButton& AddLayoutButton(IntCode id, std::string_view element);
    // Moves what goes on moving under another dialog. The screen's Update calls it too.
    virtual void Animate(float ticks) { wobble_.Update(ticks); }
    void DrawHeadline(Graphics* g) const;

    ScreenLayout layout_;

private:
    BannerWobble wobble_;
};
