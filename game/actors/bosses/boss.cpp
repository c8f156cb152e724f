/*
 * Runs what the bosses have in common: the list of live bosses, hit points and their bar, the hurt
 * flash, the announcement and the death effects. Construction takes the hit points and atlas from
 * the boss table and enters the boss in the shared list; leaving the field or destruction takes it
 * out. The default Hit does no harm, so a boss that can be hurt overrides it and passes on the
 * answer of TakeDamage. UpdateF fades the flash that Hurt lights, and Draw asks Look for the
 * current figure.
 */
#include "game/actors/bosses/boss.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/actors/bosses/boss_table.h"
#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/assets/atlas.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/playfield/scoring/flying_texts.h"
#include "game/playfield/tutorials/tutorial.h"

namespace {

// How the ten bonuses of a death are spread over time and place.
struct BonusShower {
    // The tenth picture waits firstPause + 9 * pauseStep: 180 for a boss, 185 for a mini boss.
    int firstPause;
    int pauseStep;
    // The farthest offset along each axis, so the pictures fill a square around the centre.
    float reach;
};

constexpr BonusShower kBossShower{0, 20, 150};
constexpr BonusShower kMiniBossShower{50, 15, 100};

}  // namespace

Boss::Boss(GameBoard& board, BossId id, GridPos base, Shape shape)
    : BigObstacle(board, KindOf(id), shape, base),
      maxHitPoints_(GetBossKind(id).hitPoints),
      hitPoints_(maxHitPoints_),
      atlas_(GetBossKind(id).LoadResources()) {
    sLiveBosses.insert(sLiveBosses.begin(), this);
}

Boss::~Boss() { std::erase(sLiveBosses, this); }

// The destructor erases it again, which does nothing once the pointer is gone. Without this,
// LiveBosses would count a boss that has left until it is deleted.
void Boss::LeaveField() { std::erase(sLiveBosses, this); }

const char* Boss::GetName(BossId id) { return BossName(id); }

PCImage** Boss::Piece(std::string_view name) const { return atlas_.Handle(name); }

PCImage** Boss::RandomPiece(std::string_view stem, int count) const {
    return Piece(std::string(stem) + std::to_string(1 + Rand(count)));
}

bool Boss::IsPlaying() const { return board_.attempt.IsPlaying(); }

float Boss::ScreenY() const { return board_.toScreenY(base_.row); }

Point Boss::DrawnTopLeft() const { return board_.toScreenF(base_) + GetDrawOffset(); }

std::vector<GridPos> Boss::MarblesWithin(int reach) const {
    const GridPos middle = HexMiddle(base_);
    std::vector<GridPos> marbles;
    for (GridPos pos : Grid::Rows(middle.row - reach, middle.row + reach)) {
        // Rows and columns are limited separately, so a reach of 2 covers a block of up to 5 by 5
        // cells, not a hexagon.
        if (std::abs(pos.col - middle.col) <= reach && IsMarble(board_.gridType(pos))) marbles.push_back(pos);
    }
    std::ranges::reverse(marbles);
    return marbles;
}

bool Boss::UpdateF(float ticks) {
    const bool remove = BigObstacle::UpdateF(ticks);
    UpdateHurt(ticks);
    return remove;
}

bool Boss::AnnounceWhenBelow(float y) {
    if (becameVisible_ || !IsPlaying() || cells_.empty() || ScreenY() <= y) return false;
    BecameVisible();
    return true;
}

void Boss::BecameVisible() {
    if (!std::exchange(becameVisible_, true)) board_.BossBecameVisible();
}

bool Boss::Hit(HitType, bool force, GridPos) {
    AcceptHit(force);
    return false;
}

int Boss::DamageOf(HitType hit) {
    if (IsOneOf(hit, HitType::SteelBall, HitType::FlyingBomb)) return 3;
    return IsOneOf(hit, HitType::Bomb, HitType::FireBall) ? 2 : 1;
}

bool Boss::TakeDamage(int damage, const SoundEffect* sound) {
    // This may go below zero: 3 damage against 1 hit point leaves -2. IsDead and the bar both
    // allow for it.
    hitPoints_ -= damage;
    board_.IncBossHits(damage);
    Hurt();
    if (sound) Board::PlaySound(sound);
    return IsDead();
}

