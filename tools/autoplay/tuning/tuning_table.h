#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "tools/autoplay/tuning/level_tuning.h"

namespace autoplay {

// By world and number.
using TuningTable = std::map<std::pair<int, int>, LevelTuning>;

// To and from the text of tuning.txt.
TuningTable ReadTuningTable(std::string_view text);
std::string TuningLine(LevelNumber level, const LevelTuning& tuning);
std::string TuningText(const TuningTable& table);

// The share of all the casual player's attempts in a world that were won; 0 without any.
double CasualWinShare(const TuningTable& table, int world);

// An SVG picture of how often the casual player wins each level of the campaign.
std::string DifficultyPlot(const TuningTable& table);

}  // namespace autoplay
