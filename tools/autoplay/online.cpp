/*
 * Prepares tournament and news state for the online screens. Tickets and scores go through
 * `TournamentManager`, and news goes to the local server.
 */
#include "tools/autoplay/online.h"

#include <fmt/core.h>

#include "engine/files.h"
#include "game/online/tournament_manager.h"
#include "tools/autoplay/local_server.h"

namespace autoplay {
namespace {

// The content ships a sample of each picture, drawn as a server's own news would be.
std::string PublishPicture(LocalServer& server, std::string_view name) {
    const std::string sample = fmt::format("{}news/example_{}", engine::ResourceFolder(), name);
    // A sample that can't be read is published as empty content, not reported.
    return server.PublishNews(name, engine::ReadFile(sample).value_or(engine::Bytes{}));
}

}  // namespace

void ClaimGoldTickets(int count) {
    // `count` is tested first, so zero or less claims nothing.
    for (int world = 0, level = 0; count > 0 && TournamentManager::GetNextTicketLevel(&world, &level); --count) {
        TournamentManager::ClaimTicket(world, level);
    }
}

void RegisterContestScore(int score) {
    TournamentManager::SetScore(TournamentManager::GetContestWorld(0), TournamentManager::GetContestLevel(0), score);
    TournamentManager::RegisterScore();
}

void PublishNews(LocalServer& server, int version, std::string_view splashLink, std::string_view buttonLink) {
    const std::string splash = PublishPicture(server, "splash.png");
    const std::string button = PublishPicture(server, "button.png");
    // The pictures were published first because their addresses go in here. Version 3 gives seven
    // lines: 3, 1, splash address, splash link, 3, button address, button link.
    const std::string news =
        fmt::format("{0}\n1\n{1}\n{2}\n{0}\n{3}\n{4}\n", version, splash, splashLink, button, buttonLink);
    server.PublishNews("games2.txt", engine::AsBytes(news));
}

}  // namespace autoplay
