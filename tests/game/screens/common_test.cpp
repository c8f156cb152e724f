/*
 * Tests the rewarded video and the drag scroller. The video tests play the ad network's part
 * themselves by calling the NVAdMob callbacks in order, loaded, then rewarded, then closed, and
 * watch the input switch, the pending gift and the cool-down. The scroller test drives one list by
 * hand through press, drag, release and update.
 */
#include "framework/bridges/ad_manager.h"
#include "framework/bridges/host_callbacks.h"
#include "game/screens/common/coins/rewarded_video.h"
#include "game/screens/common/drag_scroller.h"
#include "game/screens/intro_dialog.h"
#include "tests/support/game_test.h"

namespace {

class RewardedVideoTest : public GameTest {
protected:
    RewardedVideoTest() { AdManager::Init("game"); }

    void RequestLoadedVideo() {
        profile.CompleteTutorial(TUT_REWARDED_ADS_NOTICE);
        AdManager::StartLoadRewardedAd("unit");
        NVAdMob::admobRewardedAdLoaded();
        video->Request();
    }

    static void WatchToTheEnd() {
        NVAdMob::admobRewardedAdRewarded("coins", 1);
        NVAdMob::admobRewardedAdClosed();
    }

    bool inputEnabled = true;
    // Held in an optional so a test can destroy it while an ad is still running. It stands after
    // inputEnabled, which its callback writes, and so is destroyed first.
    std::optional<RewardedVideo> video{std::in_place, "test", [this](bool enabled) { inputEnabled = enabled; }};
};

TEST_F(RewardedVideoTest, ExplainsItselfOnceThenApologizesWithoutAVideo) {
    video->Request();
    Tap(IntroDialog::Button::Ok);
    EXPECT_EQ(ClosingMessage(), MSG_PLAY_VIDEO);

    video->Request();
    ASSERT_TRUE(WaitFor<IntroDialog>());
    EXPECT_EQ(autoplay::Current<IntroDialog>()->Headline(), "Sorry");
}

TEST_F(RewardedVideoTest, WaitsTenMinutesBetweenVideosAndUntilMidnightAfterTheTenth) {
    for (int watched = 1; watched <= 10; ++watched) {
        driver.SetDate({.year = 2024, .month = 6, .day = 13, .hour = watched});
        RequestLoadedVideo();
        EXPECT_FALSE(inputEnabled);
        WatchToTheEnd();
        EXPECT_TRUE(inputEnabled && video->GiftPending());
        // The tenth video starts at ten o'clock, fourteen hours before midnight, so the wait reads
        // 13:59:59 once the clock has moved on.
        EXPECT_EQ(RewardedVideo::CoolDown().value().Text(), watched < 10 ? "10:00" : "13:59:59");
    }
    RequestLoadedVideo();
    EXPECT_EQ(host.Count(NVAdMob::kShowRewardedAd), 10);
}

TEST_F(RewardedVideoTest, PaysNothingForAnUnfinishedVideoOrToAScreenThatHasGone) {
    RequestLoadedVideo();
    NVAdMob::admobRewardedAdClosed();
    EXPECT_TRUE(inputEnabled);
    EXPECT_FALSE(video->GiftPending());

    RequestLoadedVideo();
    video.reset();
    WatchToTheEnd();
    EXPECT_FALSE(RewardedVideo::CoolDown());
}

TEST(DragScrollerTest, FollowsTheFingerAlongItsAxisThenCoastsToItsLimit) {
    DragScroller list(DragScroller::kList);
    list.SetLimits({0, -32}, {0, 500});
    list.Press({100, 400});
    // Movement across the list does not count, and 32 pixels along it are still inside the dead
    // zone; 33 leave it.
    EXPECT_FALSE(list.LeftDeadZone({300, 368}));
    EXPECT_TRUE(list.LeftDeadZone({100, 367}));

    list.StartDrag({100, 367});
    list.Drag({150, 327});
    list.Update(1);
    // The finger went from 367 to 327, so the list moved 40.
    EXPECT_EQ(list.position, (Point{0, 40}));

    list.Release();
    list.Update(1);
    EXPECT_EQ(list.position.y, 70);
    for (int tick = 0; tick < 100; ++tick) list.Update(1);
    EXPECT_EQ(list.position.y, 500);
}

}  // namespace
