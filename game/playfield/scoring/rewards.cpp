// Coins, orbs, small keys and hourglasses: their flight to the HUD, and what they give when they get there.

#include "framework/bridges/analytics.h"
#include "framework/graphics/pc_image.h"
#include "framework/particles/fading_particles.h"
#include "framework/particles/tail_particle.h"
#include "framework/util/strings.h"
#include "game/actors/particles/flights/token_particle.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/playfield/scoring/flying_texts.h"
#include "game/playfield/tutorials/tutorial.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"

namespace {

// In these tables y counts from the bottom of the playable area.
constexpr Point kBumperOutline[] = {{38, -153}, {57, -155}, {76, -142}, {111, -114}, {150, -94}, {175, -82},
                                    {184, -66}, {182, -43}, {170, -29}, {152, -23},  {129, -28}, {78, -53},
                                    {39, -82},  {17, -104}, {14, -125}, {22, -142}};
constexpr Point kFlyingBombOutline[] = {{392, -68}, {425, -79}, {457, -91}, {479, -88}, {497, -75}, {501, -53},
                                        {492, -32}, {457, -16}, {421, -8},  {400, -13}, {384, -29}, {380, -48}};
constexpr Point kSteelBallOutline[] = {{515, -109}, {538, -127}, {564, -149}, {587, -156}, {613, -147}, {624, -127},
                                       {621, -106}, {604, -88},  {561, -61},  {539, -61},  {522, -70},  {512, -88}};

// Where a power-up's orbs fly, and the stars that circle its button when one is won.
struct Meter {
    // An orb from a cell and one from a chest fly to slightly different spots on the same meter.
    RewardType orb;
    Point fromCell;
    Point fromChest;
    std::span<const Point> outline;
    Color color;
    int particleKind;
};

// Looked up with IndexOf(powerUp), so the rows must keep the order of the power-ups.
constexpr Meter kMeters[kPowerUpCount] = {
    {RewardType::BumperOrb, {99, -86}, {112, -75}, kBumperOutline, {64, 255, 64}, 5},
    {RewardType::GrenadeOrb, {444, -50}, {449, -51}, kFlyingBombOutline, {64, 128, 255}, 0},
    {RewardType::SteelOrb, {573, -108}, {573, -110}, kSteelBallOutline, {255, 64, 255}, 6},
};

// Empty for coins, keys and hourglasses, which is how the callers tell orbs from the other
// rewards.
std::optional<PowerUp> PowerUpOf(RewardType orb) {
    for (PowerUp powerUp : kPowerUps) {
        if (kMeters[IndexOf(powerUp)].orb == orb) return powerUp;
    }
    return std::nullopt;
}

Point FromTop(Point point) { return {point.x, point.y + Board::GetTopInset()}; }

// The tables hold negative heights: -86 on a playable area 1000 high becomes 914.
Point FromBottom(const GameBoard& board, Point point) { return {point.x, point.y + board.layout.playHeight}; }

TokenParticle& Send(GameBoard& board, RewardType type, Point from, Point to, auto... direction) {
    return board.rewardLayer.add<TokenParticle>(&board, &board.rewardLayer, from, to, type, direction...);
}

// A count of zero leaves before the stars and the sound, so GotReviveBonus can pass its counts
// unchecked. A larger count still shows one ring of stars.
void AwardPowerUp(GameBoard& board, PowerUp powerUp, int count) {
    if (count == 0) return;
    GrantPowerUp(powerUp, count);

    const Meter& meter = kMeters[IndexOf(powerUp)];
    auto& stars = board.hudLayer.add<TailParticle>(static_cast<int>(meter.outline.size()), &board.hudLayer,
                                                   &IMAGE__GAME_INTERFACE_PARTICLE_STAR_SHARP, 1.5f, 0.005f);
    stars.setPoints(meter.outline);
    // Moves the outline, which is measured from the bottom, to its place on screen.
    stars.setPosition(0, board.layout.playHeight);
    stars.setAngleSpeed(2);
    stars.setAdditive(true);
    stars.color = meter.color;
    stars.kind = meter.particleKind;
    Board::PlaySound(SOUND_BUMPER_CHARGE);
}

void CollectOrb(GameBoard& board, PowerUp powerUp) {
    const PowerUpInfo& info = GetPowerUpInfo(powerUp);
    // A reference into the profile, so the increment below changes the player's stored count
    // directly.
    int& orbs = gPlayerProfile.powerups.*info.orbs;
    // Short of a full set only the count changes. If a set takes 10, the ninth orb stops here and
    // the tenth resets the count and grants the power-up.
    if (++orbs < info.orbsPerPowerUp) return;

    orbs = 0;
    AwardPowerUp(board, powerUp, 1);
    IwAnalytics::SendResourceGained("ingame", info.reportId, info.reportId, 1);
    DDNAHelper::PowerupCollected(gPlayerProfile.LevelPack(), gPlayerProfile.Level() + 1,
                                 FormatString("%s FROM ORBS", info.reportName).c_str(), info.reportName);
    board.hud.meters[IndexOf(powerUp)].mayDrain = false;
    ShowMeterTutorial(board, powerUp);
}

void CollectHourglass(Attempt& attempt) {
    constexpr float kNickOfTime = 500;
    // An hourglass that lands when the attempt is no longer being played gives nothing and is not
    // counted.
    if (!attempt.IsPlaying()) return;
    // Has to look at the clock before the bonus is added, or the time would hardly ever be short
    // enough.
    if (attempt.clock.left < kNickOfTime) CountMission(MissionId::RightOnTime);
    attempt.clock.left += LevelClock::kBonus;
    ++GameBoard::sCollectedHourGlasses;
    // Equality makes the mission count once per attempt, with the third hourglass and not the
    // fourth.
    if (++attempt.hourglassesCollected == 3) CountMission(MissionId::ThirdTimeLucky);
}

}  // namespace

