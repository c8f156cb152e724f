#include "game/actors/bosses/boss_table.h"

#include <span>

namespace {

constexpr std::span<const BossKind> kBosses;  // PENDING(BossFoamy): the table of the seventeen bosses

}  // namespace

const BossKind* FindBossByLevelCode(int code) {
    for (const BossKind& boss : kBosses) {
        if (boss.levelCode == code) return &boss;
    }
    return nullptr;
}

void DeleteBossResources() {
    for (const BossKind& boss : kBosses) boss.deleteResources();
}
