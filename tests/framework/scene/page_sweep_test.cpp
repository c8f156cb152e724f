/*
 * Drags, flicks and turns three pages side by side and checks where the sweep comes to rest. Pages
 * are 640 wide, so the resting offsets are 0, 640 and 1280, and the offset grows as the finger
 * moves left. Pull leaves the finger down, LetGoAfter lifts it, and RestingOffset then runs frames
 * until the sweep is over.
 */
#include "tests/support/scene_test.h"

namespace {

class PageSweepTest : public SceneTest {
protected:
    PageSweepTest() {
        Board::InitSweep(/*hPages=*/3, /*vPages=*/1, /*paging=*/true, /*spring=*/0.05f);
        Board::SetSweepEnabled(true, false, false);
    }

    // The first 16 units only start the sweep.
    void Pull(float fromX, float distance) {
        const float start = fromX + (distance < 0 ? -16.0f : 16.0f);
        driver.Press(fromX, 500);
        driver.Move(start, 500);
        driver.Move(start + distance, 500);
        fingerX_ = start + distance;
    }

    void LetGoAfter(int frames) {
        driver.Step(frames);
        driver.Release(fingerX_, 500);
    }

    float RestingOffset() {
        EXPECT_TRUE(driver.RunUntil([] { return !Board::HasSweep(); }));
        return Board::SweepX();
    }

private:
    float fingerX_ = 0;
};

TEST_F(PageSweepTest, OnlyALongEnoughDragAlongThePagesStartsASweep) {
    driver.Press(300, 500);
    // 15 units across are too few, however far the finger moves down; the 16th starts the sweep.
    driver.Move(285, 900);
    EXPECT_FALSE(Board::HasSweep());
    driver.Move(284, 900);
    EXPECT_TRUE(Board::HasSweep());
}

TEST_F(PageSweepTest, PagesSettleByDistanceOrByAFlick) {
    // From offset 640, 44 units turn the page when released after 12 frames but not after 18. A
    // slow pull has to reach half a page: 319 falls back, 320 turns.
    const struct {
        float distance;
        int frames;
        float restsAt;
    } kPulls[] = {{-44, 12, 1280}, {-44, 18, 640}, {44, 12, 0}, {-319, 18, 640}, {-320, 18, 1280}};
    for (const auto& pull : kPulls) {
        Board::SetSweepPage(1, 0);
        Pull(400, pull.distance);
        LetGoAfter(pull.frames);
        EXPECT_NEAR(RestingOffset(), pull.restsAt, 1) << pull.distance << " in " << pull.frames;
    }
}

TEST_F(PageSweepTest, OverscrollIsLimitedAndAFingerCatchesTheSpring) {
    Pull(10, 600);
    // Pulling right on the first page leads below offset 0, where 0.4 of a page, 256 units, is the
    // limit.
    EXPECT_FLOAT_EQ(Board::SweepX(), -0.4f * 640);
    LetGoAfter(1);
    driver.Step(3);

    driver.Press(0, 500);
    const float caught = Board::SweepX();
    driver.Step(20);
    EXPECT_EQ(Board::SweepX(), caught);
    LetGoAfter(0);
    EXPECT_NEAR(RestingOffset(), 0, 1);
}

TEST_F(PageSweepTest, AFingerThatCannotDragLeavesThePagesSettling) {
    Board::InitSweep(/*hPages=*/1, /*vPages=*/1, /*paging=*/true, /*spring=*/0.05f);
    Board::SetSweepEnabled(true, /*freeHorizontal=*/true, false);
    Pull(10, 200);
    LetGoAfter(30);
    Board::SetSweepEnabled(true, false, false);

    driver.Press(300, 500);
    const float pressedAt = Board::SweepX();
    driver.Step(3);
    // The offset is below 0 after the pull, so growing means that the spring still runs under the
    // pressed finger.
    EXPECT_GT(Board::SweepX(), pressedAt);
    driver.Release(300, 500);
    EXPECT_NEAR(RestingOffset(), 0, 1);
}

TEST_F(PageSweepTest, PageTurnsAddUpAndStopAtTheLastPage) {
    for (int i = 0; i < 5; ++i) Board::SweepRight();
    driver.Step(200);
    EXPECT_EQ(Board::SweepX(), 1280);
    EXPECT_EQ(Board::SweepHPage(), 2);
}

}  // namespace
