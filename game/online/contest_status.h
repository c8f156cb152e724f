#pragma once

#include <optional>
#include <string>

// The questions about the tournament that several screens ask.

// Whether a contest runs, and the player has come far enough for tournaments.
bool ContestRunning();
// The same, and the player takes part in it.
bool ContestJoined();
// Whether the tournament screen has a contest to tell of, running or to come.
bool ContestAnnouncedOrRunning();

// "5:03:07", "1 day" or "2 days", with the hours padded to `hourDigits`. Nothing until the server has answered.
std::optional<std::string> TimeUntilContestStart(int hourDigits = 1);
std::optional<std::string> TimeUntilContestEnd(int hourDigits = 1);
