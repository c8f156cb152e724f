/*
 * Finds the levels that have a baked file and picks from them by name. Names are compared with the
 * text that NameOf makes, so both directions share one format.
 */
#include "tools/autoplay/levels/level_names.h"

#include <algorithm>
#include <filesystem>

#include "engine/files.h"
#include "engine/log.h"

namespace autoplay {
namespace {

// Worlds count from 0 and levels from 1. Gaps in the numbering are skipped, and the result is in
// ascending order.
std::vector<LevelNumber> BakedLevels() {
    std::vector<LevelNumber> levels;
    for (int world = 0; world < kWorldCount; ++world) {
        for (int number = 1; number <= kMaxLevelsPerWorld; ++number) {
            const auto path = fmt::format("{}/levels/world{}/level{}.bin", engine::ResourceFolder(), world, number);
            if (std::filesystem::exists(path)) levels.push_back({world, number});
        }
    }
    return levels;
}

}  // namespace

std::string NameOf(LevelNumber level) { return fmt::format("{}-{}", level.world, level.number); }

std::vector<LevelNumber> ChooseLevels(const std::vector<std::string>& names) {
    std::vector<LevelNumber> baked = BakedLevels();
    if (names.empty()) return baked;

    // Follows the order of the names, and overlapping names repeat a level: "2" and "2-10" choose
    // 2-10 twice.
    std::vector<LevelNumber> chosen;
    for (const std::string& name : names) {
        const std::size_t before = chosen.size();
        std::ranges::copy_if(baked, std::back_inserter(chosen), [&](LevelNumber level) {
            return name == NameOf(level) || name == std::to_string(level.world);
        });
        if (chosen.size() > before) continue;
        engine::Log("There is no level or world {}", name);
        // One bad name also discards the levels already chosen.
        return {};
    }
    return chosen;
}

}  // namespace autoplay
