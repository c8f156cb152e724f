#include "game/actors/bosses/boss_table.h"

#include <algorithm>
#include <map>

#include "game/actors/bosses/boss_foamy.h"
#include "game/actors/bosses/boss_portraits.h"
#include "game/assets/atlas.h"

namespace {

template <typename Kind>
std::unique_ptr<Boss> Make(GameBoard& board, GridPos base) {
    return std::make_unique<Kind>(board, base);
}

constexpr PieceBinding kFoamyPortraits[] = {{&IMAGE__BOSS_FOAMY, "boss_foamy"},
                                            {&IMAGE__BOSS_FOAMY_EYE, "boss_foamy_eye"}};

// Id, level code, hit points, atlas.
constexpr BossKind kBosses[] = {
    {BossId::Foamy, 3145, 4, "graphics/boss_foamy_atlas", Make<BossFoamy>, kFoamyPortraits},
};

std::map<BossId, Atlas> loadedAtlases;

}  // namespace

Atlas& BossKind::LoadResources() const { return loadedAtlases.try_emplace(id, atlas, portraits).first->second; }

void BossKind::DeleteResources() const { loadedAtlases.erase(id); }

const BossKind& GetBossKind(BossId id) {
    return *std::ranges::find(kBosses, id == BossId::SpikeySpikesOut ? BossId::Spikey : id, &BossKind::id);
}

const BossKind* FindBossByLevelCode(int code) {
    const auto found = std::ranges::find(kBosses, code, &BossKind::levelCode);
    return found == std::end(kBosses) ? nullptr : found;
}

void DeleteBossResources() {
    for (const BossKind& boss : kBosses) boss.DeleteResources();
}
