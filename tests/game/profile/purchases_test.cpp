/*
 * Checks what buying a product gives the player, and how missions, rewards, sale offers and
 * difficulty move over two weeks of play. Purchases go straight into
 * PlayerProfile::ProvideContent, without a store screen, and several checks follow a Restart so
 * that they look at what outlives it. FortnightTest repeats coming back, playing and leaving for
 * fourteen days and notes what happened on which day, so one list per feature shows its rhythm.
 */
#include <set>

#include "framework/scene/board.h"
#include "tests/game/profile/profile_fixture.h"

namespace {

using testing::ElementsAre;

class PurchasesTest : public ProfileTest {
protected:
    PurchasesTest() { Restart(); }

    static int Buy(const char* product) { return PlayerProfile::ProvideContent(product, nullptr); }
};

TEST_F(PurchasesTest, EachProductIsDeliveredAndSaved) {
    // coins is what reaches the balance and countsAs what purchases.coinsBought records. They
    // differ for starterpackgold alone, which pays 5000 but counts as 1000.
    const struct {
        const char* id;
        int coins, countsAs, powerups;
    } products[] = {
        {"xlcoinspack", 25000, 25000, 0},   {"lcoinspack", 12000, 12000, 0},     {"mcoinspack", 5750, 5750, 0},
        {"scoinspack", 3300, 3300, 0},      {"xscoinspack", 1000, 1000, 0},      {"xscoinspack2", 2150, 2150, 0},
        {"mcoinspacksale", 5750, 5750, 0},  {"starterpacklarge", 5500, 5500, 3}, {"starterpack", 2000, 2000, 2},
        {"starterpackgold", 5000, 1000, 0},
    };
    for (const auto& [id, coins, countsAs, powerups] : products) {
        SCOPED_TRACE(id);
        // The balance, purchases and log are emptied before each product, so the sums below belong
        // to this row and not to the ones before it.
        profile.DecTokens(profile.TokenCount());
        profile.powerups = {};
        profile.purchases = {};
        profile.ClearLog();
        EXPECT_EQ(Buy(id), IAPManager::kConsumePurchase);
        Restart();
        EXPECT_EQ((std::array{profile.TokenCount(), profile.Log().pcoin, profile.purchases.coinsBought,
                              profile.powerups.steelBalls}),
                  (std::array{coins, coins, countsAs, powerups}));
        // Ads go once a purchase counts as 2000 or more: starterpack at exactly 2000 removes them,
        // while starterpackgold, counting as 1000, keeps them despite its 5000 coins.
        EXPECT_EQ(profile.purchases.adsEnabled, countsAs < 2000);
    }
}

TEST_F(PurchasesTest, AdsAreRemovedOnceAndUnknownProductsAreLeft) {
    EXPECT_EQ(Buy("removeads"), IAPManager::kAcknowledgePurchase);
    EXPECT_EQ(Buy("removeads"), IAPManager::kLeavePurchase);
    EXPECT_EQ(Buy("mystery"), IAPManager::kLeavePurchase);
    // Both halves must be false: removeads switches the ads off, yet it does not make the player
    // someone who has bought something.
    EXPECT_FALSE(profile.purchases.adsEnabled || profile.HasBoughtSomething());
}

TEST_F(PurchasesTest, OnceTheSalePackIsBoughtAShowingOpensATwelveHourOffer) {
    Buy("starterpack");
    Buy("mcoinspacksale");
    EXPECT_EQ(ReadData("ssd.bin"), FileBytes().Int({3, kToday, 1, 3600, 5}).Long(0).bytes);
    profile.SuperSaleWillShowDialog();
    EXPECT_EQ(ReadData("ssd.bin"),
              FileBytes().Int({3, kToday, 2, 7200, 3}).Long(Board::GetGlobalTimeMS() + 43200000).bytes);

    // The offer ends 12 hours, or 43200000 ms, after its showing, so 11 hours and a restart leave
    // one hour. Another pack does not end it, but the sale pack does.
    driver.AdvanceClock(std::chrono::hours(11));
    Restart();
    Buy("xscoinspack");
    EXPECT_EQ(profile.SuperSaleOfferTimeLeft(), 3600 * 1000);
    Buy("mcoinspacksale");
    EXPECT_EQ(profile.SuperSaleOfferTimeLeft(), 0);
}

// A player who bought the starter pack and spent it comes back daily, plays 70 minutes, wins twice and loses twice.
class FortnightTest : public PurchasesTest {
protected:
    void ComeBack() {
        Restart();
        profile.EaseDifficultyOnNewDay();
        profile.UpdateDaysWithoutPowerupPurchase();
        profile.SendGameStartLog(false);
        profile.SuperSaleUpdateUniquePlayDays(Board::GetDate());
        profile.ReviveSuperSaleUpdatePlayDays(Board::GetDate());
        profile.IncRewardDay();
    }