// Only starts the flight; the reward itself is given by the Got methods. The coins and the pause
// matter for coins alone, and an hourglass also pops up its seconds where it was found.
void GameBoard::AddFlyingOrb(Point from, RewardType type, bool sound, int coins, float pause) {
    if (const auto powerUp = PowerUpOf(type)) {
        Send(*this, type, from, FromBottom(*this, kMeters[IndexOf(*powerUp)].fromCell));
    } else if (type == RewardType::Coins) {
        TokenParticle& token = Send(*this, type, from, FromTop({131, 34}));
        token.coinValue = coins;
        token.setPause(pause);
    } else if (type == RewardType::SmallKey) {
        Send(*this, type, from, FromTop({509, 39}), /*direction=*/Point{0, -1});
    } else if (type == RewardType::Hourglass) {
        Send(*this, type, from, FromTop({63, 57}));
        addFlyingImage({.image = &IMAGE__GAME_INTERFACE_15_S, .glow = &IMAGE__GAME_INTERFACE_15_S_GLOW}, from);
    }
    if (sound) PlaySound(SOUND_BUMPER_ORGB_BURST);
}

// The chest's counterpart of AddFlyingOrb, with its own targets. It sends orbs and coins and
// ignores any other type.
void GameBoard::AddFlyingTreasure(RewardType type, Point from) {
    if (const auto powerUp = PowerUpOf(type)) {
        Send(*this, type, from, FromBottom(*this, kMeters[IndexOf(*powerUp)].fromChest));
    } else if (type == RewardType::Coins) {
        Send(*this, type, from, FromTop({129, 50}));
    }
}

void GameBoard::GotToken(int coins) {
    constexpr int kMostInOneToken = 25;
    // Amounts outside 1 to 25 are dropped whole and not cut down to the limit.
    if (coins < 1 || coins > kMostInOneToken) return;
    gPlayerProfile.IncTokens(coins);
    attempt.coinsCollected += coins;
}

// Acts on orbs and hourglasses only. Coins go through GotToken and keys through GotSmallKey.
void GameBoard::GotOrb(RewardType type) {
    if (const auto powerUp = PowerUpOf(type)) {
        CollectOrb(*this, *powerUp);
    } else if (type == RewardType::Hourglass) {
        CollectHourglass(attempt);
    }
}

void GameBoard::GotSmallKey() {
    // Counted for this attempt; the profile is not touched here.
    ++attempt.smallKeysCollected;

    PCImage** image = &IMAGE__GAME_INTERFACE_MINI_KEY_GLOW;
    const Point corner = FromTop({478, 4});
    auto& glow = hudLayer.add<FadingParticle>(corner.x, corner.y, image);
    glow.setFadeInAndOut(true);
    glow.setSpeed(2);

    // The burst starts from the middle of the picture, while the glow is placed by its corner.
    const Point center = corner + (*image)->GetCelRect(0).Center();
    auto& burst = hudLayer.add<FadingParticle>(center.x, center.y, image);
    burst.setSpeed(4);
    burst.setScale(1, 4);
}

void GameBoard::GotReviveBonus(int coins, int steelBalls, int bumpers, int flyingBombs) {
    // Goes straight to the profile, so neither GotToken's limit of 25 nor the attempt's own coin
    // count applies.
    if (coins != 0) gPlayerProfile.IncTokens(coins);
    AwardPowerUp(*this, PowerUp::SteelBall, steelBalls);
    AwardPowerUp(*this, PowerUp::Bumper, bumpers);
    AwardPowerUp(*this, PowerUp::FlyingBomb, flyingBombs);
}
