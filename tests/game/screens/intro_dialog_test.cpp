/*
 * Tests how the intro dialog closes: which message it reports for a button, the back key or a tap,
 * when it ignores touches, and how it hands a tap on its hot spot to its owner. Owner records the
 * calls it gets in order, so the pass-through test can compare one list of events.
 */
#include "game/screens/intro_dialog.h"

#include "tests/support/game_test.h"

namespace {

using Type = IntroDialog::Type;
using Panel = IntroDialog::Panel;
using IntroDialogTest = GameTest;

// Notes what a pass-through dialog does to its owner, in order.
class Owner : public Board {
public:
    void TouchBegan(int x, int y, unsigned) override { events.push_back(testing::PrintToString(std::pair{x, y})); }
    void TouchEnded(int, int, unsigned) override { events.push_back("ended"); }
    void Popped(IntCode) override { events.push_back("popped"); }

    std::vector<std::string> events;
};

TEST_F(IntroDialogTest, ButtonsAndBackKeyCloseItWithTheirMessages) {
    constexpr int kOk = 7;
    constexpr int kCancel = 8;
    const auto open = [this](Type type) {
        auto& dialog = Open<IntroDialog>(type, nullptr, Panel::Big);
        dialog.SetOKMessage(kOk);
        dialog.SetCancelMessage(kCancel);
    };
    open(Type::OkCancel);
    Tap(IntroDialog::Button::Ok);
    EXPECT_EQ(ClosingMessage(), kOk);
    open(Type::OkCancel);
    Tap(IntroDialog::Button::Close);
    EXPECT_EQ(ClosingMessage(), kCancel);
    open(Type::OkCancel);
    driver.Back();
    EXPECT_EQ(ClosingMessage(), kCancel);
    // A dialog of type Ok treats the back key as OK, where OkCancel treats it as cancel.
    open(Type::Ok);
    driver.Back();
    EXPECT_EQ(ClosingMessage(), kOk);
    open(Type::TapAnywhere);
    driver.Tap(5, 5);
    EXPECT_EQ(ClosingMessage(), MSG_CLOSED);
}

TEST_F(IntroDialogTest, IgnoresTouchesWhileComingInAndCanLeaveSilently) {
    auto& dialog = Board::Push<IntroDialog>(Type::Ok, nullptr, Panel::Tutorial);
    dialog.SetHotSpot(100, 900, 40);
    dialog.SetSilentPop(true);
    driver.Tap(100, 900);
    // The dialog is still there, so the tap above, sent before it was ready, did nothing.
    ASSERT_TRUE(WaitFor<IntroDialog>());

    driver.Tap(100, 900);
    EXPECT_TRUE(WaitFor<autoplay::Stage>());
    EXPECT_FALSE(stage->message);
}

TEST_F(IntroDialogTest, PassesOneWholeTapOnTheHotSpotToItsOwner) {
    auto& owner = Open<Owner>();
    auto& dialog = Open<IntroDialog>(Type::PassThrough, &owner, Panel::Tutorial);
    dialog.SetHotSpot(100, 900, 40);
    dialog.hotSpotExtraWidth = 48;
    driver.Back();
    driver.Tap(168, 900);
    driver.Step(autoplay::kFramesPerSecond);
    EXPECT_THAT(owner.events, testing::IsEmpty());

    // This lies 67 to the right of the centre and hits, while 168 above is 68 away and misses. The
    // owner gets the centre, (100, 900), not the finger's (167, 920), and its touch is ended
    // without a release here.
    driver.Press(167, 920);
    EXPECT_THAT(owner.events, testing::ElementsAre("(100, 900)", "popped", "ended"));
}

}  // namespace
