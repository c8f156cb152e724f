#include "tools/autoplay/online.h"

#include <fmt/core.h>

#include "engine/files.h"
#include "engine/picture.h"
#include "game/online/tournament_manager.h"
#include "tools/autoplay/local_server.h"

namespace autoplay {
namespace {

std::string PublishPicture(LocalServer& server, std::string_view name, engine::Size size) {
    const engine::TemporaryFolder folder;
    const std::string path = folder.Path() + "picture.png";
    engine::SavePng(engine::Picture::Filled(size, {255, 138, 20}), path);
    return server.PublishNews(name, engine::ReadFile(path).value_or(engine::Bytes{}));
}

}  // namespace

void ClaimGoldTickets(int count) {
    for (int world = 0, level = 0; count > 0 && TournamentManager::GetNextTicketLevel(&world, &level); --count) {
        TournamentManager::ClaimTicket(world, level);
    }
}

void RegisterContestScore(int score) {
    TournamentManager::SetScore(TournamentManager::GetContestWorld(0), TournamentManager::GetContestLevel(0), score);
    TournamentManager::RegisterScore();
}

void PublishNews(LocalServer& server, int version, std::string_view splashLink, std::string_view buttonLink) {
    const std::string splash = PublishPicture(server, "splash.png", {520, 600});
    const std::string button = PublishPicture(server, "button.png", {130, 130});
    const std::string news =
        fmt::format("{0}\n1\n{1}\n{2}\n{0}\n{3}\n{4}\n", version, splash, splashLink, button, buttonLink);
    server.PublishNews("games2.txt", engine::AsBytes(news));
}

}  // namespace autoplay
