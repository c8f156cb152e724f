/*
 * Feeds touches to a button manager and checks which button's code it returns, 0 meaning none.
 * Press, move and release form one gesture whose result depends on the earlier calls, so their
 * order matters. The later tests advance wobble buttons tick by tick and read their scale.
 */
#include <gtest/gtest.h>

#include "framework/graphics/pc_image.h"
#include "framework/widgets/alpha_button_manager.h"
#include "framework/widgets/wobble_button.h"
#include "tools/autoplay/driver.h"

namespace {

enum class Button { Play = 1, Quit, Volume };

class Buttons : public testing::Test {
protected:
    AlphaButtonManager buttons;
    AlphaButton& play = buttons.add<InvisibleButton>(Button::Play, 0, 0, 100, 50);
};

TEST_F(Buttons, PaddingAndScaleChangeTheTouchRectangleButOffsetsDoNot) {
    play.setOffset(500, 500);
    play.setPadding(-10, -10, 10, 10);
    EXPECT_TRUE(play.over(-10, -10));
    EXPECT_TRUE(play.over(109, 59));
    EXPECT_FALSE(play.over(110, 0));

    play.setScale(0.5f, 0.5f);
    // 100 by 50 halves around its centre to 50 by 25 at 25, 12.5; the padding then adds its full
    // 10 on each side, giving 15, 2, 70, 45 after cutting the fraction.
    EXPECT_EQ(buttons.GetTouchRect(Button::Play), (Rect{15, 2, 70, 45}));
    EXPECT_FALSE(buttons.GetTouchRect(Button::Quit));

    buttons.add<InvisibleButton>(Button::Quit, 10, 20, 100, 60).setScale(0.5f, 0.5f);
    buttons.GetButton(Button::Quit)->setScale(0.5f, 0.5f);  // Scales the scaled size again.
    EXPECT_EQ(buttons.GetTouchRect(Button::Quit), (Rect{47, 42, 25, 15}));
}

TEST_F(Buttons, TheTopmostEnabledButtonIsClickedIfTheFingerIsOnItAtTheLastMove) {
    auto& quit = buttons.add<InvisibleButton>(Button::Quit, 0, 0, 100, 50);
    EXPECT_EQ(buttons.TouchBegan(5, 5), Button::Quit);
    EXPECT_EQ(buttons.TouchBegan(5, 5), 0);
    EXPECT_EQ(buttons.TouchMoved(200, 5), 0);
    // The release position does not count: the last move was off the button, so releasing on it
    // clicks nothing. Below, a last move onto it makes a release outside a click.
    EXPECT_EQ(buttons.TouchEnded(5, 5), 0);

    quit.setDisabled(true);
    EXPECT_EQ(buttons.TouchBegan(5, 5), Button::Play);
    buttons.TouchMoved(200, 5);
    EXPECT_EQ(buttons.TouchMoved(5, 5), Button::Play);
    EXPECT_EQ(buttons.TouchEnded(200, 5), Button::Play);
    EXPECT_EQ(play.state(), ButtonState::Normal);
}

TEST_F(Buttons, DisablingOrRemovingEndsThePress) {
    buttons.TouchBegan(5, 5);
    buttons.SetDisabled(true);
    EXPECT_EQ(play.state(), ButtonState::Normal);
    EXPECT_EQ(buttons.TouchBegan(5, 5), 0);
    buttons.SetDisabled(false);

    buttons.TouchBegan(5, 5);
    play.setDisabled(true);
    buttons.TouchMoved(6, 5);
    EXPECT_EQ(buttons.TouchEnded(6, 5), 0);
    EXPECT_TRUE(play.disabled());
    buttons.EnableAll();

    buttons.TouchBegan(5, 5);
    EXPECT_FALSE(buttons.Remove(Button::Quit));
    EXPECT_EQ(buttons.ButtonTouched(true), Button::Play);
    EXPECT_TRUE(buttons.Remove(Button::Play));
    EXPECT_EQ(buttons.TouchEnded(5, 5), 0);
}

TEST_F(Buttons, ACheckboxTogglesOnThePress) {
    play.setIsCheckbox(true);
    for (const bool checked : {true, false}) {
        EXPECT_EQ(buttons.TouchBegan(5, 5), Button::Play);
        EXPECT_EQ(buttons.TouchMoved(200, 5), 0);
        EXPECT_EQ(buttons.TouchEnded(200, 5), 0);
        EXPECT_EQ(play.checked(), checked);
    }
}

TEST_F(Buttons, AZoneFollowsTheFingerThatHoldsIt) {
    auto& zone = buttons.AddZone(std::make_unique<InvisibleButton>(Button::Quit, 200, 0, 50, 50));
    buttons.TouchBegan(300, 5, 1);
    // The touch began outside the zone and presses it by sliding in; finger 2 then cannot release
    // it.
    buttons.TouchMoved(210, 5, 1);
    buttons.TouchEnded(210, 5, 2);
    EXPECT_EQ(zone.state(), ButtonState::Pressed);
    buttons.TouchMoved(300, 5, 1);
    EXPECT_EQ(zone.state(), ButtonState::Normal);
}

TEST_F(Buttons, ASlidersKnobJumpsToTheFingerAndStaysOnItsTrack) {
    autoplay::Driver engine;
    PCImage knob(20, 40);
    PCImage* handle = &knob;
    auto& slider = buttons.add<AlphaButton>(Button::Volume);
    slider.setImage(&handle);
    slider.setPosition(300, 100);
    slider.makeSlider(200, /*vertical=*/true);
    slider.setSliderVal(0.25f);
    // The top end stands for 1: 0.25 puts the knob at 100 + 200 * 0.75, or 250.
    EXPECT_EQ(slider.touchRect(), (Rect{300, 250, 20, 40}));

    // The finger is off the knob, so the knob centres on it: its top goes to 170 - 20, or 150,
    // which is 0.75.
    EXPECT_EQ(buttons.TouchBegan(305, 170), Button::Volume);
    EXPECT_FLOAT_EQ(slider.sliderVal(), 0.75f);
    buttons.TouchMoved(0, 900);
    EXPECT_EQ(buttons.TouchEnded(0, 900), Button::Volume);
    EXPECT_EQ(slider.touchRect().y, 300);

    // This press is on the knob, which keeps its place under the finger: grabbed 1 unit below its
    // top, it moves to 200, the middle of the track.
    buttons.TouchBegan(305, 301);
    buttons.TouchMoved(305, 201);
    EXPECT_FLOAT_EQ(slider.sliderVal(), 0.5f);
}

void Advance(AlphaButton& button, int ticks) {
    for (int i = 0; i < ticks; ++i) button.updateF(1);
}

TEST(WobbleButton, IsHeldFlatAndSettlesASecondAfterItsRelease) {
    WobbleButton button(Button::Play);
    button.setState(ButtonState::Pressed);
    Advance(button, 300);
    EXPECT_NEAR(button.ScaleX(), 1, 1e-4);
    EXPECT_NEAR(button.ScaleY(), 0.8945, 1e-4);

    button.setState(ButtonState::Normal);
    Advance(button, 90);
    EXPECT_NE(button.ScaleY(), 1);
    // Still moving after 90 ticks, the button rests at exactly 1 by 102.
    Advance(button, 12);
    EXPECT_EQ(button.ScaleY(), 1);
}

TEST(WobbleButton, WobblesOnceItsDelayHasPassed) {
    WobbleButton button(Button::Play);
    button.Wobble(50);
    Advance(button, 50);
    EXPECT_EQ(button.ScaleY(), 1);
    Advance(button, 1);
    EXPECT_LT(button.ScaleY(), 1);
}

}  // namespace
