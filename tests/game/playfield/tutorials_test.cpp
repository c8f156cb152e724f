/*
 * Checks which tutorial dialogs and power-up reminders appear during play, in what order and how
 * often, and what collected rewards add to the profile. A test marks the tutorials it needs as
 * unseen, opens a field, brings about the event and reads the headlines of the dialogs while
 * dismissing them. The flags and counters live in the profile, so each shown dialog affects what
 * may appear next.
 */
#include "game/actors/reward_type.h"
#include "game/screens/intro_dialog.h"
#include "tests/support/game_test.h"
#include "tools/autoplay/field.h"

namespace {

using autoplay::SketchLevel;
using testing::ElementsAre;
using testing::IsEmpty;

// A player who has seen every tutorial but those that a test names.
class FieldTutorialTest : public GameTest {
protected:
    GameBoard& Start(std::initializer_list<TutorialFlag> unseen = {},
                     std::string_view lowestRow = "R C Y G M B O R C Y") {
        // All tutorials are marked as seen first; the other order would undo the resets below.
        autoplay::SkipTutorials();
        for (TutorialFlag flag : unseen) profile.ResetTutorial(flag);
        return autoplay::OpenField(SketchLevel({"R C Y G 29 B O R C Y", "G M B O R C Y G M", lowestRow}));
    }

    GameBoard& StartPlaying(std::initializer_list<TutorialFlag> unseen = {}) {
        GameBoard& board = Start(unseen);
        // Introductions come before the first ball, so waiting for it leaves a board on which only
        // the tested event can open a dialog.
        EXPECT_TRUE(autoplay::WaitUntilReady(driver, board));
        return board;
    }

