// The play log and its file.

#include "engine/log.h"
#include "framework/scene/board.h"
#include "framework/util/saturating.h"
#include "game/profile/player_profile.h"
#include "game/profile/storage/save_file.h"

namespace {

constexpr const char* kLogFile = "ztlog.bin";
// The file may hold a few more than this, up to kMostEntriesRead; the next AddLevelResult() trims
// them.
constexpr std::size_t kMostEntriesKept = 20;
constexpr std::uint32_t kMostEntriesRead = 24;  // A higher count means that the file is damaged.

}  // namespace

// Serves both reading and writing, so the order of the fields is the file format. Moving one would
// garble the logs already stored.
void PlayerProfile::TransferLogHeader(SaveFile& file) {
    file.Fields(installation_.markedNew, log_.day, log_.playDays, log_.sessions);
    file.Fields(log_.starts, log_.fails, log_.comps, log_.rep, log_.pcoin, log_.coinp, log_.pbump, log_.psteel,
                log_.pgren, log_.ubump, log_.usteel, log_.ugren);
}

void PlayerProfile::ReadLogEntries(SaveFile& file) {
    std::uint32_t count = 0;
    file.Fields(count);
    if (count > kMostEntriesRead) return ClearLog();
    while (log_.entries.size() < count) {
        LevelResult entry;
        entry.Transfer(file);
        // An entry that is cut short is dropped, while the complete ones before it stay.
        if (!file.Ok()) return;
        log_.entries.push_back(entry);
    }
}

void PlayerProfile::LoadLog() {
    if (logLoaded_) return;
    // Set before the file is opened, so that logging and saving also work when there is no file
    // yet.
    logLoaded_ = true;
    ClearLog();
    auto file = SaveFile::Open(kLogFile);
    if (!file) {
        engine::Trace("LOG: Failed to load");
        return;
    }
    TransferLogHeader(*file);
    ReadLogEntries(*file);
    // Load() must have fetched the stored version before this, or 0 would not mean that none was
    // stored.
    if (installation_.markedNew && installation_.version == 0) SetInstallVersion(Installation::kVersionFromPlayLog);
    LogSession();
}

void PlayerProfile::SaveLog() {
    // Saving before loading would replace the stored log with an empty one.
    if (!logLoaded_) return;
    auto file = SaveFile::Create(kLogFile);
    if (file) {
        engine::Trace("LOG: Saving {} entries", log_.entries.size());
        TransferLogHeader(*file);
        file->Count(static_cast<int>(log_.entries.size()));
        for (LevelResult& entry : log_.entries) entry.Transfer(*file);
    }
    if (!file || !file->Commit()) engine::Log("LOG: Failed to save");
}

void PlayerProfile::CountInLog(int& counter) {
    // A count made before loading would be lost anyway, because reading the header overwrites the
    // counters.
    if (logLoaded_) Increase(counter);
}

void PlayerProfile::LogBumperPurchased() { Increase(log_.pbump); }
void PlayerProfile::LogSteelBallPurchased() { Increase(log_.psteel); }
void PlayerProfile::LogGrenadePurchased() { Increase(log_.pgren); }

void PlayerProfile::AddLevelResult(LevelResult result, bool save) {
    if (!logLoaded_) return;
    if (result.Reason() == LevelEndReason::Completed) Increase(log_.comps);
    // Relies on the order of LevelEndReason: reasons after Completed are failures, and those
    // before it count as neither.
    if (result.Reason() > LevelEndReason::Completed) Increase(log_.fails);
    if (const int level = result.Level() - 1; result.IsGameOver() && LevelExists(result.World(), level)) {
        // Fails are counted downward, so the third one leaves -3. LevelFails() turns the sign
        // round.
        Increase(records_[result.World()][level].negatedFails, -1);
    }

    log_.entries.insert(log_.entries.begin(), result);
    // The newest entry is in front, so shortening the list drops the oldest.
    if (log_.entries.size() > kMostEntriesKept) log_.entries.resize(kMostEntriesKept);
    if (save) SaveLog();
}

// Widened before the sign changes, because the lowest int has no positive counterpart.
int PlayerProfile::LevelFails() const { return Saturate(-std::int64_t{records_[world_][level_].negatedFails}); }
int PlayerProfile::LastLoggedWorld() const { return log_.entries.empty() ? 0 : log_.entries.front().World(); }
int PlayerProfile::LastLoggedLevel() const { return log_.entries.empty() ? 0 : log_.entries.front().Level(); }

void PlayerProfile::SendGameStartLog(bool /*force*/) {
    const int today = Board::GetDate();
    // Counts a day of play once, however often the game starts on that date.
    if (!logLoaded_ || today == log_.day) return;
    log_.day = today;
    Increase(log_.playDays);
    SaveLog();
}
