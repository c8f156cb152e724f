/*
 * Runs a chest that a first accepted hit opens and a second empties and destroys. The constructor
 * fills orbs_ and coins_, which UpdateF tumbles and Draw shows once open_ is set. The orbs are the
 * real prizes and leave from where they were tumbling, while the coins drawn are for show and the
 * sum paid out is rolled in SendOrbs. GiveUpContents is reached from the second hit and from an
 * open chest that falls.
 */
#include "game/actors/obstacles/treasure_chest_obstacle.h"

#include "framework/bridges/analytics.h"
#include "framework/graphics/graphics.h"
#include "game/actors/particles/flights/token_particle.h"
#include "game/actors/particles/marbles/ball_fall_particle.h"
#include "game/actors/particles/marbles/level_failed_ball_particle.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

// In the order in which the player meets them.
constexpr RewardType kOrbs[] = {RewardType::SteelOrb, RewardType::BumperOrb, RewardType::GrenadeOrb};

constexpr int kShownCoins = 3;
constexpr int kTrailingCoins = 4;
constexpr float kTicksPerCoinCel = 2.5f;
constexpr Point kContentsCenter{36, 38};
constexpr float kContentsScale = 0.5f;

// Tests the last power-up first, as the result is how many leading entries of kOrbs may be drawn.
// With the bumper known but not the flying bomb it is 2, for steel and bumper orbs.
int KnownOrbKinds() {
    if (PowerUpIntroduced(PowerUp::FlyingBomb)) return 3;
    if (PowerUpIntroduced(PowerUp::Bumper)) return 2;
    return PowerUpIntroduced(PowerUp::SteelBall) ? 1 : 0;
}

}  // namespace

TreasureChestObstacle::TreasureChestObstacle(GameBoard& board, GridPos pos, std::optional<RewardType> fixedOrb)
    : PicturedObstacle(board, ObstacleKind::TreasureChest, Shape::Single, pos) {
    FillWithOrbs(fixedOrb);
    FillWithCoins();
}

void TreasureChestObstacle::FillWithOrbs(std::optional<RewardType> fixedOrb) {
    // Rand(2) is 0 or 1, so this makes 2 or 3 orbs.
    const int count = 3 - Rand(2);
    const int kinds = KnownOrbKinds();
    // Before the first of these power-ups is introduced the chest holds coins alone, even when a
    // fixed orb was given.
    if (kinds == 0) return;
    orbs_.resize(count);
    for (Item& orb : orbs_) {
        orb.type = fixedOrb ? *fixedOrb : kOrbs[Rand(kinds)];
        orb.angle = RandomRadians();
        orb.speed = 0.05f + Rand(0.05f);
    }
}

void TreasureChestObstacle::FillWithCoins() {
    coins_.resize(kShownCoins);
    for (Item& coin : coins_) {
        coin.angle = RandomRadians();
        coin.speed = 0.03f + Rand(0.03f);
        // A random first cel keeps the coins from spinning in step, since they share one timer.
        coin.cel = Rand(IMAGE__PERM_TOKEN->GetCelCount());
    }
}

CellImage TreasureChestObstacle::Picture() const {
    return {open_ ? &IMAGE__GAME_TREASURE_CHEST_BACK : &IMAGE__GAME_TREASURE_CHEST, 0, {-3, -3}};
}

// Neighbours turn opposite ways. The angles run over two turns, as PlaceOf halves them.
void TreasureChestObstacle::Tumble(std::span<Item> items, float ticks) {
    constexpr float kPeriod = 4 * kPi;
    float direction = 1;
    for (Item& item : items) {
        // Adding a period first keeps the result from going negative, as fmod keeps the sign of
        // its input: 0.02 - 0.05 becomes about 12.54. This holds while a step is shorter than one
        // period.
        item.angle = std::fmod(item.angle + direction * item.speed * ticks + kPeriod, kPeriod);
        direction = -direction;
    }
}

