/*
 * Builds the dots of one world and works out how each looks, how many stars it has and whether it
 * is locked. The constructor filters the map's dots, gives those of a regular world their
 * progress, and then runs the three Update methods for tickets, bonus levels and contest levels.
 * These can be run again at any time, since they work from the profile and the tournament and not
 * from the dots' earlier state. They change dots in place and the list does not grow after
 * construction, so pointers from Find stay good while this object lives.
 */
#include "game/map/dots/level_dots.h"

#include <algorithm>
#include <cmath>

#include "game/map/model/map_model.h"
#include "game/online/contest_status.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"

namespace {

using Look = LevelDot::Look;

constexpr int kContestLevels = TournamentManager::kContestLevels;

IntPoint Rounded(Point point) { return ToIntPoint({std::round(point.x), std::round(point.y)}); }

}  // namespace

// Progress in a regular world is read once, here, and does not follow later changes of the
// profile. OnBonusMap reads world_, so world_ must stay declared before hasNextLevel_.
LevelDots::LevelDots(const MapModel& map, int world)
    : world_(world),
      completedLevels_(gPlayerProfile.CompletedLevels(world)),
      hasNextLevel_(!OnBonusMap() && !gPlayerProfile.LevelPackCompleted(world)) {
    for (const MapModel::Dot& source : map.dots) {
        LevelDot dot{Rounded(map.projection.Foot(source.position)), source.level, source.contest};
        if (!InCatalogue(dot)) continue;
        if (!OnBonusMap()) ShowProgress(dot, source.boss);
        dots_.push_back(dot);
    }
    UpdateTicketLevels();
    UpdateAchievementLevels();
    UpdateTournamentLevels();
}

bool LevelDots::OnBonusMap() const { return world_ == kAchievementWorld; }

bool LevelDots::InCatalogue(const LevelDot& dot) const {
    if (dot.contest) return OnBonusMap() && dot.level >= 1 && dot.level <= kContestLevels;
    // A regular world may keep a dot of level 0, the end mark; the bonus map may not.
    return dot.level >= (OnBonusMap() ? 1 : 0) && dot.level <= gPlayerProfile.LevelCount(world_);
}

void LevelDots::ShowProgress(LevelDot& dot, bool boss) const {
    const bool reached = Playable(dot);
    dot.look = boss ? Look::Boss : reached ? Look::Green : Look::Red;
    // A boss shows its stars even when not yet reached. The end mark is kept out, as its index
    // would be -1.
    if (reached || (boss && dot.level > 0)) dot.stars = gPlayerProfile.Stars(world_, dot.level - 1);
}

const LevelDot* LevelDots::Find(int code) const {
    const auto dot = std::ranges::find(dots_, code, &LevelDot::Code);
    // The end mark has code 0, so without this test a search for 0 would find it.
    return code > 0 && dot != dots_.end() ? &*dot : nullptr;
}

bool LevelDots::Playable(const LevelDot& dot) const {
    // With 5 levels completed, levels 1 to 6 are playable; the end mark is not.
    if (!OnBonusMap()) return dot.level >= 1 && dot.level <= NextLevel();
    return !dot.locked && (!dot.contest || TournamentManager::ContestLevelPlayable(dot.level - 1));
}

int LevelDots::UnlockedInARow(int firstCode, int limit) const {
    for (int count = 0; count < limit; ++count) {
        // A missing dot ends the row just as a locked one does. With codes 1 and 2 unlocked and 3
        // locked, the answer is 2.
        const LevelDot* dot = Find(firstCode + count);
        if (!dot || dot->locked) return count;
    }
    return limit;
}

int LevelDots::UnlockedBonusLevels() const { return UnlockedInARow(1, kAchievementCount); }

int LevelDots::UnlockedContestLevels() const { return UnlockedInARow(ContestDotCode(1), kContestLevels); }

void LevelDots::UpdateAchievementLevels() {
    if (!OnBonusMap()) return;
    for (LevelDot& dot : dots_) {
        if (dot.contest) continue;
        // The bonus level opened at this place, negative while there is none. Stars belong to that
        // level and not to the dot's own number.
        const int opened = gPlayerProfile.AchievementLevel(dot.level - 1);
        dot.locked = opened < 0;
        dot.stars = dot.locked ? 0 : gPlayerProfile.Stars(kAchievementWorld, opened);
        dot.look = dot.locked ? Look::RedLocked : Look::Green;
    }
}

void LevelDots::UpdateTournamentLevels() {
    const bool joined = ContestJoined();
    for (LevelDot& dot : dots_) {
        if (!dot.contest) continue;
        // The first contest level needs only joining; each later one needs a star on the level
        // before it. Level 3 looks at index 1, which is level 2.
        dot.locked = !joined || (dot.level > 1 && TournamentManager::GetStars(dot.level - 2) <= 0);
        dot.stars = dot.locked ? 0 : TournamentManager::GetStars(dot.level - 1);
        if (!joined) {
            dot.look = Look::RedLocked;
        } else if (dot.level == kContestLevels) {
            // Once joined, the boss keeps this look even while locked, so code that needs the lock
            // must read locked and not the look.
            dot.look = Look::Boss;
        } else {
            dot.look = dot.locked ? Look::Red : Look::Green;
        }
    }
}

void LevelDots::UpdateTicketLevels() {
    const bool running = ContestRunning();
    for (LevelDot& dot : dots_) {
        dot.ticket = running && dot.level > 0 && TournamentManager::TicketLevel(world_, dot.level - 1);
    }
}

const LevelDot* LevelDots::RevealContestDot() {
    const auto dot =
        std::ranges::find_if(dots_, [](const LevelDot& each) { return each.contest && each.look == Look::RedLocked; });
    if (dot == dots_.end()) return nullptr;
    // Earlier dots get a provisional state without stars, only level 1 being open. The last level
    // brings every contest dot to its true state.
    if (dot->level == kContestLevels) {
        UpdateTournamentLevels();
    } else {
        dot->locked = dot->level > 1;
        dot->look = dot->locked ? Look::Red : Look::Green;
    }
    return &*dot;
}
