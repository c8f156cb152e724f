// The bonuses and the praise for a shot that has removed something.

#include <algorithm>
#include <utility>

#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/playfield/scoring/flying_texts.h"
#include "game/playfield/scoring/praise.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"

namespace {

constexpr int kFirstPaidCombo = 2;
constexpr int kBonusPause = 40;
constexpr int kRecoloredTens = 25;
// Negative, so the field moves back up. A combo at level 3 gives -0.75.
constexpr float kPushBackPerCombo = -0.25f;  // Descent speed.

// The sound is a pointer to the global, which lets the table be constant; PayCombo follows it only
// when the bonus is paid. The tens have to agree with the amount picture, as 25 does with 250.
struct ComboBonus {
    PCImage** figure;
    PCImage** glow;
    SoundEffect** sound;
    float volume;
    int tens;
    PCImage** amount;
    float amountDrop;
};

// The first row belongs to level 2 and the fifth to level 6, so Combo::kMax cannot go above 6
// without another row.
constexpr ComboBonus kComboBonuses[] = {
    {&IMAGE__GAME_INTERFACE_X1, &IMAGE__GAME_INTERFACE_X1_GLOW, &SOUND_HOT_1, 0.8f, 25,
     &IMAGE__GAME_INTERFACE_COMBO_BONUS_SCORE_250, 96},
    {&IMAGE__GAME_INTERFACE_X2, &IMAGE__GAME_INTERFACE_X2_GLOW, &SOUND_HOT_2, 0.7f, 50,
     &IMAGE__GAME_INTERFACE_COMBO_BONUS_SCORE_500, 104},
    {&IMAGE__GAME_INTERFACE_X3, &IMAGE__GAME_INTERFACE_X3_GLOW, &SOUND_HOT_3, 0.6f, 100,
     &IMAGE__GAME_INTERFACE_COMBO_BONUS_SCORE_1000, 112},
    {&IMAGE__GAME_INTERFACE_X4, &IMAGE__GAME_INTERFACE_X4_GLOW, &SOUND_HOT_4, 0.5f, 200,
     &IMAGE__GAME_INTERFACE_COMBO_BONUS_SCORE_2000, 120},
    {&IMAGE__GAME_INTERFACE_X5, &IMAGE__GAME_INTERFACE_X5_GLOW, &SOUND_HOT_5, 0.5f, 400,
     &IMAGE__GAME_INTERFACE_COMBO_BONUS_SCORE_4000, 128},
};

// Takes the summed cell centres, and answers their mean on screen.
Point TakeCentroid(GameBoard& board, int cells) {
    // Emptying the sum lets the falling marbles gather their own after the popped ones. The number
    // of cells must not be zero.
    const Centroid sum = std::exchange(board.scoring.popSum, {});
    return board.descent.ToScreen(Centroid{sum.x / cells, sum.y / cells}.ToPoint());
}

void CountTopCombo() {
    constexpr int kFirstWorldCap = 25;
    const int count = gPlayerProfile.Counter(AchievementCounter::HotMeterMaxed) + 1;
    const bool secondWorldOpen = gPlayerProfile.TutorialCompleted(TUT_WORLD_2_UNLOCKED);
    // Until the second world is open the counter stops at 25, and further full combos leave it
    // there.
    gPlayerProfile.SetCounter(AchievementCounter::HotMeterMaxed,
                              secondWorldOpen ? count : std::min(count, kFirstWorldCap));
    ReportAchievement(AchievementId::SuperHot);
    ReportAchievement(AchievementId::BurningUp);
    CountMission(MissionId::YoureOnFire);
}

// The level stops at its maximum, while the streak goes on counting shots.
void GrowCombo(Combo& combo) {
    combo.level = std::min(combo.level + 1, Combo::kMax);
    // Clearing the flag counts a climb to the top once. Further good shots at the top add nothing
    // until the flag is set again.
    if (combo.level == Combo::kMax && std::exchange(combo.broken, false)) CountTopCombo();

    ++combo.streak;
    RaiseMission(MissionId::NonStopPopping, combo.streak);
    // A streak that earns this achievement starts over, so the report below then sees 0. The
    // mission above has already had the full streak.
    if (ReportAchievement(AchievementId::OnARoll, combo.streak)) combo.streak = 0;
    if (gPlayerProfile.TutorialCompleted(TUT_WORLD_3_UNLOCKED))
        ReportAchievement(AchievementId::RockAndRoll, combo.streak);
}

// Only for levels from kFirstPaidCombo on, since a lower one would index before the table. The x
// of the first image, already kept on screen, places the other two in the same column.
void PayCombo(GameBoard& board, Point center, int pause) {
    const ComboBonus& bonus = kComboBonuses[board.scoring.combo.level - kFirstPaidCombo];
    const auto x = static_cast<float>(board.addFlyingImage(
        {&IMAGE__GAME_INTERFACE_COMBO, &IMAGE__GAME_INTERFACE_COMBO_GLOW, pause}, center - Point{0, 24}));
    board.addFlyingImage({bonus.figure, bonus.glow, pause, PopStyle::Quick, *bonus.sound, bonus.volume},
                         {x, center.y + 32});
    board.AddScore(bonus.tens);
    board.addFlyingImage({.image = bonus.amount, .pause = pause, .sparkles = true}, {x, center.y + bonus.amountDrop});
}

// For a shot off a wall, or through a teleporter.
void PayTrickShot(GameBoard& board, Point center, int pause) {
    constexpr int kTens = 100;
    // TeleportFrom sets both wallSide and greatShot, so greatShot alone decides between the two
    // bonuses.
    const bool teleported = board.shot.greatShot;
    PCImage** image = teleported ? &IMAGE__GAME_INTERFACE_GREAT_SHOT : &IMAGE__GAME_INTERFACE_GREAT_BANK_SHOT;
    PCImage** glow = teleported ? &IMAGE__GAME_INTERFACE_GREAT_SHOT_GLOW : &IMAGE__GAME_INTERFACE_GREAT_BANK_SHOT_GLOW;
    const auto x =
        static_cast<float>(board.addFlyingImage({image, glow, pause, PopStyle::Huge}, center - Point{0, 12}));
    board.AddScore(kTens);
    board.addFlyingScore(kTens, {x, center.y + 64}, /*size=*/10, pause + kBonusPause);
    CountMission(teleported ? MissionId::BeamMeUp : MissionId::BankRunner);
    CountAchievement(teleported ? AchievementId::MightyTeleporter : AchievementId::BankRobbery);
}

}  // namespace

