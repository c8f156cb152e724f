/*
 * Opens playfields from text sketches and exercises single actors and particles, mostly by calling
 * their update or hit methods directly and sometimes by letting the driver run frames. Results are
 * read from the board: score, coins, obstacle list, stars and particle layers. Start clears the
 * field layer after the opening, so leftovers from it do not disturb the checks. The last two
 * tests need no board and run their particles in a layer of their own.
 */
#include "game/actors/bad_faller.h"
#include "game/actors/big_obstacle.h"
#include "game/actors/obstacles/big_color_obstacle.h"
#include "game/actors/particles/boss_implode_particle.h"
#include "game/actors/particles/flights/token_particle.h"
#include "game/actors/particles/marbles/ball_fall_particle.h"
#include "game/actors/particles/marbles/level_failed_ball_particle.h"
#include "game/actors/teleporter.h"
#include "game/assets/playfield_assets.h"
#include "tests/support/game_test.h"
#include "tools/autoplay/field.h"

namespace {

// A standing field with one obstacle, or whatever else the test names, in its second row.
class ActorTest : public GameTest {
protected:
    GameBoard& Start(std::string_view secondRow = "") {
        autoplay::SkipTutorials();
        GameBoard& board = autoplay::OpenField(autoplay::SketchLevel({"R C Y G M B O R C 29", secondRow, "", ""}));
        EXPECT_TRUE(autoplay::WaitUntilReady(driver, board));
        board.fieldLayer.clear();
        return board;
    }

