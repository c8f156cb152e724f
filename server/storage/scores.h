#pragma once

#include <optional>
#include <string>
#include <vector>

namespace server {

// What a list shows of a player.
struct ScoreRow {
    std::string name;
    int score = 0;
    std::string country;
    int portrait = 0;
};

// A score as it is handed in. The id is all that proves who a player is, so no list carries it.
struct Entry {
    std::string id;
    ScoreRow row;
};

struct PageRequest {
    std::string id;                      // Of the player who asks.
    std::optional<std::string> country;  // None: all players.
    std::optional<int> start;            // From 0. None: around the player.
    int count = 0;
};

// Consecutive places of a list.
struct Page {
    int ownPlace = 0;  // 0 when the player is not in the list.
    int total = 0;
    int start = 0;  // How many places come before the first row.
    std::vector<ScoreRow> rows;
};

}  // namespace server
