#include "game/actors/bosses/boss.h"

#include <algorithm>
#include <utility>

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/particles/fading_particles.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

Boss::Boss(GameBoard& board, BossId id, Shape shape, GridPos base, int hitPoints)
    : BigObstacle(board, KindOf(id), shape, base), maxHitPoints_(hitPoints), hitPoints_(hitPoints) {
    sLiveBosses.insert(sLiveBosses.begin(), this);
}

Boss::~Boss() { std::erase(sLiveBosses, this); }

void Boss::LeaveField() { std::erase(sLiveBosses, this); }

const char* Boss::GetName(BossId id) { return *BossName(id) ? BossName(id) : "Unknown"; }

void Boss::Draw(Graphics* g) {
    const ScopedColor white(g, kWhite);
    BigObstacle::Draw(g);
}

bool Boss::Hit(HitType, bool force, GridPos) {
    AcceptHit(force);
    return false;
}

void Boss::BecameVisible() {
    if (!std::exchange(becameVisible_, true)) board_.BossBecameVisible();
}

void Boss::UpdateHurt(float ticks) { hurtFlash_ = std::max(hurtFlash_ - 0.02f * ticks, 0.0f); }

void Boss::ApplyHurtColor(Graphics* g, Color color) const {
    constexpr Color kHurt{192, 64, 64};
    const auto mix = [this](int hurt, int well) {
        return static_cast<int>(hurtFlash_ * hurt + (1 - hurtFlash_) * well);
    };
    g->SetColor(mix(kHurt.r, color.r), mix(kHurt.g, color.g), mix(kHurt.b, color.b), color.a);
}

void Boss::DrawHPBar(Graphics* g, Point topCenter) const {
    const PCImage* bar = IsMiniBoss() ? IMAGE__GAME_INTERFACE_BOSS_HP_BAR_SMALL : IMAGE__GAME_INTERFACE_BOSS_HP_BAR;
    const PCImage* life =
        IsMiniBoss() ? IMAGE__GAME_INTERFACE_BOSS_HP_BAR_LIFE_SMALL : IMAGE__GAME_INTERFACE_BOSS_HP_BAR_LIFE;
    const float left = topCenter.x + 1 - bar->GetWidth() / 2;
    const int filled = life->GetWidth() * std::max(hitPoints_, 0) / maxHitPoints_;
    g->DrawImageF(bar, left, topCenter.y);
    g->DrawImageF(life, left, topCenter.y, {0, 0, static_cast<float>(filled), static_cast<float>(life->GetHeight())});
}

void Boss::AddDeathEffect() {
    constexpr float kBuildUpTicks = 175;
    const Point center = GetCenterScreen() + GetDrawOffset();
    auto& blast = board_.fieldLayer.add<RMFParticle>(center.x, center.y, &IMAGE__GAME_EXPLO_OUT, 45, -3);
    blast.setScale(0.2f, 3);
    blast.setAdditive(true);
    blast.setCombinedSpeed(0.015f);
    blast.setFadeInAndOut(true);
    if (IsMiniBoss()) return Board::PlaySound(SOUND_BOSS_DEATH_MINI);

    Board::PlaySound(SOUND_BOSS_DEATH_BUILDUP);
    blast.setPause(kBuildUpTicks);
    blast.setStartSound(SOUND_BOSS_DEATH);
}