// Mixes the item's own angle with half its neighbour's, so the paths differ without more state.
// The sway stays within `width` sideways and 12 up or down. The list must not be empty, since the
// index wraps by its size.
Point TreasureChestObstacle::PlaceOf(std::span<const Item> items, std::size_t index, float width) const {
    const float own = items[index].angle;
    const float next = items[(index + 1) % items.size()].angle / 2;
    const Point sway{std::cos(own) * std::sin(next) * width, std::sin(own) * std::cos(next) * 12};
    return TopLeft() + kContentsCenter + sway;
}

bool TreasureChestObstacle::UpdateF(float ticks) {
    celTimer_ += ticks;
    const bool nextCel = celTimer_ >= kTicksPerCoinCel;
    // Has to follow the test above, which needs the full time. The remainder carries over, so 3
    // ticks turn the coins one cel and leave 0.5; a longer step still turns them just one.
    celTimer_ = std::fmod(celTimer_, kTicksPerCoinCel);
    if (open_) {
        Tumble(orbs_, ticks);
        Tumble(coins_, ticks);
        if (nextCel) {
            for (Item& coin : coins_) coin.cel = (coin.cel + 1) % IMAGE__PERM_TOKEN->GetCelCount();
        }
    }
    return BigObstacle::UpdateF(ticks);
}

void TreasureChestObstacle::Draw(Graphics* g) {
    // For an open chest this is the back. Coins, orbs and then the front go over it, which puts
    // the contents inside.
    PicturedObstacle::Draw(g);
    if (!open_) return;
    const auto drawItem = [g](const Item& item, Point center) {
        const PCImage* image = TokenParticle::ImageOf(item.type, /*onField=*/true);
        g->DrawImageScaledF(image, center.x, center.y, kContentsScale, kContentsScale, image->GetCelRect(item.cel));
    };
    for (std::size_t i = 0; i < coins_.size(); ++i) drawItem(coins_[i], CoinPlace(i));
    for (std::size_t i = 0; i < orbs_.size(); ++i) drawItem(orbs_[i], OrbPlace(i));
    const Point topLeft = TopLeft();
    g->DrawImageF(IMAGE__GAME_TREASURE_CHEST_FRONT, topLeft.x, topLeft.y);
}

bool TreasureChestObstacle::Hit(HitType, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    if (!open_) {
        open_ = true;
        Board::PlaySound(SOUND_TREASURE_FIRST_HIT);
        return false;
    }
    Board::PlaySound(SOUND_TREASURE_SECOND_HIT);
    GiveUpContents();
    return true;
}

std::unique_ptr<BallFallParticle> TreasureChestObstacle::GetBallFallParticle() {
    auto particle = PicturedObstacle::GetBallFallParticle();
    // Picture gives a handle whether open or shut, so the particle is not null here. A chest that
    // falls unopened gives nothing up.
    if (open_) {
        particle->SetOverlayImage(&IMAGE__GAME_TREASURE_CHEST_FRONT);
        GiveUpContents();
    }
    return particle;
}

std::unique_ptr<LevelFailedBallParticle> TreasureChestObstacle::GetLevelFailedBallParticle(Point velocity) {
    auto particle = PicturedObstacle::GetLevelFailedBallParticle(velocity);
    // Being thrown pays nothing out, even when open; the front is just laid over the back, as in
    // Draw.
    if (open_) particle->SetOverlayImage(&IMAGE__GAME_TREASURE_CHEST_FRONT);
    return particle;
}

void TreasureChestObstacle::GiveUpContents() const {
    SendOrbs();
    board_.TreasureChestOpened(base_);
}

void TreasureChestObstacle::SendOrbs() const {
    for (std::size_t i = 0; i < orbs_.size(); ++i) board_.AddFlyingTreasure(orbs_[i].type, OrbPlace(i));

    // The first token is worth 1 to 4 and the four that follow are worth 1 each, so the chest pays
    // 5 to 8 coins. The sum reported must match what the two calls below send.
    const int firstWorth = 1 + Rand(4);
    IwAnalytics::SendResourceGained("ingame", "coin", "coin", firstWorth + kTrailingCoins);
    board_.AddFlyingOrb(TopLeft(), RewardType::Coins, false, firstWorth);
    for (int i = 1; i <= kTrailingCoins; ++i) board_.AddFlyingOrb(TopLeft(), RewardType::Coins, false, 1, 10.0f * i);
}
