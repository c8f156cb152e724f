#pragma once

// Setting the scene for the online screens.

#include <string_view>

namespace autoplay {

class LocalServer;

// The ticket levels that are open, claimed without playing them; at most `count`.
void ClaimGoldTickets(int count);

// Gives the joined player that score on the first contest level, and sends it.
void RegisterContestScore(int score);

// Publishes a splash that is to be shown and a button, both of that version.
void PublishNews(LocalServer& server, int version, std::string_view splashLink, std::string_view buttonLink);

}  // namespace autoplay
