// The big words that open and close a level.

#include "framework/graphics/pc_image.h"
#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/drawing/praise_words.h"
#include "game/playfield/flow/ramps.h"
#include "game/playfield/flow/steps.h"
#include "game/playfield/game_board.h"

namespace {

// Steps the banner clocks kept in board.effects and adds a glow as a clock crosses midway.
// UpdateIntroBanners runs the get-ready banner near the end of the pan, then the game-start banner
// once the pan has stopped and the first clock is negative. UpdateLevelEndBanners runs the
// times-up banner, whose end arms the praise. The praise then waits out its delay, rises to
// midway, holds there with sparkles and plays out the rest of its clock.
constexpr float kBannerSpeed = 0.008f;
constexpr float kMidway = 0.5f;
constexpr float kGetReadyLead = 125;  // Ticks before the pan ends.

constexpr float kPraiseDelayAfterTimesUp = 50;
constexpr float kFireworksTime = 0.1f;
constexpr float kPraiseHold = 100;
constexpr float kSparklePeriod = 0.5f;
constexpr Color kPraiseGrey{176, 176, 176};

RMFParticle& AddGlow(GameBoard& board, PCImage** image, float y, float startScale, float endScale) {
    auto& glow = board.hudLayer.add<RMFParticle>(Board::GetWidth() / 2.0f, y, image, 0, 0);
    glow.setAdditive(true);
    glow.setScale(startScale, endScale);
    glow.setCombinedSpeed(0.015f);
    return glow;
}

// True as the banner ends.
bool RunBanner(GameBoard& board, float& time, PCImage** glowImage, float ticks) {
    const float before = time;
    if (PlayOnce(time, kBannerSpeed * ticks)) return true;
    // Comparing the clock before and after the step gives one glow per run at any frame length:
    // with 1 tick, 0.496 becomes 0.504 and crosses, and the next frame starts beyond it.
    if (before < kMidway && time >= kMidway) {
        RMFParticle& glow = AddGlow(board, glowImage, board.layout.banner.x(kMidway), 1.5f, 3);
        glow.setSrcVector(0, 4);
        glow.setDstVector(0, 0);
    }
    return false;
}

Point PraiseSize(int stars) {
    // No stars means no word, and this keeps stars - 1 from indexing before the table.
    if (stars == 0) return {};
    const PCImage& word = **kPraiseWords[stars - 1].image;
    return {static_cast<float>(word.GetWidth()), static_cast<float>(word.GetHeight())};
}

void AddPraiseSparkle(GameBoard& board, Point wordSize) {
    const Point way = Heading(Rand(kFullTurn));
    // The start lies on an ellipse whose half-axes are 0.425 to 0.85 of the word's full size. For
    // a word 400 wide that is 170 to 340 to the side, with the word's edge at 200.
    const float reach = 0.85f * (0.5f + Rand(0.5f));
    const Point start = PraiseCenter(board.layout) + Point{wordSize.x * way.x, wordSize.y * way.y} * reach;
    const float angle = Rand(360.0f);
    const float spin = Rand(6.0f);
    auto& sparkle =
        board.hudLayer.add<RMFParticle>(start.x, start.y, &IMAGE__GAME_INTERFACE_PROGRESS_BAR_PARTICLES, angle, spin);
    sparkle.setRandomCel();
    sparkle.setSrcVector(2 * way.x, 1.5f * way.y);
    sparkle.setDstVector(way.x, -1.5f - Rand(0.5f));
    sparkle.setAdditive(true);
    sparkle.setCombinedSpeed(0.005f + Rand(0.01f));
    sparkle.setColor(255, 255, 0);
    sparkle.setDstColor(255, 0, 0);
}

void BringInPraise(GameBoard& board, int stars, float ticks) {
    Praise& praise = board.effects.praise;
    const float before = praise.time;
    // The cap stops the clock at kMidway, where UpdatePraise switches from bringing in to holding.
    // The glow and the hold below are therefore set once per praise.
    RampUp(praise.time, kBannerSpeed * ticks, kMidway);
    if (before < kFireworksTime && praise.time >= kFireworksTime) {
        if (stars > 0) board.AddFireworks(stars);
        board.BGSetWantedColor(kPraiseGrey, 0.01f);
    }
    if (praise.time < kMidway) return;
    if (stars > 0) AddGlow(board, kPraiseWords[stars - 1].glow, PraiseCenter(board.layout).y, 1.0625f, 2.55f);
    praise.hold = kPraiseHold;
}

void HoldPraise(GameBoard& board, int stars, float ticks) {
    Praise& praise = board.effects.praise;
    praise.hold -= ticks;
    // The clock is spent in periods of half a tick, so a frame of 2 ticks adds four sparkles.
    praise.sparkleClock += ticks;
    while (TakePeriod(praise.sparkleClock, kSparklePeriod)) AddPraiseSparkle(board, PraiseSize(stars));
}

void UpdatePraise(GameBoard& board, float ticks) {
    Praise& praise = board.effects.praise;
    if (praise.time < 0) return;
    const int stars = board.setup.StarsFor(board.scoring.score);
    if (praise.delay > 0) {
        praise.delay -= ticks;
        // Without a star the praise is dropped during its delay, before fireworks, grey background
        // or sparkles can start.
        if (stars == 0) praise.time = kIdle;
        return;
    }

    TurnPhase(praise.wobbleAngle, 0.1f * ticks);
    if (praise.time < kMidway) {
        BringInPraise(board, stars, ticks);
    } else if (praise.hold > 0) {
        HoldPraise(board, stars, ticks);
    } else {
        PlayOnce(praise.time, 0.015f * ticks);
    }
}

}  // namespace

void UpdateIntroBanners(GameBoard& board, float ticks) {
    const Descent& descent = board.descent;
    Banners& banners = board.effects.banners;
    // The lead is a distance at the current speed: at 2 per tick the banner starts within 250 of
    // the end.
    if (descent.scroll > descent.wantedScroll - kGetReadyLead * descent.speed) {
        RunBanner(board, banners.getReady, &IMAGE__GAME_INTERFACE_GET_READY_GLOW, ticks);
    }
    if (descent.scroll == descent.wantedScroll && banners.getReady < 0) {
        RunBanner(board, banners.gameStart, &IMAGE__GAME_INTERFACE_NUVARI_GLOW, ticks);
    }
}

void UpdateLevelEndBanners(GameBoard& board, float ticks) {
    if (RunBanner(board, board.effects.banners.timesUp, &IMAGE__GAME_INTERFACE_TIMES_UP_GLOW, ticks)) {
        // Delay and time are set together, and the call below already takes this frame's ticks off
        // the delay.
        board.effects.praise.delay = kPraiseDelayAfterTimesUp;
        board.effects.praise.time = 0;
    }
    UpdatePraise(board, ticks);
}