// The order matters. The centre of the popped marbles is taken before countFall, the combo grows
// before it is paid and sets the push back, and the pops are stamped before the stamps are
// checked, so that this shot counts.
void GameBoard::GoodShot(int popped, float pause, bool skullHit, int ballInfoId) {
    const auto wait = static_cast<int>(pause);
    gPlayerProfile.IncGoodShots();
    Point center = TakeCentroid(*this, popped);

    GrowCombo(scoring.combo);
    const bool paidCombo = scoring.combo.level >= kFirstPaidCombo;
    if (paidCombo) PayCombo(*this, center, wait + kBonusPause);
    if (shot.wallSide != 0) PayTrickShot(*this, center, wait);
    if (shot.recolored) AddScore(kRecoloredTens);
    if (scoring.pushBack && !skullHit) descent.speed = kPushBackPerCombo * scoring.combo.level;

    const int fallers = countFall(/*openChain=*/true, ballInfoId);
    const int removed = popped + fallers;
    // The mean of the two centres, however many marbles each stands for: 2 popped around x 100 and
    // 9 fallen around x 200 give 150.
    if (fallers > 0) center = (center + TakeCentroid(*this, fallers)) / 2;
    gPlayerProfile.SetLongestChain(removed);
    CountPops(removed);
    StampPops(removed);
    CheckStamps();
    // The wall side counts towards the word, so a teleported shot that removed 5 reaches the 6
    // needed for the lowest one. After a paid combo the word sits lower, beneath the amount, which
    // hangs at most 128 below the centre.
    ShowPraise(*this, removed + shot.wallSide, center + Point{0, paidCombo ? 150 : kPraiseDrop}, wait);
}
