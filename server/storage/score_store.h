/*
 * Puts the all-time list and the contest scores behind one mutex, over one database that both
 * share. Open comes first and takes no lock, so it must return before other threads call in.
 */
#pragma once

#include <mutex>

#include "server/storage/contest_scores.h"
#include "server/storage/database.h"
#include "server/storage/high_scores.h"

namespace server {

// All that the server remembers. Any thread may call it; they take turns.
class ScoreStore {
public:
    bool Open(const std::string& path) { return database_.Open(path) && highScores_.Load() && contests_.Load(); }

    bool RecordHighScores(std::span<const Entry> entries) {
        // Held for the whole call, because Record changes the table first and the keys in memory
        // afterwards, and a read in between would find them at odds.
        const std::scoped_lock lock(mutex_);
        return highScores_.Record(entries);
    }

    std::optional<Page> ReadHighScores(const PageRequest& request) {
        const std::scoped_lock lock(mutex_);
        return highScores_.Read(request);
    }

    ContestScores::Outcome RecordContestScore(int contest, const Entry& entry) {
        const std::scoped_lock lock(mutex_);
        return contests_.Record(contest, entry);
    }

    std::optional<Page> ReadContestScores(int contest, const std::string& id) {
        const std::scoped_lock lock(mutex_);
        return contests_.Read(contest, id);
    }

private:
    std::mutex mutex_;
    // Declared before the two that are built on it, so it is constructed first and destroyed last.
    Database database_;
    HighScores highScores_{database_};
    ContestScores contests_{database_};
};

}  // namespace server
