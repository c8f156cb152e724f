#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "server/storage/rank_index.h"
#include "server/storage/scores.h"

namespace server {

class Database;

// The all-time list. The table lies in the list's order and memory holds only its keys, so a page costs one seek
// wherever it starts.
class HighScores {
public:
    explicit HighScores(Database& database) : database_(database) {}

    bool Load();

    // Keeps each player's highest score and latest name. When it answers false, nothing was stored.
    bool Record(std::span<const Entry> entries);

    std::optional<Page> Read(const PageRequest& request);

private:
    // Where a player stands: by the key among all players, and among those of the country.
    struct Standing {
        RankIndex::Key key = 0;
        std::string country;
    };

    struct Move {
        std::optional<Standing> from;
        Standing to;
    };

    bool Find(const std::string& id, std::optional<Standing>& standing);
    bool Store(const Entry& entry, Move& move);
    bool ReadRows(const PageRequest& request, RankIndex::Key first, std::vector<ScoreRow>& rows);
    void Rank(const Standing& standing);
    void Unrank(const Standing& standing);
    const RankIndex& RanksOf(const std::optional<std::string>& country) const;

    Database& database_;
    RankIndex everyone_;
    std::map<std::string, RankIndex> countries_;
    std::uint32_t lastArrival_ = 0;
};

}  // namespace server
