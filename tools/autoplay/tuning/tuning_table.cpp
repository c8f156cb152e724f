/*
 * Turns the tuning table into text and back, and draws it as an SVG picture. Fields are read by
 * position, so TuningLine and ReadTuningTable must change together; even the wins behind the # are
 * read back. The map is sorted by world and then by number, which orders the text and lets the
 * plot take each world as one range.
 */
#include "tools/autoplay/tuning/tuning_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "tools/autoplay/levels/level_names.h"

namespace autoplay {
namespace {

constexpr const char* kHeading =
    "# Measured by `zingbolt-autoplay tune`. A level without a line gets estimates from its picture.\n"
    "# level, speed, three star scores, the rivals in places 1, 4, 7 and 10; then the casual player's wins\n";

constexpr double kPlotLeft = 50;
constexpr double kPlotWidth = 730;

// SVG's y grows downwards, so a share of 1 lies at 20 and a share of 0 at 250.
double PlotY(double share) { return 250 - 230 * share; }

std::string PlotLine(double left, double right, double leftShare, double rightShare, std::string_view style) {
    return fmt::format("<path d='M{:.1f} {:.1f}L{:.1f} {:.1f}' {}/>\n", left, PlotY(leftShare), right,
                       PlotY(rightShare), style);
}

std::string PlotText(double x, double y, std::string_view text) {
    return fmt::format("<text x='{:.1f}' y='{:.1f}'>{}</text>\n", x, y, text);
}

std::string PlotWorld(const TuningTable& table, int world) {
    constexpr double kWidth = kPlotWidth / kLastWorld;
    const double left = kPlotLeft + (world - kFirstWorld) * kWidth;
    const double mean = CasualWinShare(table, world);
    const auto first = table.lower_bound({world, 0});
    const auto end = table.lower_bound({world + 1, 0});
    // This also keeps std::prev below from stepping back out of an empty range.
    if (first == end) return {};

    std::string svg = PlotLine(left, left, 0, 1, "stroke='#ccc'");
    // The highest number in the table serves as the world's level count. If it is 20, level 1 sits
    // at 0.5 / 20 of the column's width and level 20 at 19.5 / 20, so the dots stay clear of the
    // borders.
    const int levels = std::prev(end)->first.second;
    for (auto entry = first; entry != end; ++entry) {
        const auto& [level, tuning] = *entry;
        svg += fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='2.5' fill='#4a9ad4'/>\n",
                           left + kWidth * (level.second - 0.5) / levels,
                           PlotY(static_cast<double>(tuning.casualWins) / tuning.casualTries));
    }
    // The aim slopes from the world's start to its end, while the mean is level across the column.
    return svg +
           PlotLine(left, left + kWidth, WantedWinChance(world, 0), WantedWinChance(world, 1),
                    "stroke='#555' stroke-dasharray='4'") +
           PlotLine(left, left + kWidth, mean, mean, "stroke='#e0562c' stroke-width='2.5'") +
           PlotText(left + kWidth / 2, 270, fmt::format("World {}: {:.0f}%", world, 100 * mean));
}

}  // namespace

TuningTable ReadTuningTable(std::string_view text) {
    TuningTable table;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        LevelNumber level;
        LevelTuning tuning;
        char dash = 0;
        std::string word;
        // The heading and blank lines do not start with a number, so they fail here and are
        // skipped.
        if (!(fields >> level.world >> dash >> level.number >> tuning.speed)) continue;
        for (int& score : tuning.stars) fields >> score;
        for (int& score : tuning.rivals) fields >> score;
        // In "# 12 of 16" the word takes the # and then the "of". If the line ends earlier, both
        // counts stay 0, and raising the tries to 1 keeps PlotWorld from dividing by zero.
        fields >> word >> tuning.casualWins >> word >> tuning.casualTries;
        tuning.casualTries = std::max(tuning.casualTries, 1);  // A line written by hand has no wins.
        table[{level.world, level.number}] = tuning;
    }
    return table;
}

std::string TuningLine(LevelNumber level, const LevelTuning& tuning) {
    return fmt::format("{:<5} {:.3f}  {:7}  {:7}  # {:2} of {}", NameOf(level), tuning.speed,
                       fmt::join(tuning.stars, " "), fmt::join(tuning.rivals, " "), tuning.casualWins,
                       tuning.casualTries);
}

std::string TuningText(const TuningTable& table) {
    std::string text = kHeading;
    for (const auto& [level, tuning] : table) text += TuningLine({level.first, level.second}, tuning) + '\n';
    return text;
}

double CasualWinShare(const TuningTable& table, int world) {
    // Attempts are pooled, so a level with more tries weighs more: 16 of 16 and 0 of 4 make 0.8,
    // not 0.5.
    int wins = 0;
    int tries = 0;
    for (const auto& [level, tuning] : table) {
        if (level.first != world) continue;
        wins += tuning.casualWins;
        tries += tuning.casualTries;
    }
    return static_cast<double>(wins) / std::max(tries, 1);
}

std::string DifficultyPlot(const TuningTable& table) {
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='305' font-family='sans-serif' font-size='13' "
        "text-anchor='middle'>\n<rect width='800' height='305' fill='white'/>\n";
    for (int percent = 0; percent <= 100; percent += 20) {
        const double share = percent / 100.0;
        svg += PlotLine(kPlotLeft, kPlotLeft + kPlotWidth, share, share, "stroke='#ddd'");
        // Text is placed by its baseline, so the label goes 4 lower to sit level with its line.
        svg += PlotText(kPlotLeft / 2, PlotY(share) + 4, fmt::format("{}%", percent));
    }
    for (int world = kFirstWorld; world <= kLastWorld; ++world) svg += PlotWorld(table, world);
    return svg +
           PlotText(400, 294, "The casual player's wins: each level (dots), each world (solid), the aim (dashed)") +
           "</svg>\n";
}

}  // namespace autoplay
