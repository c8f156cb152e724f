/*
 * Chooses the dot that a map should show when it opens, and answers its foot. Each function tries
 * its reasons in order of weight, and the first that applies decides, even if its dot is missing
 * and the answer is empty. Some notes are used up by reading them, so BonusMapOpeningView should
 * be asked once per opening.
 */
#include "game/map/dots/opening_view.h"

#include <algorithm>

#include "game/map/dots/level_dots.h"
#include "game/online/contest_status.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"

namespace {

std::optional<IntPoint> FootOf(const LevelDots& dots, int code) {
    const LevelDot* dot = dots.Find(code);
    return dot ? std::optional(dot->foot) : std::nullopt;
}

int ContestLevelInFocus(const LevelDots& dots) {
    int level = dots.UnlockedContestLevels();
    // After a replay the view returns to the replayed level instead of the furthest one. Resetting
    // the note lets the next opening go to the furthest again.
    if (GameBoard::LastPlayedLevelWasReplay() && GameBoard::LastPlayedLevelWasTourament()) {
        level =
            TournamentManager::ContestLevelIndex(GameBoard::LastPlayedLevelPack(), GameBoard::LastPlayedLevel()) + 1;
        GameBoard::ResetLastPlayedLevel();
    }
    // With no contest level unlocked, the last one is shown.
    return level > 0 ? level : TournamentManager::kContestLevels;
}

}  // namespace

std::optional<IntPoint> WorldMapOpeningView(const LevelDots& dots, bool centreOnNextLevel, bool centreOnTicketLevel) {
    int world = 0;
    int index = 0;
    // The world found is not used: the caller must already have opened the map it names.
    if (centreOnTicketLevel && TournamentManager::GetNextTicketLevel(&world, &index)) return FootOf(dots, index + 1);

    const int completed = dots.NextLevel() - 1;
    if (const MapFocus& played = gPlayerProfile.focus;
        !centreOnNextLevel && played.world == gPlayerProfile.LevelPack()) {
        // The level played last, but none beyond the last completed: with 5 completed, index 6
        // gives level 5. With none completed it is level 1.
        return FootOf(dots, std::min(played.level + 1, std::max(completed, 1)));
    }
    return FootOf(dots, dots.HasNextLevel() ? dots.NextLevel() : completed);
}

std::optional<IntPoint> BonusMapOpeningView(const LevelDots& dots) {
    if (const int played = std::exchange(gPlayerProfile.focus.achievementLevel, MapFocus::kNone); played >= 0) {
        return FootOf(dots, gPlayerProfile.AchievementLevelIndex(played) + 1);
    }
    if (ContestJoined()) return FootOf(dots, ContestDotCode(ContestLevelInFocus(dots)));
    if (ContestRunning()) return kContestArea;
    return FootOf(dots, BonusLevelInFocus(dots));
}

int BonusLevelInFocus(const LevelDots& dots) {
    const bool hasTicket = gPlayerProfile.AchievementTicketCount() > 0;
    // With 4 unlocked, a ticket gives 5 and no ticket gives 4. The clamp covers no unlocked levels
    // and a ticket left over when all are open.
    return std::clamp(dots.UnlockedBonusLevels() + (hasTicket ? 1 : 0), 1, kAchievementCount);
}

int LastPlayedDotCode(const LevelDots& dots) {
    const int index = gPlayerProfile.focus.level;
    // Contest levels are stored from index 100, so index 100 becomes code 101, the first contest
    // dot. Smaller indices on the bonus map name a bonus level, which must be mapped back to its
    // place.
    const bool bonusLevel = dots.OnBonusMap() && index < kContestDotBase;
    return (bonusLevel ? gPlayerProfile.AchievementLevelIndex(index) : index) + 1;
}
