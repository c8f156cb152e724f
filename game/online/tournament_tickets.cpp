// The three levels on which a contest's gold tickets are won, and the file that keeps them.

#include <algorithm>
#include <vector>

#include "engine/files.h"
#include "framework/scene/board.h"
#include "framework/util/random.h"
#include "framework/util/saturating.h"
#include "game/online/tournament_state.h"
#include "game/profile/player_profile.h"

namespace {

constexpr int kLevelsAhead = 8;  // How far past the player's progress a ticket may lie at first.
constexpr int kWidening = 2;
// Levels count from 0, so this is the fifteenth level.
constexpr int kLowestTopInJungle = 14;  // Tournaments open there, and the first tickets shouldn't come at once.

// An alias for the shared state, not a copy: changes made through it are seen wherever gTournament
// is read.
TicketLevels& sTicketLevels = gTournament.ticketLevels;

// Places the tickets in one world: on levels just ahead of the player, and failing that on finished ones.
class TicketDraw {
public:
    explicit TicketDraw(int world)
        : world_(world),
          completed_(gPlayerProfile.CompletedLevels(world)),
          lastLevel_(gPlayerProfile.LevelCount(world) - 1) {
        for (int level = 0; level < completed_; ++level) {
            if (CanHoldTicket(level)) candidates_.push_back(level);
        }
    }

    // A world with too few suitable levels leaves slots closed.
    TicketLevels Draw() {
        // The whole world is finished, so there is nothing ahead and the tickets go to finished
        // levels.
        if (completed_ > lastLevel_) {
            PlaceOnCandidates();
            return slots_;
        }
        for (int reach = completed_ + kLevelsAhead;; reach += kWidening) {
            slots_ = {};
            emptySlots_ = slots_.size();
            PlaceDownFrom(TopFor(reach));
            PlaceOnCandidates();
            // Stops when the slots are full, or when the reach has met the end of the world and
            // looking farther can't help.
            if (emptySlots_ == 0 || reach >= lastLevel_) return slots_;
        }
    }

private:
    bool CanHoldTicket(int level) const {
        const LevelMode mode = gPlayerProfile.LevelType(world_, level);
        return level <= lastLevel_ && (mode == LevelMode::Key || mode == LevelMode::SmallKeys);
    }

    // In the jungle with 2 levels finished, the first reach of 10 is raised to 14; in another
    // world it stays 10, if the world is that long.
    int TopFor(int reach) const {
        const int top = std::min(reach, lastLevel_);
        return world_ == kMysticalJungle ? std::max(top, kLowestTopInJungle) : top;
    }

    // Callers check emptySlots_ first: it is unsigned, and at 0 the decrement would wrap around.
    void Place(int level) { slots_[--emptySlots_] = {world_, level}; }

    // Walks down from the given level and ends at the first one that has a star. After a ticket it
    // drops two or three levels, so one on level 12 is followed by a look at 10 or 9, and tickets
    // never sit on neighbouring levels.
    void PlaceDownFrom(int level) {
        while (emptySlots_ > 0 && level >= 0 && gPlayerProfile.Stars(world_, level) < 1) {
            if (CanHoldTicket(level)) {
                Place(level);
                level -= 2 + Rand(2);
            } else {
                --level;
            }
        }
    }

    void PlaceOnCandidates() {
        while (emptySlots_ > 0 && !candidates_.empty()) {
            const auto drawn = candidates_.begin() + Rand(static_cast<int>(candidates_.size()));
            Place(*drawn);
            // A drawn level is removed, so it can't be drawn again for another slot.
            candidates_.erase(drawn);
        }
    }

    const int world_;
    const int completed_;
    const int lastLevel_;
    std::vector<int> candidates_;  // The finished levels not drawn yet.
    TicketLevels slots_;
    std::size_t emptySlots_ = slots_.size();  // They fill from the last.
};

std::string FilePath() { return Board::GetDataFolder() + "ctl.bin"; }

// False when there is no whole file for the current contest.
bool LoadTicketLevels() {
    const auto bytes = engine::ReadFile(FilePath());
    if (!bytes) return false;
    engine::ByteReader in(*bytes);
    // Levels stored for another contest are refused, which makes GenerateTicketLevels draw new
    // ones.
    if (in.ReadI32() != gTournament.contest.number) return false;

    TicketLevels stored;
    for (WorldLevel& slot : stored) {
        // Braces evaluate from left to right, so the world is read before the level, as
        // SaveTicketLevels writes them.
        slot = {in.ReadI32(), in.ReadI32()};
        // A slot that is closed or out of range is stored as closed, without rejecting the rest of
        // the file.
        if (!slot.IsSet() || !IsWorld(slot.world) || slot.level >= kMaxLevelsPerWorld) slot = {};
    }
    // A file that ends early leaves the current levels untouched.
    if (in.Ok()) sTicketLevels = stored;
    return in.Ok();
}

WorldLevel* FindTicketLevel(WorldLevel wanted) {
    const auto found = std::ranges::find(sTicketLevels, wanted);
    // Without the IsSet check, a search for an unset level would match a closed slot.
    return wanted.IsSet() && found != sTicketLevels.end() ? &*found : nullptr;
}

}  // namespace

void GenerateTicketLevels(bool force) {
    if (!force && LoadTicketLevels()) return;
    sTicketLevels = TicketDraw(gPlayerProfile.HighestUnlockedWorld()).Draw();
    // While tournaments aren't available the draw stays in memory and is not written to the file.
    if (TournamentManager::TournamentsAvailable()) SaveTicketLevels();
}

// Writes the contest number, then a world and a level per slot. LoadTicketLevels must read the
// same order.
void SaveTicketLevels() {
    engine::ByteWriter out;
    out.WriteI32(gTournament.contest.number);
    for (const WorldLevel& slot : sTicketLevels) {
        out.WriteI32(slot.world);
        out.WriteI32(slot.level);
    }
    engine::WriteFile(FilePath(), out.Data());
}

int TournamentManager::GetTickets() { return gTournament.player.tickets; }

int TournamentManager::GetTicketsLeft() {
    return static_cast<int>(std::ranges::count_if(sTicketLevels, &WorldLevel::IsSet));
}

bool TournamentManager::TicketLevel(int world, int level) { return FindTicketLevel({world, level}) != nullptr; }

// Returns the lowest level that still holds a ticket. The world comes from the first open slot, as
// TicketDraw puts its tickets in one world. With no open slot the outputs are left alone.
bool TournamentManager::GetNextTicketLevel(int* world, int* level) {
    const auto first = std::ranges::find_if(sTicketLevels, &WorldLevel::IsSet);
    if (first == sTicketLevels.end()) return false;
    *world = first->world;
    *level = first->level;
    for (const WorldLevel& slot : sTicketLevels) {
        if (slot.IsSet()) *level = std::min(*level, slot.level);
    }
    return true;
}

bool TournamentManager::ClaimTicket(int world, int level) {
    WorldLevel* slot = FindTicketLevel({world, level});
    if (!slot) return false;
    *slot = {};
    // The slot is closed by now, so a second claim on the level fails. Count and slots live in
    // separate files, and both are saved to keep them in step.
    Increase(gTournament.player.tickets);
    SavePlayerStats();
    SaveTicketLevels();
    return true;
}

void TournamentManager::ForceCreateTicketLevels() { GenerateTicketLevels(/*force=*/true); }
