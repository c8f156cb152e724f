/*
 * Stores each player's best score in a database table and keeps matching sorted keys in memory,
 * one set for all players and one for each country. Load must run first, since it fills those sets
 * and the arrival counter from the table. Record writes its entries in one transaction and then
 * replays the moves in memory. Read takes total, place and starting key from memory, and only the
 * rows themselves from the table.
 */
#include "server/storage/high_scores.h"

#include <algorithm>
#include <limits>

#include "server/storage/database.h"

namespace server {
namespace {

using Key = RankIndex::Key;

// Typed as a 64-bit Key, so the subtraction and shift in MakeKey are done in 64 bits.
constexpr Key kMaxScore = std::numeric_limits<std::int32_t>::max();
constexpr int kArrivalBits = 32;

constexpr char kCreateTable[] = R"(
    CREATE TABLE IF NOT EXISTS players (
        standing INTEGER PRIMARY KEY,
        id TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        country TEXT NOT NULL,
        portrait INTEGER NOT NULL))";
// SQLite ends each index entry with the row's key, here the standing, so one country's entries
// already lie in list order.
constexpr char kCreateIndex[] = "CREATE INDEX IF NOT EXISTS players_by_country ON players (country)";

constexpr char kWorldRows[] = R"(
    SELECT standing, name, country, portrait FROM players WHERE standing >= ? ORDER BY standing LIMIT ?)";
constexpr char kCountryRows[] = R"(
    SELECT standing, name, country, portrait FROM players INDEXED BY players_by_country
    WHERE country = ? AND standing >= ? ORDER BY standing LIMIT ?)";

// Keys rise as scores fall, and among equal scores with the order in which they arrived.
Key MakeKey(int score, std::uint32_t arrival) { return (kMaxScore - score) << kArrivalBits | arrival; }
// A score of 70 is stored as 2147483647 - 70 = 2147483577 in the upper half, and the same
// subtraction gives 70 back.
int ScoreOf(Key key) { return static_cast<int>(kMaxScore - (key >> kArrivalBits)); }
std::uint32_t ArrivalOf(Key key) { return static_cast<std::uint32_t>(key); }

// Place 50 with 60 rows of 100 starts at 50 - 1 - 30 = 19. Place 95 would give 64 and is held at
// 40, so the page stays full; place 0, a player not listed, gives 0.
int StartAround(int place, int count, int total) {
    return std::clamp(place - 1 - count / 2, 0, std::max(total - count, 0));
}

}  // namespace

bool HighScores::Load() {
    return database_.Run(kCreateTable) && database_.Run(kCreateIndex) &&
           database_.Run("SELECT standing, country FROM players ORDER BY standing", {}, [&](const Database::Row& row) {
               Rank({row.Number(0), row.Text(1)});
               // Continues the count after the highest stored arrival, so a new score ranks behind
               // equal ones from earlier runs.
               lastArrival_ = std::max(lastArrival_, ArrivalOf(row.Number(0)));
           });
}

bool HighScores::Record(std::span<const Entry> entries) {
    std::vector<Move> moves;
    // Stops at the first entry that fails. A player named twice is found the second time as the
    // first entry left them, so the moves chain and must be replayed in order.
    const auto store = [&](const Entry& entry) { return Store(entry, moves.emplace_back()); };
    if (!database_.Transact([&] { return std::ranges::all_of(entries, store); })) return false;

    // Only after the commit, or a failed one would leave memory ahead of the file.
    for (const Move& move : moves) {
        // Comes before Rank because an unchanged score keeps its key, and a key must not be
        // inserted while it is in the set.
        if (move.from) Unrank(*move.from);
        Rank(move.to);
    }
    return true;
}

std::optional<Page> HighScores::Read(const PageRequest& request) {
    std::optional<Standing> own;
    // An unknown id is no failure: the query runs, and own stays empty.
    if (!Find(request.id, own)) return std::nullopt;

    const RankIndex& ranks = RanksOf(request.country);
    Page page{.total = ranks.Size()};
    if (own && (!request.country || *request.country == own->country)) page.ownPlace = ranks.PositionOf(own->key) + 1;
    page.start = request.start.value_or(StartAround(page.ownPlace, request.count, page.total));
    // A start at or beyond the total gives a page without rows, as At needs a position below
    // Size().
    if (page.start < page.total && !ReadRows(request, ranks.At(page.start), page.rows)) return std::nullopt;
    return page;
}

bool HighScores::Find(const std::string& id, std::optional<Standing>& standing) {
    return database_.Run("SELECT standing, country FROM players WHERE id = ?", {id}, [&](const Database::Row& row) {
        standing = {row.Number(0), row.Text(1)};
    });
}

bool HighScores::Store(const Entry& entry, Move& move) {
    if (!Find(entry.id, move.from)) return false;
    const ScoreRow& row = entry.row;
    // An equal score is no improvement, so the player keeps the earlier arrival. The row is still
    // rewritten for a new name or country.
    const bool improved = !move.from || row.score > ScoreOf(move.from->key);
    move.to = {improved ? MakeKey(row.score, ++lastArrival_) : move.from->key, row.country};
    // The id is unique, so REPLACE also removes the player's row under the old standing.
    return database_.Run("REPLACE INTO players (standing, id, name, country, portrait) VALUES (?, ?, ?, ?, ?)",
                         {move.to.key, entry.id, row.name, row.country, row.portrait});
}

bool HighScores::ReadRows(const PageRequest& request, Key first, std::vector<ScoreRow>& rows) {
    const auto append = [&](const Database::Row& row) {
        rows.push_back({row.Text(1), ScoreOf(row.Number(0)), row.Text(2), row.Int(3)});
    };
    return request.country ? database_.Run(kCountryRows, {*request.country, first, request.count}, append)
                           : database_.Run(kWorldRows, {first, request.count}, append);
}

void HighScores::Rank(const Standing& standing) {
    everyone_.Insert(standing.key);
    countries_[standing.country].Insert(standing.key);
}

void HighScores::Unrank(const Standing& standing) {
    everyone_.Erase(standing.key);
    const auto country = countries_.find(standing.country);
    country->second.Erase(standing.key);
    if (country->second.Size() == 0) countries_.erase(country);
}

const RankIndex& HighScores::RanksOf(const std::optional<std::string>& country) const {
    // Lets an unlisted country return a reference to an empty set, without adding it to the map.
    static const RankIndex kNobody;
    if (!country) return everyone_;
    const auto found = countries_.find(*country);
    return found == countries_.end() ? kNobody : found->second;
}

}  // namespace server
