#pragma once

#include "framework/scene/notification.h"

// A banner that slides down from the top of the screen, stays for three seconds and slides back.
// Over the play field it comes out from under the top of the interface.
class SlidingBanner : public Notification {
public:
    void UpdateIdleF(float ticks) override;
    void Draw(Graphics* g) override;

protected:
    // `travel` is how far above its place the banner starts; `sound` plays once it has arrived.
    SlidingBanner(int travel, const SoundEffect* sound) : travel_(travel), sound_(sound) {}

    // Draws with its top at `y`, colourised white at the banner's opacity.
    virtual void DrawBanner(Graphics* g, int y) = 0;

private:
    enum class Phase { SlidingIn, Showing, SlidingOut };

    int travel_;
    const SoundEffect* sound_;
    Phase phase_ = Phase::SlidingIn;
    float progress_ = 0;
    float ticksLeft_ = 300;
};
