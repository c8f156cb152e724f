#pragma once

#include <optional>
#include <string>

#include "server/storage/scores.h"

namespace server {

class Database;

// The list of every contest, kept after its end for the players who come late for their prizes.
class ContestScores {
public:
    static constexpr int kMaxPlayers = 999;

    enum class Outcome { Stored, Full, Failed };

    explicit ContestScores(Database& database) : database_(database) {}

    bool Load();

    // A player's first entry is the join. Keeps the highest score and the latest name.
    Outcome Record(int contest, const Entry& entry);

    // The whole list, with the place of the player who has the id.
    std::optional<Page> Read(int contest, const std::string& id);

private:
    Database& database_;
};

}  // namespace server