    // Needs a row that puts an obstacle on the field, or a frozen marble; an empty list has no
    // front.
    static BigObstacle& Obstacle(const GameBoard& board) { return *board.actors.obstacles.front(); }
};

// How many updates of one tick it takes to empty the layer, up to a thousand.
int RunOut(ParticleManager& layer) {
    int updates = 0;
    for (; !layer.empty() && updates < 1000; ++updates) layer.update(1);
    return updates;
}

TEST_F(ActorTest, EachObstacleBreaksToItsOwnHits) {
    constexpr HitType kMarble = HitBy(CellType::Red);
    // The loop below gives up at this count. It has to exceed the largest real one in the table,
    // 3, to be told apart from it.
    constexpr int kNever = 5;
    const struct {
        const char* row;
        HitType hit;
        int hitsNeeded;
    } cases[] = {
        {". . 2005", kMarble, 3},
        {". . 2005", HitType::Lightning, 2},
        {". . 2000", HitType::FlyingBomb, 1},
        {". . 2015", HitType::Bomb, 1},
        {". . 2015", HitType::FlyingBomb, kNever},
        {". . 2014", HitType::SteelBall, kNever},
        {". . 2035", HitType::FlyingBomb, 1},
        {". . 2035", kMarble, kNever},
        {". . 2020", HitType::SteelBall, 1},
        {". . 2020", HitType::Bomb, kNever},
        {". . 3000", HitType::Bomb, 2},
    };
    for (const auto& [row, hit, hitsNeeded] : cases) {
        BigObstacle& obstacle = Obstacle(Start(row));
        int hits = 1;
        while (hits < kNever && !obstacle.Hit(hit, /*force=*/true, kNoCell)) ++hits;
        EXPECT_EQ(hits, hitsNeeded) << row << " hit by " << Code(hit);
    }
}

TEST_F(ActorTest, AChestOpensOncePerLandingAndPaysWhenItFallsOpen) {
    GameBoard& board = Start(". . 3000");
    BigObstacle& chest = Obstacle(board);
    chest.GetBallFallParticle();
    // Two forced hits break this chest in the table above; unforced, the second one in the same
    // landing does not. The first GetBallFallParticle came before the hits and paid nothing.
    EXPECT_FALSE(chest.Hit(HitType::Bomb, false, kNoCell));
    EXPECT_FALSE(chest.Hit(HitType::Bomb, false, kNoCell));
    driver.Step(5);
    EXPECT_TRUE(board.rewardLayer.empty());

    chest.GetBallFallParticle();
    RunOut(board.rewardLayer);
    EXPECT_THAT(board.attempt.coinsCollected, testing::AllOf(testing::Ge(5), testing::Le(8)));
    EXPECT_EQ(board.attempt.openedChests.size(), 1u);
}

TEST_F(ActorTest, ABigMarbleFinishesOneRecoloringBeforeTheNext) {
    auto& marble = static_cast<BigColorObstacle&>(Obstacle(Start(". . 2035")));
    marble.ChangeColor(BigMarbleOf(CellType::Blue), 0);
    // Blue is still blending in, so this request is dropped and Kind stays blue; 26 ticks later
    // the same request is accepted.
    marble.ChangeColor(BigMarbleOf(CellType::Green), 0);
    EXPECT_EQ(marble.Kind(), BigMarbleOf(CellType::Blue));
    marble.UpdateF(26);
    marble.ChangeColor(BigMarbleOf(CellType::Green), 0);
    EXPECT_EQ(marble.Kind(), BigMarbleOf(CellType::Green));
}

TEST_F(ActorTest, AHitFreesAFrozenMarbleWithoutPoppingIt) {
    GameBoard& board = Start();
    board.FreezeBall({1, 0}, false);
    driver.Step(2);
    // False here means not broken: the ice goes and the obstacle with it, while the marble, the C
    // in the sketch's first row, is back in the grid.
    EXPECT_FALSE(Obstacle(board).Hit(HitType::Bomb, true, kNoCell));
    driver.Step(5);
    EXPECT_TRUE(board.actors.obstacles.empty());
    EXPECT_EQ(board.gridTypeAt({1, 0}), CellType::Cyan);
}

TEST_F(ActorTest, ALavaBlobSparesTheFlyingBombAndStaysBetweenTheWalls) {
    GameBoard& board = Start();
    const Point start = board.descent.ToField({60, 300});
    BadFaller blob(board, start, {-3, 1});
    EXPECT_EQ(blob.Update(1, ShotKind::FlyingBomb, start), BadFaller::Outcome::Flying);
    EXPECT_EQ(blob.Update(1, ShotKind::Red, start + Point{0, 46}), BadFaller::Outcome::Flying);
    EXPECT_EQ(blob.Update(1, ShotKind::Red, start + Point{0, 44}), BadFaller::Outcome::HitBall);
    while (blob.Update(1, ShotKind::None, start) == BadFaller::Outcome::Flying) {
        // Moving left by 3 from x 60, the blob would soon leave the screen; 320 plus or minus 308
        // keeps it between 12 and 628.
        ASSERT_NEAR(blob.ScreenCenter().x, 320, 308);
    }
    EXPECT_NEAR(blob.ScreenCenter().y + kCellCenterY, board.GameOverY(), 3);
}

TEST_F(ActorTest, APortalPullsOnlyOnceOpenAndWaitsForTheBall) {
    GameBoard& board = Start();
    Teleporter portal;
    portal.SetBoard(board);
    portal.Activate({4, 1}, 200);
    const auto pulls = [&](float distance) {
        Point ball = board.CellCenter({4, 1}) + Point{distance, 0};
        return portal.Update(1, &ball);
    };
    EXPECT_FALSE(pulls(63));
    // After 25 more ticks the portal is open; its pull then ends between 63 and 64 units.
    portal.Update(25, nullptr);
    EXPECT_TRUE(pulls(63));
    EXPECT_FALSE(pulls(64));

    board.shot.heldByTeleporter = true;
    // 500 ticks go well past the 200 given to Activate, but a ball in its hold keeps the portal
    // active.
    portal.Update(500, nullptr);
    EXPECT_TRUE(portal.IsActive());
    board.shot.heldByTeleporter = false;
    portal.Update(500, nullptr);
    EXPECT_TRUE(portal.IsFree());
}

TEST_F(ActorTest, AFallerScoresOnceAsItsFallStarts) {
    GameBoard& board = Start();
    board.scoring.OpenChain(10, 1);
    BallFallParticle faller(board, {100, 100}, &IMAGE__GAME_RED_MARBLE);
    faller.setScoreChain(board.scoring.chainIndex);
    // The pause of 1 uses up the first update, the fall starts in the second and scores 100, and
    // the third adds nothing.
    faller.setInternPause(1);
    faller.update(1);
    EXPECT_EQ(board.scoring.score, 0);
    faller.update(1);
    EXPECT_EQ(board.scoring.score, 100);
    faller.update(1);
    EXPECT_EQ(board.scoring.score, 100);
}

TEST_F(ActorTest, AFallingCoinPaysOnlyDuringPlay) {
    GameBoard& board = Start();
    // Won comes first, because a coin paid during play would leave the layer filled for the next
    // check.
    for (const GameState state : {GameState::Won, GameState::Playing}) {
        board.attempt.state = state;
        BallFallParticle coin(board, {100, 100}, &IMAGE__GAME_EMPTY_BUBBLE);
        coin.setSpecialType(CellType::Coin);
        EXPECT_FALSE(coin.update(1));
        EXPECT_EQ(board.rewardLayer.empty(), state != GameState::Playing);
    }
}

TEST_F(ActorTest, AThrownMarbleComesBackFromTheWallAndPopsOnTheGround) {
    GameBoard& board = Start();
    LevelFailedBallParticle marble(ShotKind::Red, board, {560, 300}, &IMAGE__GAME_RED_MARBLE, 0, {10, 0});
    marble.setSpeed(16, 0.06f);
    marble.update(1);
    // The first step of 10 would reach 570 and is stopped at 564 by the wall; the next goes back
    // 9, to 555.
    EXPECT_FLOAT_EQ(marble.x, 564);
    marble.update(1);
    EXPECT_FLOAT_EQ(marble.x, 555);
    for (int i = 0; i < 1000 && marble.update(1);) ++i;
    EXPECT_FALSE(board.fieldLayer.empty());
}

TEST_F(ActorTest, WallSparksCoolDownAndAFireBallOutlivesLava) {
    GameBoard& board = Start();
    board.AddWallBounceEffect({15, 300}, {-1, -1}, nullptr, 1);
    board.AddWallBounceEffect({15, 300}, {-1, -1}, nullptr, 1);
    // The first call alone makes 20 sparks; the second, with no tick in between, adds none.
    EXPECT_EQ(board.fieldLayer.size(), 20u);

    for (const ShotKind kind : {ShotKind::FireBall, ShotKind::Red}) {
        board.shot.kind = kind;
        board.AddBadFallerEffect({100, 100}, true);
        EXPECT_EQ(board.HasFlyingBall(), kind == ShotKind::FireBall);
    }
}

TEST_F(ActorTest, StarsEarnedTogetherLandInTurnAndFireworksBurnOut) {
    GameBoard& board = Start();
    board.AddFireworks(3);
    board.AddStarEffect(1);
    board.AddStarEffect(2);
    ASSERT_TRUE(driver.RunUntil([&] { return board.hud.stars[0].shown; }));
    EXPECT_FALSE(board.hud.stars[1].shown);
    EXPECT_TRUE(driver.RunUntil([&] { return board.hud.stars[1].shown; }));
    EXPECT_LT(RunOut(board.fieldLayer), 1000);
}

TEST_F(ActorTest, TheFirstRocketAndCometOfAShowAreHeardAsTheyAreFired) {
    GameBoard& board = Start();
    constexpr std::string_view kWhoosh = "level_complete_firework_fireaway";
    board.AddFireworks(3);
    // Counted before a frame has run, so the three sounds start inside AddFireworks itself.
    EXPECT_EQ(driver.TimesPlayed(kWhoosh), 3) << "a rocket and the comet's two trails";
    driver.Step();
    EXPECT_EQ(driver.TimesPlayed(kWhoosh), 3);
    EXPECT_TRUE(driver.RunUntil([&] { return driver.TimesPlayed(kWhoosh) == 6; }));
}

TEST_F(ActorTest, ABackgroundBlendRestartsFromWhatShowsButATintRunsOut) {
    GameBoard& board = Start();
    FieldBackdrop& backdrop = board.effects.backdrop;
    backdrop = {};
    board.BGSetWantedColor(kBlack, 0.25f);
    board.BGSetTempColor({1, 2, 3}, 0.25f);
    board.BGUpdateColor(2);
    board.BGSetWantedColor(kWhite, 0.25f);
    board.BGSetTempColor({4, 5, 6}, 0.25f);
    // Two ticks at 0.25 are half the way from white to black, 127.5 cut to 127, and the new blend
    // starts there. The second tint is refused while the first still runs.
    EXPECT_EQ(backdrop.BlendedColor(), Color(127, 127, 127));
    EXPECT_EQ(backdrop.tint, Color(1, 2, 3));
}

TEST(TokenParticleTest, AMenuTokenFollowsItsCounterAndReportsOnce) {
    // The token reads its x from this object on the way and reports to it once on arrival.
    struct Store {
        int GetTokenX() const { return 77; }
        void GotOrb(RewardType type) { received.push_back(type); }
        std::vector<RewardType> received;
    } store;
    ParticleManager layer;
    auto& token = layer.add<TokenParticle>(&layer, RewardType::Hourglass, Point{}, Point{300, 300}, Point{});
    token.SetPowerupStoreBoard(&store);
    layer.update(1);
    EXPECT_FLOAT_EQ(token.x, 77);
    EXPECT_EQ(TokenParticle::LiveHourGlasses(), 1);
    // Emptying the layer deletes the token, so only the store may be read after it.
    RunOut(layer);
    EXPECT_THAT(store.received, testing::ElementsAre(RewardType::Hourglass));
    EXPECT_EQ(TokenParticle::LiveHourGlasses(), 0);
}

TEST(BossImplodeParticleTest, AFollowerShakesAndFadesWithItsOwner) {
    ParticleManager layer;
    auto& body = layer.add<BossImplodeParticle>(BossImplodeParticle::kFadeSpeed, Point{});
    const BossImplodeParticle& eye = body.AddFollower(layer);
    for (int i = 0; i < 199; ++i) layer.update(1);
    EXPECT_EQ(eye.getState(), BossImplodeParticle::State::Shaking);
    // The eye still shakes after 199 ticks, and about 68 more empty the layer of both body and
    // eye.
    EXPECT_NEAR(RunOut(layer), 68, 1);
}

}  // namespace
