// The tutorials that open a level, one after another, for whatever is new in it.

#include <algorithm>

#include "framework/files/settings_store.h"
#include "game/playfield/game_board.h"
#include "game/playfield/setup/current_level.h"
#include "game/playfield/tutorials/tutorial.h"
#include "game/profile/profile_keys.h"

namespace {

// Picks the tutorials that open a level and shows them one by one. The function templates turn a
// level, mode, cell or obstacle into a test that kIntroductions can hold as a plain function
// pointer. GetUnseenIntroTutorial returns the first flag that is not completed and whose test
// applies, and UpdateIntroTutorials shows the pending one and then asks for its successor.
// ResetTutorials uses the marks left in `tutorials` to make a rules tutorial appear again.
template <int kWorld, int kNumber>
bool IsLevel(const GameBoard&) {
    return IsCurrentLevel({kWorld, kNumber});
}

template <LevelMode kMode>
bool InMode(const GameBoard& board) {
    return board.setup.mode == kMode;
}

template <CellType kType>
bool HasCell(const GameBoard& board) {
    return board.LevelHasType(kType);
}

template <CellType (*kOfColor)(int)>
bool HasAnyColor(const GameBoard& board) {
    for (int color = 0; color < kMarbleColors; ++color) {
        const CellType type = kOfColor(color);
        // Pass-through types are looked up among the specials and the others among the cell types,
        // so one template serves both colorizers and colour mines.
        if (IsPassThrough(type) ? board.LevelHasSpecial(type) : board.LevelHasType(type)) return true;
    }
    return false;
}

template <ObstacleKind... kKinds>
bool HasObstacle(const GameBoard& board) {
    // The fold is true as soon as one of the listed kinds is in the level.
    return (board.LevelHasBigObstacleType(kKinds) || ...);
}

struct Introduction {
    TutorialFlag flag;
    bool (*applies)(const GameBoard&);
};

// In the order in which they are shown.
constexpr Introduction kIntroductions[] = {
    {TUT_SHOOT, IsLevel<kRainbowForest, 1>},
    {TUT_MINI_KEYS, InMode<LevelMode::SmallKeys>},
    {TUT_TIME, InMode<LevelMode::Time>},
    {TUT_FAST_FORWARD, IsLevel<kMysticalJungle, 2>},
    {TUT_WOOD, HasCell<CellType::Wood>},
    {TUT_BRICK, HasCell<CellType::Brick>},
    {TUT_STEEL, HasCell<CellType::Unbreakable>},
    {TUT_ICE, HasObstacle<ObstacleKind::Ice>},
    {TUT_FIRE, HasObstacle<ObstacleKind::Fire>},
    {TUT_COLORIZER, HasAnyColor<ColorizerOfColor>},
    {TUT_COLOR_LINE, HasCell<CellType::ColorLine>},
    {TUT_COLOR_MINE, HasAnyColor<ColorMineOfColor>},
    {TUT_LIGHTNING, HasCell<CellType::DoubleLightningOrb>},
    {TUT_TELEPORTER, [](const GameBoard& board) { return board.setup.teleporterInterval > 10; }},
    {TUT_MINIBOSS_JUMPY, HasObstacle<KindOf(BossId::Jumpy)>},
    {TUT_MINIBOSS_CONFETTI, HasObstacle<KindOf(BossId::Confetti)>},
    {TUT_MINIBOSS_SPIKEY, HasObstacle<KindOf(BossId::Spikey), KindOf(BossId::SpikeySpikesOut)>},
    {TUT_BOSS, HasObstacle<KindOf(BossId::Foamy)>},
    {TUT_SWAP, [](const GameBoard& board) { return board.swapAvailable; }},
    {TUT_BANK_SHOT, IsLevel<kRainbowForest, 7>},
};

// The rules of a kind of level are explained again, a few times, to a player who gets no star in it.
struct Repeat {
    TutorialFlag flag;
    // Points to the mark in TutorialState that GetUnseenIntroTutorial sets and ResetTutorials
    // reads.
    bool TutorialState::*shown;
    const char* countKey;
    int most;
    TutorialFlag alongWith = TUT_NONE;
};

constexpr Repeat kRepeats[] = {
    {TUT_SHOOT, &TutorialState::howToPlayShown, kShootTutorialKey, 2, TUT_KEY},
    {TUT_MINI_KEYS, &TutorialState::smallKeysShown, kMiniKeyTutorialKey, 3},
    {TUT_TIME, &TutorialState::timeShown, kTimeTutorialKey, 3},
};

}  // namespace

TutorialFlag GameBoard::GetUnseenIntroTutorial() {
    for (const auto& [flag, applies] : kIntroductions) {
        if (gPlayerProfile.TutorialCompleted(flag) || !applies(*this)) continue;
        const auto* repeat = std::ranges::find(kRepeats, flag, &Repeat::flag);
        // Marked when the flag is picked, before the tutorial is shown.
        if (repeat != std::end(kRepeats)) tutorials.*repeat->shown = true;
        return flag;
    }
    return TUT_NONE;
}

void GameBoard::UpdateIntroTutorials() {
    if (tutorials.pendingIntro == TUT_NONE) return;
    ShowTutorial(*this, tutorials.pendingIntro);
    // Asked after the showing, because completed flags are skipped: one that isn't completed by
    // now is picked again.
    tutorials.pendingIntro = GetUnseenIntroTutorial();
}

void GameBoard::ResetTutorials() {
    for (const Repeat& repeat : kRepeats) {
        if (!(tutorials.*repeat.shown)) continue;
        const int count = UDGetInteger(repeat.countKey);
        // A repeat that has used up its allowance is passed over, so a later one may still have
        // its turn. With `most` at 3, counts of 0, 1 and 2 allow a reset, and 3 doesn't.
        if (count >= repeat.most) continue;
        UDSetInteger(repeat.countKey, count + 1);
        gPlayerProfile.ResetTutorial(repeat.flag);
        gPlayerProfile.ResetTutorial(repeat.alongWith);
        // One call resets a single entry of the table, together with its companion flag.
        return;
    }
}
