#pragma once

// Ways through a loaded game that put what it has read to use. They expect nothing of what they find.

#include <map>
#include <string>

#include "game/profile/worlds.h"

namespace autoplay {
class Driver;
}

// File contents by full path.
using Files = std::map<std::string, std::string>;

// With its subfolders. The pattern is a regular expression for the end of a path.
Files ReadFiles(const std::string& folder, const char* pattern = "");

// Plays until every kind of save file is in the data folder. Those of the contest need a server.
void FillDataFolder(autoplay::Driver& driver);

void TourMenus(autoplay::Driver& driver);
void TourOnlineScreens(autoplay::Driver& driver);
void WatchCredits(autoplay::Driver& driver);
void TourMap(autoplay::Driver& driver, int world);

// Fires some shots, and leaves the window for a moment.
void TourLevel(autoplay::Driver& driver, LevelNumber level);
// The screens that end a level.
void TourResults(autoplay::Driver& driver);