    // Dismisses dialogs until no more come, and answers their headlines.
    std::vector<std::string> ReadDialogs(int patienceFrames = 1) {
        std::vector<std::string> headlines;
        // The patience counts anew for each dialog.
        while (driver.RunUntil([] { return autoplay::Current<IntroDialog>() != nullptr; }, patienceFrames)) {
            headlines.push_back(autoplay::Current<IntroDialog>()->Headline());
            // A dialog that cannot be dismissed would otherwise be read forever.
            if (!autoplay::TapButton(driver, IntroDialog::Button::Ok)) break;
            // Waits until the dialog is gone, or the next round would list the same headline
            // twice.
            driver.RunUntil([] { return !autoplay::Current<IntroDialog>(); });
        }
        return headlines;
    }
};

using RewardTest = FieldTutorialTest;

TEST_F(FieldTutorialTest, NewThingsAreIntroducedInOrderAndOnlyOnce) {
    // The lowest row holds a color mine, a brick, wood and a skull, but no steel. The steel
    // tutorial therefore has to stay unseen.
    GameBoard& board = Start({TUT_COLOR_MINE, TUT_BRICK, TUT_WOOD, TUT_STEEL, TUT_SKULL}, "14 C 30 G 11 B 64 R C Y");
    // A hint does not wait for the first ball, as the introductions do.
    EXPECT_THAT(ReadDialogs(600), ElementsAre("Skull", "Wooden Block", "Brick Block", "Color Mine"));
    EXPECT_TRUE(autoplay::IsReadyToShoot(board));
    EXPECT_EQ(board.GetUnseenIntroTutorial(), TUT_NONE);
    EXPECT_FALSE(profile.TutorialCompleted(TUT_STEEL));
}

TEST_F(FieldTutorialTest, HowToPlayIsRepeatedTwiceAtMost) {
    GameBoard& board = Start({TUT_SHOOT});
    for (bool repeated : {true, true, false}) {
        // Both are completed again in each round, so that a flag found open can only have been
        // reset by the call below. The third call must leave them alone.
        profile.CompleteTutorial(TUT_SHOOT);
        profile.CompleteTutorial(TUT_KEY);
        board.ResetTutorials();
        EXPECT_NE(profile.TutorialCompleted(TUT_SHOOT), repeated);
        EXPECT_NE(profile.TutorialCompleted(TUT_KEY), repeated);
    }
}

TEST_F(FieldTutorialTest, RemindersTakeTurnsWithAPauseBetweenThem) {
    GameBoard& board = StartPlaying({TUT_BUMPER_REMINDER, TUT_BUMPER_REMINDER_2, TUT_STEEL_BALL_REMINDER});
    profile.IncBumpers(1);
    profile.SetExtraData(ExtraSlot::LevelsWithUnusedSteelBalls, 5);
    // Adds to the levels since the last reminder, moves the lowest row close to the line where the
    // game is lost, and returns the reminders that this brings up.
    const auto remind = [&](int levelsSinceLast) {
        profile.IncExtraData(ExtraSlot::LevelsSinceReminder, levelsSinceLast);
        board.descent.lowestRowY = board.descent.scroll + board.GameOverY() - 70;
        board.ShowPowerUpReminder();
        board.RefreshLowestRow();
        return ReadDialogs();
    };
    // A reminder needs six levels since the last one, and showing it starts the count again: 5 is
    // too few, 5 + 1 is enough.
    EXPECT_THAT(remind(6), ElementsAre("Bumper"));
    EXPECT_THAT(remind(5), IsEmpty());
    EXPECT_THAT(remind(1), ElementsAre("Steel Ball"));
    // The pause is long enough, but the second bumper reminder also wants levels with unused
    // bumpers. Once these are set, no further levels are needed, because nothing was shown and the
    // count was kept.
    EXPECT_THAT(remind(6), IsEmpty());
    profile.SetExtraData(ExtraSlot::LevelsWithUnusedBumpers, 10);
    EXPECT_THAT(remind(0), ElementsAre("Bumper"));
    EXPECT_TRUE(board.attempt.closeCall);
}

TEST_F(FieldTutorialTest, AToughBossIsWarnedOfTwice) {
    GameBoard& board = StartPlaying({TUT_BOSS_POWERUP_REMINDER, TUT_BOSS_POWERUP_REMINDER_2});
    profile.IncGrenades(1);
    // The failed levels and the pause are restored in each round, so the silence of the third can
    // only mean that both warnings are used up.
    for (std::size_t warnings : {1, 1, 0}) {
        profile.SetExtraData(ExtraSlot::BossLevelsFailed, 2);
        profile.SetExtraData(ExtraSlot::LevelsSinceReminder, 6);
        board.BossBecameVisible();
        EXPECT_EQ(ReadDialogs().size(), warnings);
    }
}

TEST_F(RewardTest, TheLastOrbOfAMeterGivesOnePowerUp) {
    GameBoard& board = StartPlaying({TUT_BUMPER_METER, TUT_GRENADE_METER, TUT_STEEL_BALL_METER});
    const std::tuple<PowerUp, RewardType, int, const char*> meters[] = {
        {PowerUp::Bumper, RewardType::BumperOrb, 30, "Bumper meter"},
        {PowerUp::FlyingBomb, RewardType::GrenadeOrb, 25, "Flying Bomb Meter"},
        {PowerUp::SteelBall, RewardType::SteelOrb, 20, "Steel Ball Meter"}};
    for (const auto& [powerUp, orb, needed, headline] : meters) {
        const int stock = PowerUpStock(powerUp);
        // Stops one orb short of a full meter, 29 of 30 for the bumper, and nothing may be given
        // yet.
        for (int i = 1; i < needed; ++i) board.GotOrb(orb);
        EXPECT_EQ(PowerUpStock(powerUp), stock);
        // The last orb is sent flying and counts only on arrival, hence the longer patience below.
        board.AddFlyingOrb({320, 400}, orb, /*sound=*/false);
        EXPECT_THAT(ReadDialogs(200), ElementsAre(headline));
        EXPECT_EQ(PowerUpStock(powerUp), stock + 1);
        EXPECT_EQ(profile.powerups.*GetPowerUpInfo(powerUp).orbs, 0);
    }
}

TEST_F(RewardTest, OddCoinTokensAndLateHourglassesGiveNothing) {
    GameBoard& board = StartPlaying();
    const int coins = profile.TokenCount();
    // Of these values only 25 is accepted, so the total grows by exactly that.
    for (int value : {-1, 0, 25, 26}) board.GotToken(value);
    EXPECT_EQ(profile.TokenCount(), coins + 25);

    const float time = board.attempt.clock.left;
    board.GotOrb(RewardType::Hourglass);
    board.attempt.state = GameState::Won;
    board.GotOrb(RewardType::Hourglass);
    // One bonus and not two: the hourglass that came after the win added no time.
    EXPECT_EQ(board.attempt.clock.left, time + LevelClock::kBonus);
}

}  // namespace
