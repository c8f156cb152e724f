/*
 * Lists every kind of boss with its level code, hit points, atlas and maker, and keeps the atlases
 * that are loaded. A level code or a BossId leads to a row, and the row's make builds the boss.
 * The Boss constructor then calls LoadResources, which loads the atlas on first use and hands out
 * the same one afterwards. Bosses hold a reference to that atlas, so resources may be deleted only
 * when no boss or effect still uses them.
 */
#include "game/actors/bosses/boss_table.h"

#include <algorithm>
#include <map>

#include "game/actors/bosses/boss_portraits.h"
#include "game/actors/bosses/desert/boss_flamey.h"
#include "game/actors/bosses/desert/boss_moley.h"
#include "game/actors/bosses/desert/boss_shrinky.h"
#include "game/actors/bosses/forest/boss_foamy.h"
#include "game/actors/bosses/forest/boss_painty.h"
#include "game/actors/bosses/jungle/boss_leafy.h"
#include "game/actors/bosses/jungle/boss_shieldy.h"
#include "game/actors/bosses/jungle/boss_smokey.h"
#include "game/actors/bosses/mini/boss_confetti.h"
#include "game/actors/bosses/mini/boss_jumpy.h"
#include "game/actors/bosses/mini/boss_spikey.h"
#include "game/actors/bosses/snow/boss_bouncy.h"
#include "game/actors/bosses/snow/boss_huey.h"
#include "game/actors/bosses/snow/boss_windy.h"
#include "game/actors/bosses/water/boss_heavy.h"
#include "game/actors/bosses/water/boss_scary.h"
#include "game/actors/bosses/water/boss_yeti.h"
#include "game/assets/atlas.h"

namespace {

// A constructor has no address to put in a table; each instance of this template is a plain
// function that has one.
template <typename Kind>
std::unique_ptr<Boss> Make(GameBoard& board, GridPos base) {
    return std::make_unique<Kind>(board, base);
}

// The rows keep only a span of these arrays, so the arrays need static lifetime. Each entry ties a
// shared picture pointer to the name of a piece in the atlas.
constexpr PieceBinding kConfettiPortraits[] = {{&IMAGE__BOSS_CONFETTI, "boss_confetti"}};
constexpr PieceBinding kJumpyPortraits[] = {{&IMAGE__BOSS_JUMPY, "boss_jumpy"}};
constexpr PieceBinding kFoamyPortraits[] = {{&IMAGE__BOSS_FOAMY, "boss_foamy"},
                                            {&IMAGE__BOSS_FOAMY_EYE, "boss_foamy_eye"}};
constexpr PieceBinding kMoleyPortraits[] = {{&IMAGE__BOSS_MOLEY_HOLE, "boss_moley_hole"}};
constexpr PieceBinding kSpikeyPortraits[] = {{&IMAGE__BOSS_SPIKEY_SPIKES_OUT, "boss_spikey_out"},
                                             {&IMAGE__BOSS_SPIKEY_EYE, "boss_spikey_eye"}};

// Id, level code, hit points, atlas.
constexpr BossKind kBosses[] = {
    {BossId::Leafy, 3005, 8, "graphics/boss_leafy_atlas", Make<BossLeafy>},
    {BossId::Confetti, 3050, 5, "graphics/boss_confetti_atlas", Make<BossConfetti>, kConfettiPortraits},
    {BossId::Jumpy, 3030, 5, "graphics/boss_jumpy_atlas", Make<BossJumpy>, kJumpyPortraits},
    {BossId::Flamey, 3075, 8, "graphics/boss_flamey_atlas", Make<BossFlamey>},
    {BossId::Huey, 3115, 7, "graphics/boss_huey_atlas", Make<BossHuey>},
    {BossId::Bouncy, 3135, 7, "graphics/boss_bouncy_atlas", Make<BossBouncy>},
    {BossId::Foamy, 3145, 4, "graphics/boss_foamy_atlas", Make<BossFoamy>, kFoamyPortraits},
    {BossId::Heavy, 3065, 9, "graphics/boss_heavy_atlas", Make<BossHeavy>},
    {BossId::Painty, 3045, 5, "graphics/boss_painty_atlas", Make<BossPainty>},
    {BossId::Windy, 3085, 7, "graphics/boss_windy_atlas", Make<BossWindy>},
    {BossId::Yeti, 3015, 7, "graphics/boss_yeti_atlas", Make<BossYeti>},
    {BossId::Smokey, 3025, 9, "graphics/boss_smokey_atlas", Make<BossSmokey>},
    {BossId::Moley, 3105, 7, "graphics/boss_moley_atlas", Make<BossMoley>, kMoleyPortraits},
    {BossId::Scary, 3125, 8, "graphics/boss_scary_atlas", Make<BossScary>},
    {BossId::Shieldy, 3165, 7, "graphics/boss_shieldy_atlas", Make<BossShieldy>},
    {BossId::Spikey, 3155, 5, "graphics/boss_spikey_atlas", Make<BossSpikey>, kSpikeyPortraits},
    {BossId::Shrinky, 3090, 16, "graphics/boss_shrinky_atlas", Make<BossShrinky>},
};

// A map keeps its elements in place while others are inserted or erased, so the references held by
// bosses stay valid until their own entry goes.
std::map<BossId, Atlas> loadedAtlases;

}  // namespace

// try_emplace builds an Atlas only when the id has none yet, so two bosses of one kind share it.
Atlas& BossKind::LoadResources() const { return loadedAtlases.try_emplace(id, atlas, portraits).first->second; }

void BossKind::DeleteResources() const { loadedAtlases.erase(id); }

// SpikeySpikesOut has no row of its own and uses Spikey's, atlas included. The result of the
// search is dereferenced unchecked, so each other BossId must have a row.
const BossKind& GetBossKind(BossId id) {
    return *std::ranges::find(kBosses, id == BossId::SpikeySpikesOut ? BossId::Spikey : id, &BossKind::id);
}

// 3030 finds Jumpy's row, while 3031 matches none and gives null.
const BossKind* FindBossByLevelCode(int code) {
    const auto found = std::ranges::find(kBosses, code, &BossKind::levelCode);
    return found == std::end(kBosses) ? nullptr : found;
}

// Erasing an id that was never loaded does nothing, so the whole table can be walked.
void DeleteBossResources() {
    for (const BossKind& boss : kBosses) boss.DeleteResources();
}
