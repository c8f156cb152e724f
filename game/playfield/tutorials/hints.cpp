// What the player is told in the middle of play: new cells, new balls and forgotten power-ups.

#include "game/playfield/game_board.h"
#include "game/playfield/tutorials/tutorial.h"
#include "game/profile/player_profile.h"

namespace {

// Decides which tutorial, if any, to offer during play, and leaves the showing to ShowTutorial.
// ShowHint goes through kHints for a cell in view, and ShowFirstSightTutorial goes by the kind of
// ball. The power-up reminders pass through Remind, which obeys one shared pause. That pause and
// the counters behind the reminders live in the player profile. RemindAfter starts a counter over
// only once its reminder was shown, so a refused one comes up again at a later call.
struct Hint {
    CellType type;
    TutorialFlag flag;
};

// The first that applies wins; the others wait for the next look.
constexpr Hint kHints[] = {
    {CellType::Key, TUT_KEY},
    {CellType::MarbleMine, TUT_MINE},
    {CellType::Skull, TUT_SKULL},
    {CellType::SteelOrb, TUT_STEEL_ORB},
    {CellType::BumperOrb, TUT_BUMPER_ORB},
    {CellType::GrenadeOrb, TUT_GRENADE_ORB},
    {CellType::Times2, TUT_X2_MULTIPLIER},
    {CellType::Times3, TUT_X3_MULTIPLIER},
    {CellType::FireBubble, TUT_BAD_FALLER},
    {CellType::FireInTheHole, TUT_FIRE_IN_THE_HOLE},
};

TutorialFlag FirstSightOf(ShotKind kind) {
    switch (kind) {
        case ShotKind::Bomb: return TUT_BOMB;
        case ShotKind::Rainbow: return TUT_RAINBOW;
        case ShotKind::SteelBall: return TUT_STEEL_BALL;
        case ShotKind::FireBall: return TUT_FIRE_BALL;
        case ShotKind::FlyingBomb: return TUT_GRENADE;
        // Ghosts are recognised by IsGhost rather than by a case of their own. For the remaining
        // kinds TUT_NONE tells ShowFirstSightTutorial that there is nothing to show.
        default: return IsGhost(kind) ? TUT_GHOST_MARBLE : TUT_NONE;
    }
}

// The reminders for one of the two power-ups that are fired.
struct BallReminders {
    // Offered when the field has come low. Until it is completed, ShowMeterTutorial doesn't count
    // filled meters towards `another`.
    TutorialFlag nearLine;
    TutorialFlag another;
    ExtraSlot earnedSince;  // Filled meters since the first of the two.
};

// Whatever isn't the steel ball gets the grenade's set, so callers must keep the bumper out, as
// ShowMeterTutorial does.
constexpr BallReminders RemindersOf(PowerUp ball) {
    if (ball == PowerUp::SteelBall) {
        return {TUT_STEEL_BALL_REMINDER, TUT_ANOTHER_STEEL_BALL, ExtraSlot::SteelBallsFromOrbs};
    }
    return {TUT_GRENADE_REMINDER, TUT_ANOTHER_GRENADE, ExtraSlot::GrenadesFromOrbs};
}

// All reminders share one pause, so that they never nag.
bool ReminderIsDue() {
    constexpr int kLevelsBetweenReminders = 6;
    return gPlayerProfile.ExtraData(ExtraSlot::LevelsSinceReminder) >= kLevelsBetweenReminders;
}

bool Remind(GameBoard& board, const Tutorial& reminder) {
    // The pause is checked before anything is shown, and it starts over only after a reminder that
    // really appeared.
    if (!ReminderIsDue() || !ShowTutorial(board, reminder)) return false;
    gPlayerProfile.SetExtraData(ExtraSlot::LevelsSinceReminder, 0);
    return true;
}

// Reminds once a counter has reached `least`, and then starts it over.
bool RemindAfter(GameBoard& board, TutorialFlag flag, ExtraSlot counter, int least) {
    if (gPlayerProfile.ExtraData(counter) < least || !Remind(board, GetTutorial(flag))) return false;
    gPlayerProfile.SetExtraData(counter, 0);
    return true;
}

// The same words a second time, under a flag of their own.
bool RemindAgain(GameBoard& board, Tutorial reminder, TutorialFlag flag) {
    // `reminder` is a copy, so the new flag doesn't reach the tutorial it was taken from.
    reminder.flag = flag;
    return Remind(board, reminder);
}

bool RemindOfBumper(GameBoard& board) {
    if (PowerUpStock(PowerUp::Bumper) < 1) return false;
    const Tutorial& reminder = GetTutorial(TUT_BUMPER_REMINDER);
    const bool longUnused = gPlayerProfile.ExtraData(ExtraSlot::LevelsWithUnusedBumpers) >= 10;
    // The second flag gets its turn when the first is refused and the count of unused levels is at
    // least 10. During the pause both are refused.
    return Remind(board, reminder) || (longUnused && RemindAgain(board, reminder, TUT_BUMPER_REMINDER_2));
}

bool RemindOfBall(GameBoard& board, PowerUp ball) {
    return RemindAfter(board, RemindersOf(ball).nearLine, GetPowerUpInfo(ball).unusedLevels, 5);
}

}  // namespace

