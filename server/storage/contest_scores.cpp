/*
 * Keeps one row for each player in each contest and works out places by sorting when a list is
 * read, so no place is stored. Record counts first and stores second, in separate statements, so
 * nothing else may use the database between them. Load must have made the table before either is
 * called.
 */
#include "server/storage/contest_scores.h"

#include "server/storage/database.h"

namespace server {
namespace {

constexpr char kCreateTable[] = R"(
    CREATE TABLE IF NOT EXISTS contestants (
        contest INTEGER NOT NULL,
        id TEXT NOT NULL,
        score INTEGER NOT NULL,
        arrival INTEGER NOT NULL,
        name TEXT NOT NULL,
        country TEXT NOT NULL,
        portrait INTEGER NOT NULL,
        PRIMARY KEY (contest, id)) WITHOUT ROWID)";

// Holds all that a list shows, in its order.
constexpr char kCreateIndex[] = R"(
    CREATE INDEX IF NOT EXISTS contestants_by_place
    ON contestants (contest, score DESC, arrival, name, country, portrait))";

// The count leaves out the player, but the latest arrival is taken over the whole contest. In an
// empty contest it is NULL, which reads as 0, so the first arrival is 1.
constexpr char kCountOthers[] = R"(
    SELECT count(*) FILTER (WHERE id <> ?), max(arrival) FROM contestants WHERE contest = ?)";

// The right-hand sides all see the old row, so arrival still compares with the old score. Equal
// scores rank by arrival: repeating a 500 keeps its arrival, while a 600 takes a new one.
constexpr char kStore[] = R"(
    INSERT INTO contestants (contest, id, score, arrival, name, country, portrait) VALUES (?, ?, ?, ?, ?, ?, ?)
    ON CONFLICT DO UPDATE SET
        score = max(score, excluded.score),
        arrival = iif(excluded.score > score, excluded.arrival, arrival),
        name = excluded.name, country = excluded.country, portrait = excluded.portrait)";

constexpr char kRows[] = R"(
    SELECT name, score, country, portrait, id = ? FROM contestants WHERE contest = ? ORDER BY score DESC, arrival)";

}  // namespace

bool ContestScores::Load() { return database_.Run(kCreateTable) && database_.Run(kCreateIndex); }

ContestScores::Outcome ContestScores::Record(int contest, const Entry& entry) {
    int others = 0;
    std::int64_t lastArrival = 0;
    const bool counted = database_.Run(kCountOthers, {entry.id, contest}, [&](const Database::Row& row) {
        others = row.Int(0);
        lastArrival = row.Number(1);
    });
    if (!counted) return Outcome::Failed;
    // With 999 others a newcomer is refused, but one of the 999 counts 998 others and can still
    // improve.
    if (others >= kMaxPlayers) return Outcome::Full;

    const ScoreRow& row = entry.row;
    const bool stored =
        database_.Run(kStore, {contest, entry.id, row.score, lastArrival + 1, row.name, row.country, row.portrait});
    return stored ? Outcome::Stored : Outcome::Failed;
}

std::optional<Page> ContestScores::Read(int contest, const std::string& id) {
    Page page;
    const bool read = database_.Run(kRows, {id, contest}, [&](const Database::Row& row) {
        page.rows.push_back({row.Text(0), row.Int(1), row.Text(2), row.Int(3)});
        ++page.total;
        // The total has just been raised, so the first row gives place 1.
        if (row.Int(4)) page.ownPlace = page.total;
    });
    return read ? std::optional(std::move(page)) : std::nullopt;
}

}  // namespace server
