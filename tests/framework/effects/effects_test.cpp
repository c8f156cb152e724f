/*
 * Transition effects are run without a window: time is passed to UpdateF, Execute draws into a
 * Graphics, and the state, the parameter and the button offsets are then read back. Each effect
 * goes from out to in and back, and is asked to turn by In() and Out(). Both calls to UpdateF and
 * to Execute are needed, because some changes of state happen only when a frame is drawn. The
 * button effects share one manager and move the buttons in it, so what one effect leaves behind is
 * seen by the next.
 */
#include <gtest/gtest.h>

#include "framework/effects/button_scale_io.h"
#include "framework/effects/lightning_button_io.h"
#include "framework/effects/slide_io.h"
#include "framework/effects/zoom_effects.h"
#include "framework/effects/zt_button_io.h"
#include "framework/graphics/graphics.h"
#include "framework/scene/board.h"
#include "framework/widgets/alpha_button_manager.h"
#include "tools/autoplay/driver.h"

namespace {

class Effects : public testing::Test {
protected:
    Effects() { Board::SetSize(640, 1000); }

    // Answers the frames that it took, giving up after a thousand.
    int RunUntil(IOEffect& effect, IOState state, float dt = 1) {
        // An effect already in the wanted state takes 0 frames. One that never gets there answers
        // 1000, which fails the checks for fewer than 200.
        int frames = 0;
        for (; effect.State() != state && frames < 1000; ++frames) {
            effect.UpdateF(dt);
            effect.Execute(&g);
            g.ResetDraw();
        }
        return frames;
    }

    autoplay::Driver engine;
    Graphics g{640, 1000};
    AlphaButtonManager buttons;
};

TEST_F(Effects, ASlideWaitsOutItsDelayAndIsOutOnlyOnceDrawn) {
    SlideIO slide;
    slide.SetDuration(0.04f);
    slide.SetDelay(10);
    slide.In();
    // Ten ticks of delay and four of movement.
    EXPECT_EQ(RunUntil(slide, IOState::In), 14);
    EXPECT_FLOAT_EQ(slide.GetScale(0.8f), 0.8f);

    slide.In();
    slide.UpdateF(2);
    slide.Out(7);
    slide.UpdateF(1);
    // Two of the four ticks brought the slide half way in, and one tick back leaves a quarter.
    // Turning round starts from where the slide stood, and the delay does not apply again.
    EXPECT_FLOAT_EQ(slide.GetParam(), 0.25f);
    slide.UpdateF(4);
    // The time is up, but the state changes only in Execute, so the last frame is still drawn.
    EXPECT_EQ(slide.State(), IOState::GoingOut);
    slide.Execute(&g);
    EXPECT_TRUE(slide.IsOut());
    EXPECT_EQ(slide.Message(), 7);
}

TEST_F(Effects, EveryKindComesInAndGoesOutWithOrWithoutButtons) {
    for (int count = 0; count < 4; ++count) {
        // The first round has no buttons at all, and this effect does not even get a manager. Each
        // round adds one button at its end, so the rounds run with 0 to 3.
        ZTButtonIO zoom(count > 0 ? &buttons : nullptr);
        LightningButtonIO lightning(&buttons);
        ButtonScaleIO pop(&buttons);
        DialogScaleIO dialog(1);
        FadeZoomIO fade;
        for (IOEffect* effect : std::initializer_list<IOEffect*>{&zoom, &lightning, &pop, &dialog, &fade}) {
            effect->In();
            EXPECT_LT(RunUntil(*effect, IOState::In), 200);
            EXPECT_EQ(effect->GetParam(), 1);
            for (const auto& button : buttons.GetButtonTraverser()) EXPECT_EQ(button->offsetY(), 0);
            effect->Out();
            EXPECT_LT(RunUntil(*effect, IOState::Out), 200);
            EXPECT_EQ(effect->GetParam(), 0);
            // The next effect moves the same buttons, so it must find them in their places.
            for (const auto& button : buttons.GetButtonTraverser()) button->setOffset(0, 0);
        }
        buttons.add<InvisibleButton>(count + 1);
    }
}

TEST_F(Effects, ButtonsFlyToTheirNearestEdge) {
    const struct {
        IntPoint position;
        IntPoint offset;
    } cases[] = {{{10, 300}, {-110, -75}}, {{530, 600}, {110, 75}}, {{170, 20}, {-50, -120}}, {{270, 880}, {0, 120}}};
    ZTButtonIO effect(&buttons);
    // In() without an update leaves the effect at its start, where the offsets are at their
    // largest. They carry a button just past the edge: 10 - 110 = -100, its own width. On the
    // other axis it moves by half its centre's distance from the middle: (350 - 500) / 2 = -75.
    effect.SetTranslate(true);
    effect.In();
    for (const auto& [position, offset] : cases) {
        auto& button = buttons.add<InvisibleButton>(1, position.x, position.y, 100, 100);
        effect.PositionButtons();
        EXPECT_EQ(button.offsetX(), offset.x);
        EXPECT_EQ(button.offsetY(), offset.y);
    }
}

TEST_F(Effects, AButtonsPopCountsUpdatesNotTicks) {
    auto& button = buttons.add<InvisibleButton>(1);
    // Ticks four times as long still take 26 updates.
    for (const float dt : {1.0f, 4.0f}) {
        ButtonScaleIO pop(&buttons);
        pop.SetDuration(25);
        pop.In();
        EXPECT_EQ(RunUntil(pop, IOState::In, dt), 25 + 1);  // One more to find nothing left to move.
    }
    EXPECT_FALSE(button.letManagerDraw());
}

}  // namespace
