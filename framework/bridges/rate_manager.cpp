/*
 * Counts plays and returns to the game, and from them decides when a rating prompt is due. The
 * counters are read from the file on first use and then live in memory; changes are written back
 * at once, so little is lost if the game is killed. A rating or a refusal sets the done flag,
 * which ends the prompts.
 */
#include "framework/bridges/rate_manager.h"

#include <optional>
#include <string>

#include "engine/files.h"
#include "framework/scene/board.h"
#include "framework/util/saturating.h"

namespace {

constexpr int kPlaysBeforeAsking = 20;
constexpr int kActivationsBeforeAsking = 8;
constexpr int kActivationsCountedPerDay = 3;
constexpr int kPostponementsBeforeNever = 2;

// In the order of the file.
struct Counters {
    bool done = false;
    int plays = 0;
    int activations = 0;
    int activationsToday = 0;
    int lastActivationDate = 0;
    int laterCount = 0;
};

std::optional<Counters> sCounters;

std::string FilePath() { return Board::GetDataFolder() + "rd.bin"; }

Counters Load() {
    const auto bytes = engine::ReadFile(FilePath());
    // Without a file the counts start at 0 and today is taken as the last activation date.
    if (!bytes) return {.lastActivationDate = Board::GetDate()};
    engine::ByteReader in(*bytes);
    // Braces evaluate their items from left to right, so the reads follow the file's order, which
    // Save must match.
    return {in.ReadBool(), in.ReadI32(), in.ReadI32(), in.ReadI32(), in.ReadI32(), in.ReadI32()};
}

Counters& Loaded() {
    if (!sCounters) sCounters = Load();
    return *sCounters;
}

void Save() {
    // Going through Loaded makes a save before any other use write back the file's own values, not
    // zeros.
    const auto& [done, plays, activations, activationsToday, lastActivationDate, laterCount] = Loaded();
    engine::ByteWriter out;
    out.WriteBool(done);
    for (const int value : {plays, activations, activationsToday, lastActivationDate, laterCount}) out.WriteI32(value);
    engine::WriteFile(FilePath(), out.Data());
}

}  // namespace

void RateManager::Reset() { sCounters.reset(); }

void RateManager::IncPlayCount() {
    Increase(Loaded().plays);
    Save();
}

void RateManager::OnPause() { Save(); }

void RateManager::OnResume() {
    Counters& counters = Loaded();
    if (counters.done) return;
    if (const int today = Board::GetDate(); today != counters.lastActivationDate) {
        counters.lastActivationDate = today;
        counters.activationsToday = 0;
    }
    // At most three returns a day count, so reaching 8 from 0 takes at least three dates: 3, 3 and
    // 2.
    if (counters.activationsToday < kActivationsCountedPerDay) Increase(counters.activations);
    Increase(counters.activationsToday);
    Save();
}

bool RateManager::TimeForDialog(bool) {
    const Counters& counters = Loaded();
    return !counters.done && counters.activations >= kActivationsBeforeAsking && counters.plays >= kPlaysBeforeAsking;
}

bool RateManager::ShouldHaveNoButton() { return Loaded().laterCount >= kPostponementsBeforeNever; }

void RateManager::RateLater() {
    // The next prompt takes half as long as the first.
    Counters& counters = Loaded();
    // Sets the counts to 10 plays and 4 activations, however high they were, so 10 more plays and
    // 4 more counted returns are needed.
    counters.plays = kPlaysBeforeAsking / 2;
    counters.activations = kActivationsBeforeAsking / 2;
    Increase(counters.laterCount);
    Save();
}

void RateManager::DidRate() {
    Loaded().done = true;
    Save();
}

// A refusal is stored just like a rating; the file cannot tell them apart.
void RateManager::DontRate() { DidRate(); }