bool GameBoard::ShowHint() {
    for (const auto& [type, flag] : kHints) {
        // Keys skip the setup check and are searched for directly in view.
        if (gPlayerProfile.TutorialCompleted(flag) || (type != CellType::Key && !setup.Has(type))) continue;
        if (FindInView(*this, type)) return ShowTutorial(*this, flag);
    }
    return false;
}

bool GameBoard::ShowFirstSightTutorial(ShotKind kind, bool onLauncher) {
    const TutorialFlag flag = FirstSightOf(kind);
    if (flag == TUT_NONE) return false;
    Tutorial tutorial = GetTutorial(flag);
    if (!onLauncher) tutorial.pointAt = nullptr;
    return ShowTutorial(*this, tutorial);
}

bool GameBoard::ShowPowerUpReminder() {
    // From the top of the lowest row down to the danger line.
    constexpr float kCloseCall = 76;
    constexpr float kGettingRough = 96;
    const float room = layout.dangerLineY - worldToScreenY(descent.lowestRowY);
    // Noted before the return below, so a close call counts even while a ball is in flight.
    if (room < kCloseCall) attempt.closeCall = true;
    if (room >= kGettingRough || shot.IsFlying()) return false;
    // Stops at the first reminder shown. With 70 of room the bumper is tried first, with 80 just
    // the two balls are, and from 96 on none is.
    return (room < kCloseCall && RemindOfBumper(*this)) || RemindOfBall(*this, PowerUp::SteelBall) ||
           RemindOfBall(*this, PowerUp::FlyingBomb);
}

void GameBoard::BossBecameVisible() {
    attempt.bossSeen = true;
    const int bombs = PowerUpStock(PowerUp::FlyingBomb);
    const int steelBalls = PowerUpStock(PowerUp::SteelBall);
    const bool struggling = gPlayerProfile.ExtraData(ExtraSlot::BossLevelsFailed) > 1;
    if (!struggling || (bombs < 1 && steelBalls < 1) || !ReminderIsDue()) return;

    // Cleared before the warning is tried, so the count must rise above 1 again even if nothing
    // appears.
    gPlayerProfile.SetExtraData(ExtraSlot::BossLevelsFailed, 0);
    // The one named is in stock, since at least one of the two is. A tie goes to the steel ball: 2
    // bombs against 1 steel ball name the bomb, 1 against 1 the steel ball.
    const Tutorial& warning = GetBossWarning(bombs > steelBalls ? PowerUp::FlyingBomb : PowerUp::SteelBall);
    if (!Remind(*this, warning)) RemindAgain(*this, warning, TUT_BOSS_POWERUP_REMINDER_2);
}

void ShowMeterTutorial(GameBoard& board, PowerUp powerUp) {
    // Read through IndexOf(powerUp), so the order of the flags must match those indices.
    constexpr TutorialFlag kMeterFlags[kPowerUpCount] = {TUT_BUMPER_METER, TUT_GRENADE_METER, TUT_STEEL_BALL_METER};
    if (ShowTutorial(board, kMeterFlags[IndexOf(powerUp)]) || powerUp == PowerUp::Bumper) return;

    const BallReminders reminders = RemindersOf(powerUp);
    if (!gPlayerProfile.TutorialCompleted(reminders.nearLine)) return;
    gPlayerProfile.IncExtraData(reminders.earnedSince);
    // Due at the sixth counted meter. If it is refused then, the count goes on to 7 and the next
    // filled meter tries again.
    RemindAfter(board, reminders.another, reminders.earnedSince, 6);
}
