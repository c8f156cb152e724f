#include "server/contest_schedule.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <set>

namespace server {
namespace {

constexpr UnixTime kHour = 3600;
constexpr UnixTime kFirstAnnouncement = 1'514'764'800;  // Monday the 1st of January 2018.
constexpr UnixTime kPeriod = 84 * kHour;                // Two contests a week.
constexpr UnixTime kNotice = 4 * kHour;

constexpr int kLevelCodesPerWorld = 100;
constexpr int kLevelsInWorld[] = {20, 39, 45, 51, 57};
constexpr int kFinalLevels[] = {313, 328, 345, 415, 432, 451, 517};  // Only these have a figure on the contest's map.

// The generator is the same in every standard library; the distributions are not.
int DrawLevel(std::mt19937& random) {
    const auto world = random() % std::size(kLevelsInWorld);
    const auto level = random() % kLevelsInWorld[world];
    return static_cast<int>((world + 1) * kLevelCodesPerWorld + level + 1);
}

}  // namespace

Contest Contest::Numbered(int number) {
    const UnixTime announcement = kFirstAnnouncement + (UnixTime{number} - 1) * kPeriod;
    return {number, announcement, announcement + kNotice, announcement + kPeriod};
}

Contest Contest::At(UnixTime now) {
    return Numbered(1 + static_cast<int>(std::max<UnixTime>(now - kFirstAnnouncement, 0) / kPeriod));
}

ContestState Contest::StateAt(UnixTime now) const {
    if (number < 1 || now < announcement) return ContestState::None;
    if (now < start) return ContestState::Announced;
    return now < end ? ContestState::Running : ContestState::Finished;
}

std::array<int, 7> Contest::Levels() const {
    std::array<int, 7> levels{};
    levels.back() = kFinalLevels[static_cast<unsigned>(number) % std::size(kFinalLevels)];

    std::mt19937 random(number);
    std::set<int> others;  // In order, so that the contest gets harder as it goes.
    while (others.size() < levels.size() - 1) {
        if (const int level = DrawLevel(random); level != levels.back()) others.insert(level);
    }
    std::ranges::copy(others, levels.begin());
    return levels;
}

}  // namespace server