void Boss::CountMiss(const BossHint& hint) {
    // misses_ is never reset, so once the limit is reached each further miss asks for the tutorial
    // again, as long as enough hit points are left.
    if (++misses_ >= hint.misses && hitPoints_ >= hint.minHitPoints)
        ShowTutorial(board_, Tutorial{hint.flag, hint.headline, hint.text});
}

// A full flash of 1 fades to nothing in 50 ticks.
void Boss::UpdateHurt(float ticks) { hurtFlash_ = std::max(hurtFlash_ - 0.02f * ticks, 0.0f); }

void Boss::ApplyHurtColor(Graphics* g, Color color) const { g->SetColor(HurtColor(color)); }

void Boss::Draw(Graphics* g) {
    const Figure figure = Look();
    DrawBehind(g);
    figure.Draw(g, hurtFlash_);
    DrawInFront(g);
    // Created only after the figure is drawn, so that barTint colours nothing but the bar.
    const ScopedTint tint(g, figure.barTint);
    DrawHPBar(g, figure.bar);
}

void Boss::DrawHPBar(Graphics* g, Point topCenter) const {
    const PCImage* bar = IsMiniBoss() ? IMAGE__GAME_INTERFACE_BOSS_HP_BAR_SMALL : IMAGE__GAME_INTERFACE_BOSS_HP_BAR;
    const PCImage* life =
        IsMiniBoss() ? IMAGE__GAME_INTERFACE_BOSS_HP_BAR_LIFE_SMALL : IMAGE__GAME_INTERFACE_BOSS_HP_BAR_LIFE;
    const float left = topCenter.x + 1 - bar->GetWidth() / 2;
    // Multiplied before dividing, because 3 / 8 in integers would be 0: a picture 100 wide at 3 of
    // 8 hit points shows 37. The max keeps the width from turning negative after an overkill.
    const int filled = life->GetWidth() * std::max(hitPoints_, 0) / maxHitPoints_;
    g->DrawImageF(bar, left, topCenter.y);
    g->DrawImageF(life, left, topCenter.y, {0, 0, static_cast<float>(filled), static_cast<float>(life->GetHeight())});
}

void Boss::AddDeathEffect() {
    Remains().Implode(board_.fieldLayer);
    AwardDeathBonus(BonusCenter());
    AddDeathExplosion();
}

void Boss::AwardDeathBonus(Point center) {
    constexpr int kBonuses = 10;
    constexpr int kTensEach = 100;
    const BonusShower& shower = IsMiniBoss() ? kMiniBossShower : kBossShower;
    for (int i = 0; i < kBonuses; ++i) {
        // The whole score is added at once; only the pictures are staggered.
        board_.AddScore(kTensEach);
        const float dx = Rand(2 * shower.reach) - shower.reach;
        const float dy = Rand(2 * shower.reach) - shower.reach;
        board_.addFlyingImage({.image = &IMAGE__GAME_INTERFACE_COMBO_BONUS_SCORE_1000,
                               .pause = shower.firstPause + i * shower.pauseStep,
                               .sparkles = true},
                              center + Point{dx, dy});
    }
}

void Boss::AddDeathExplosion() {
    constexpr float kBuildUpTicks = 175;
    const Point center = DrawnCenter();
    auto& blast = board_.fieldLayer.add<RMFParticle>(center.x, center.y, &IMAGE__GAME_EXPLO_OUT, 45, -3);
    blast.setScale(0.2f, 3);
    blast.setAdditive(true);
    blast.setCombinedSpeed(0.015f);
    blast.setFadeInAndOut(true);
    // A mini boss has no build-up: its blast and its sound start at once.
    if (IsMiniBoss()) return Board::PlaySound(SOUND_BOSS_DEATH_MINI);

    Board::PlaySound(SOUND_BOSS_DEATH_BUILDUP);
    // The blast is held back while the build-up sound plays, and brings its own sound when it
    // starts.
    blast.setPause(kBuildUpTicks);
    blast.setStartSound(SOUND_BOSS_DEATH);
}
