#include <algorithm>

#include "game/actors/bosses/boss_foamy.h"
#include "game/actors/bosses/boss_leafy.h"
#include "game/actors/bosses/boss_table.h"
#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/actors/particles/boss_implode_particle.h"
#include "game/screens/intro_dialog.h"
#include "tests/support/game_test.h"
#include "tools/autoplay/boss_fight.h"

namespace {

using autoplay::BossFight;

constexpr GridPos kBase = BossFight::kBase;
constexpr GridPos kUnderBody = HexUnderside(kBase)[1];

// ---- Attacks: one shot each, of a sort that can hurt the boss.

// At its lowest cell, once it has stopped moving.
void ShootBodyWith(BossFight& fight, ShotKind kind) {
    fight.driver.Step(autoplay::kFramesPerSecond);
    fight.WaitUntil([&] { return !fight.Opponent() || !fight.Opponent()->GetGridTraverser().empty(); });
    if (!fight.Opponent() || fight.Opponent()->GetGridTraverser().empty()) return;
    const GridPos lowest = std::ranges::max(fight.Opponent()->GetGridTraverser(), {}, &GridPos::row);
    fight.ClearFrom(lowest.row + 1);
    fight.Shoot(kind, lowest);
}

void ShootBody(BossFight& fight) { ShootBodyWith(fight, ShotKind::Blue); }

void ShootFlank(BossFight& fight) {
    fight.ClearFrom(kBase.row + 1);
    fight.Shoot(ShotKind::Blue, HexMiddle(kBase).West().West());
}

void ShootItsColor(BossFight& fight) {
    const CellType color = fight.Opponent()->MarbleColor();
    ShootBodyWith(fight, IsMarble(color) ? ShotOf(color) : ShotKind::Blue);
}

void BombAHeldMarble(BossFight& fight) {
    const auto& leafy = dynamic_cast<BossLeafy&>(*fight.Opponent());
    const auto isHeld = [&](GridPos pos) { return leafy.HasArmThatHolds(pos); };
    ASSERT_TRUE(fight.WaitUntil([&] { return std::ranges::any_of(Grid::All(), isHeld); }));
    const GridPos held = *std::ranges::find_if(Grid::All(), isHeld);
    fight.board.TotallyRemoveMarble(held.Below());  // The bomb needs a free cell to come down on.
    fight.Shoot(ShotKind::FlyingBomb, held);
    fight.driver.Step(autoplay::kFramesPerSecond);
}

// ---- Tricks, and what does no harm.

void BouncyThrowsOffBallsFromBelow(BossFight& fight) {
    const int marbles = fight.CountMarbles();
    fight.Shoot(ShotKind::Blue, kUnderBody);
    fight.Shoot(ShotKind::SteelBall, kUnderBody);
    EXPECT_EQ(fight.CountMarbles(), marbles);
    EXPECT_EQ(fight.Damage(), 0);
}

void ConfettiSpitsMarbles(BossFight& fight) {
    const int marbles = fight.CountMarbles();
    fight.Strike();
    fight.driver.Step(90);
    EXPECT_THAT(fight.CountMarbles() - marbles, testing::AnyOf(3, 4, 5));
}

void FlameyAnswersAHitWithLava(BossFight& fight) {
    fight.Strike();
    EXPECT_TRUE(fight.driver.RunUntil([&] { return !fight.board.actors.lavaBlobs.empty(); }, 101));
}

void FoamyThrowsFoamThatFades(BossFight& fight) {
    const auto& foamy = dynamic_cast<BossFoamy&>(*fight.Opponent());
    const int before = foamy.FoamCount();
    fight.Strike();
    EXPECT_EQ(foamy.FoamCount(), before + 1);
    EXPECT_TRUE(fight.WaitUntil([&] { return foamy.FoamCount() == 0; }));
}

void HeavySlidesAndIsSafeMeanwhile(BossFight& fight) {
    fight.Strike();
    fight.Strike();
    EXPECT_EQ(fight.Damage(), 1);
    fight.driver.Step(autoplay::kFramesPerSecond);

    const Boss& heavy = *fight.Opponent();
    EXPECT_THAT(heavy.Base().col, testing::AnyOf(1, 2, 6, 7));
    for (GridPos pos : Grid::Rows(kBase.row, kBase.row + 1)) {
        const bool body = std::ranges::count(heavy.Footprint(), pos) > 0;
        EXPECT_TRUE(body ? fight.board.cells[pos].owner == &heavy : IsMarble(fight.board.gridType(pos)))
            << pos.col << ", " << pos.row;
    }
}

void HueyIsHurtOnlyByItsColor(BossFight& fight) {
    fight.Strike(HitBy(CellType::Blue));
    const CellType first = fight.Opponent()->MarbleColor();
    for (HitType hit : {HitBy(CellType::Blue), HitType::Bomb, HitType::SteelBall, HitType::FlyingBomb})
        fight.Strike(hit);
    EXPECT_EQ(fight.Damage(), 1);

    fight.Strike(HitBy(first));
    EXPECT_NE(fight.Opponent()->MarbleColor(), first);

    // With no colour left to wear, any ball must do.
    fight.board.census = {};
    fight.Strike(HitType::Rainbow);
    fight.Strike(HitBy(CellType::Blue));
    EXPECT_EQ(fight.Damage(), 4);
}

void JumpyTradesPlacesWithAMarble(BossFight& fight) {
    const int marbles = fight.CountMarbles();
    fight.Strike();
    const GridPos target = fight.Opponent()->Base();
    const CellType swallowed = fight.board.gridType(target);
    EXPECT_TRUE(fight.WaitUntil([&] { return IsMarble(fight.board.gridType(kBase)); }));
    EXPECT_EQ(fight.board.gridType(kBase), swallowed);
    EXPECT_EQ(fight.board.cells[target].owner, fight.Opponent());
    EXPECT_EQ(fight.CountMarbles(), marbles);
}

void LeafyIsHurtOnlyThroughItsVines(BossFight& fight) {
    fight.driver.Step(10 * autoplay::kFramesPerSecond);
    fight.Strike(HitType::SteelBall);
    EXPECT_EQ(fight.Damage(), 0);
    fight.ClearFrom(kBase.row);
    const int marbles = fight.CountMarbles();
    fight.driver.Step();
    EXPECT_EQ(fight.Damage(), 4);
    EXPECT_GT(fight.CountMarbles(), marbles);
}

struct BossCase {
    BossId id;
    void (*trick)(BossFight&);
    void (*attack)(BossFight&) = ShootBody;
};

constexpr BossCase kBossCases[] = {
    {BossId::Bouncy, BouncyThrowsOffBallsFromBelow, ShootFlank},
    {BossId::Confetti, ConfettiSpitsMarbles},
    {BossId::Flamey, FlameyAnswersAHitWithLava},
    {BossId::Foamy, FoamyThrowsFoamThatFades},
    {BossId::Heavy, HeavySlidesAndIsSafeMeanwhile},
    {BossId::Huey, HueyIsHurtOnlyByItsColor, ShootItsColor},
    {BossId::Jumpy, JumpyTradesPlacesWithAMarble},
    {BossId::Leafy, LeafyIsHurtOnlyThroughItsVines, BombAHeldMarble},
};

class EachBossTest : public GameTest, public testing::WithParamInterface<BossCase> {
protected:
    // False if it took too many shots.
    bool AttackUntil(const std::function<bool()>& done) {
        constexpr int kMostShots = 60;
        for (int shots = 0; shots < kMostShots && fight.Opponent() && !done(); ++shots) GetParam().attack(fight);
        return done();
    }