    void Play() {
        profile.IncCounter(AchievementCounter::SecondsPlayed, 70 * 60);
        for (int round = 0; round < 2; ++round) {
            profile.LevelCompleted(false, 3);
            profile.LevelFailed(false);
            profile.SuperSaleIncLevelFails();
            profile.ReviveSuperSaleIncRevives();
            profile.AddLevelResult({2, 11, LevelMode::Boss, LevelEndReason::CrossedLine}, true);
        }
    }

    void ExpectFreshMissions() {
        ASSERT_TRUE(profile.CheckForNewDailyMission());
        std::set<MissionId> today;
        for (int slot = 0; slot < kDailyMissionCount; ++slot) {
            const MissionId id = profile.DailyMissionByIndex(slot);
            const bool colour = id >= MissionId::PopYellow && id <= MissionId::PopOrange;  // Those may come again.
            // On the first day yesterday_ is empty, so this holds for whatever missions come up.
            EXPECT_TRUE(colour || !yesterday_.contains(id));
            today.insert(id);
        }
        EXPECT_EQ(today.size(), 3u);
        yesterday_ = today;
    }

    void Leave() { ASSERT_TRUE(profile.Save() && profile.SaveAchievements()); }

private:
    std::set<MissionId> yesterday_;
};

TEST_F(FortnightTest, MissionsSalesRewardsAndDifficultyMoveWithTheDays) {
    WinUpTo({2, 10});
    profile.CompleteTutorial(TUT_SHOOT);
    Buy("starterpack");
    // Takes 1101 coins, so 899 of the pack's 2000 are left.
    profile.DecTokens(2000 - 899);
    profile.powerups = {};
    profile.ResetDaysWithoutPowerupPurchase();
    profile.SetSpeedLevel(false, 0);
    // ComeBack restarts before it does anything else, so the set-up has to be saved first.
    Leave();

    std::vector<int> speeds, rewardDays, superSales, reviveSales, reminders;
    for (int day = 0; day < 14; ++day, NextDay()) {
        ComeBack();
        ExpectFreshMissions();
        speeds.push_back(profile.SpeedLevel(false));
        rewardDays.push_back(profile.GetRewardDay());
        Play();
        if (profile.SuperSaleTimeForDialog()) {
            profile.SuperSaleWillShowDialog();
            superSales.push_back(day);
        }
        if (profile.ReviveSuperSaleTimeForOffer()) {
            profile.ReviveSuperSaleDidShowOffer();
            reviveSales.push_back(day);
        }
        if (profile.ShouldShowLevelFailedPowerupReminder()) {
            // The reset starts the count of days again, which is why reminders come two days
            // apart.
            profile.ResetDaysWithoutPowerupPurchase();
            reminders.push_back(day);
        }
        Leave();
    }
    EXPECT_THAT(speeds, ElementsAre(0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -10, -10, -10));
    // The reward day is (day + 1) % 7, so day 6 gives 0 and the round begins again.
    EXPECT_THAT(rewardDays, ElementsAre(1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6, 0));
    EXPECT_THAT(superSales, ElementsAre(3, 5, 8, 11));
    EXPECT_THAT(reviveSales, ElementsAre(2, 5, 8, 11));
    EXPECT_THAT(reminders, ElementsAre(2, 4, 6, 8, 10, 12));
    EXPECT_EQ(profile.Log().playDays, 14);
}

}  // namespace
