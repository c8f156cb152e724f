#include "tools/autoplay/player/weaknesses.h"

#include "game/actors/bosses/jungle/boss_leafy.h"
#include "game/actors/bosses/jungle/boss_shieldy.h"
#include "game/actors/bosses/jungle/boss_smokey.h"
#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/actors/bosses/water/boss_scary.h"

namespace autoplay {

Weaknesses::Weaknesses(const FieldView& view) {
    for (const Boss* boss : Boss::BossTraverser()) {
        if (const auto* leafy = dynamic_cast<const BossLeafy*>(boss)) {
            for (GridPos pos : view.Cells()) {
                if (leafy->HasArmThatHolds(pos)) lifelines.Add(pos);
            }
        } else if (const auto* smokey = dynamic_cast<const BossSmokey*>(boss)) {
            if (const std::optional<GridPos> cloud = smokey->SettledCloud()) {
                lifelines.Add(*cloud);
                clouds.Add(*cloud);
            }
        } else if (const auto* shieldy = dynamic_cast<const BossShieldy*>(boss)) {
            for (GridPos pos : HexRing(boss->Base())) {
                if (pos.IsInside() && shieldy->Covers(pos)) shields.Add(pos);
            }
        } else if (const auto* scary = dynamic_cast<const BossScary*>(boss)) {
            eyes = {scary->EyePosition(BossScary::kLeft), scary->EyePosition(BossScary::kRight)};
        } else if (boss->Id() == BossId::Bouncy) {
            for (GridPos pos : HexUnderside(boss->Base())) {
                if (pos.IsInside()) bumpers.Add(pos);
            }
        }
    }
}

bool IsHurtBy(const BigObstacle& obstacle, ShotKind kind) {
    const ObstacleKind what = obstacle.Kind();
    if (!IsBoss(what)) {
        if (what == ObstacleKind::Fire) return kind == ShotKind::SteelBall;
        if (what == ObstacleKind::Wood) return IsOneOf(kind, ShotKind::Bomb, ShotKind::FireBall);
        return !IsBigMarble(what) || IsOneOf(kind, ShotKind::Bomb, ShotKind::FireBall, ShotKind::FlyingBomb);
    }
    if (BossOf(what) == BossId::Huey) {
        return kind == ShotKind::Rainbow ||
               (IsMarble(kind) && IsOneOf(obstacle.MarbleColor(), CellOf(kind), CellType::Empty));
    }
    return !IsOneOf(BossOf(what), BossId::Leafy, BossId::Smokey, BossId::Scary, BossId::SpikeySpikesOut);
}

}  // namespace autoplay