    bool Wound() {
        return AttackUntil([this] { return fight.Damage() > 0; });
    }

    const BossKind& kind = GetBossKind(GetParam().id);
    BossFight fight{driver, GetParam().id};
};

TEST_P(EachBossTest, DoesItsTrick) { GetParam().trick(fight); }

TEST_P(EachBossTest, IsBeatenByShots) {
    constexpr int kDeathBonus = 10000;
    ASSERT_TRUE(AttackUntil([this] { return !fight.Opponent(); })) << fight.Damage() << " damage done";
    EXPECT_GE(fight.Damage(), kind.hitPoints);
    EXPECT_GE(fight.board.scoring.score, kDeathBonus);
    EXPECT_EQ(fight.board.attempt.bossSeen, !kind.IsMini());
    EXPECT_EQ(fight.board.attempt.state, kind.IsMini() ? GameState::Playing : GameState::Won);
    driver.Step(5 * autoplay::kFramesPerSecond);  // The implosion outlives the boss.
}

TEST_P(EachBossTest, GoesWithAReplayInMidFight) {
    ASSERT_TRUE(Wound());
    fight.board.LoadLevel();
    EXPECT_EQ(Boss::LiveBosses(), 0);
    driver.Step(autoplay::kFramesPerSecond);
}

TEST_P(EachBossTest, GoesWithTheBoardAfterALoss) {
    ASSERT_TRUE(Wound());
    fight.board.GameOver(kBase.row, /*continueOffer=*/false, /*keepMotion=*/false);
    driver.Step(10);
    driver.Close();
    EXPECT_EQ(Boss::LiveBosses(), 0);
}

INSTANTIATE_TEST_SUITE_P(, EachBossTest, testing::ValuesIn(kBossCases),
                         [](const auto& test) { return BossName(test.param.id); });

using BossTest = GameTest;

TEST_F(BossTest, SpecialsDoMoreDamageAndOneBlastCountsOnce) {
    const std::pair<HitType, int> cases[] = {{HitBy(CellType::Red), 1}, {HitType::Bump, 1},
                                             {HitType::Bomb, 2},        {HitType::FireBall, 2},
                                             {HitType::SteelBall, 3},   {HitType::FlyingBomb, 3}};
    for (const auto& [hit, damage] : cases) {
        Relaunch();
        const BossFight fight(driver, BossId::Foamy);
        for (GridPos pos : fight.Opponent()->Footprint()) fight.board.HitBigObstacle(pos, hit, kUnderBody);
        EXPECT_EQ(fight.Damage(), damage) << "hit " << Code(hit);
    }
}

TEST_F(BossTest, TheHintComesOnceAfterEnoughMisses) {
    BossFight fight(driver, BossId::Bouncy);
    profile.ResetTutorial(TUT_BOSS_BOUNCY);
    for (int miss = 1; miss <= 5; ++miss) {
        fight.Shoot(ShotKind::Blue, kUnderBody);
        driver.Step(2);
        ASSERT_EQ(autoplay::Current<IntroDialog>() != nullptr, miss == 4) << "miss " << miss;
        if (miss == 4) Tap(IntroDialog::Button::Ok);
    }
}

TEST_F(BossTest, AMiniBossThatOutlivesTheLevelImplodesOnceAndEarnsNothing) {
    constexpr ExtraSlot kFirstMission{20};
    for (const bool beaten : {false, true}) {
        Relaunch();
        profile.SetExtraData(kFirstMission, static_cast<int>(MissionId::PartyPooper));
        BossFight fight(driver, BossId::Confetti);
        if (beaten) {
            while (fight.Opponent()) fight.Strike();
        } else {
            fight.board.GameOver(kBase.row, /*continueOffer=*/false, /*keepMotion=*/false);
        }
        driver.Step(2);
        EXPECT_EQ(fight.Opponent(), nullptr);
        EXPECT_EQ(profile.DailyMissionGetCountByIndex(0), beaten ? 1 : 0);

        int implosions = 0;
        for (const auto& particle : fight.board.fieldLayer)
            implosions += dynamic_cast<BossImplodeParticle*>(particle.get()) != nullptr;
        EXPECT_EQ(implosions, 1);
    }
}

}  // namespace
