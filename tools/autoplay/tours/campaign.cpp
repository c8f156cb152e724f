/*
 * Plays level after level through the game's own screens and stops at the first thing that goes
 * wrong. PlayUpTo sets the order of levels; Win opens one with the navigator, lets the player play
 * it and returns to the map; SleepOverIt restarts the game a day later and compares what the
 * player owns. A false result travels up through these calls to RunCampaign, and Fail has printed
 * the reason by then.
 */
#include "tools/autoplay/tours/campaign.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>

#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "tools/autoplay/bench/meters.h"
#include "tools/autoplay/levels/level_names.h"
#include "tools/autoplay/player/player.h"
#include "tools/autoplay/processes.h"
#include "tools/autoplay/tours/navigator.h"
#include "tools/autoplay/tours/playthrough.h"

namespace autoplay {
namespace {

// What a restart must not change.
auto Possessions() {
    const PlayerProfile& profile = gPlayerProfile;
    return std::array{profile.GoldStarsTotal(), profile.TotalScore(), profile.AchievementLevelStars(),
                      profile.AchievementLevelsUnlocked()};
}

// One player's way through the game.
class Campaign {
public:
    explicit Campaign(const CampaignOptions& options) : options_(options) { navigator_.claimsRewards = true; }

    bool PlayUpTo(LevelNumber last) {
        game_.Start();
        // The step also runs after a continue and after a change of world, which is why a new
        // world begins at number 0: {2, 0} becomes {2, 1} before Win sees it.
        for (LevelNumber level{kFirstWorld, 1};; ++level.number) {
            if (!Win(level)) return false;
            const bool isLast = level.world == last.world && level.number == last.number;
            // Only the last level of a world, or of the campaign, gets past this line to the bonus
            // levels.
            if (!isLast && level.number < gPlayerProfile.LevelCount(level.world)) continue;
            if (!WinBonusLevels(level.world)) return false;
            if (isLast) return SleepOverIt(level.world) && Finish();
            level = {level.world + 1, 0};
        }
    }

private:
    bool Win(LevelNumber level) {
        for (int tries = 1; tries <= options_.tries; ++tries) {
            // Each try opens the level anew. A lost level uses up a try, while a screen with no
            // way on or a stuck game ends the campaign at once.
            if (!navigator_.OpenLevel(level)) return FailOnTheWay("to " + NameOf(level));
            const PlayResult result = player_.Play(*GameBoard::Current());
            if (result.ending == Ending::Stuck) return FailOnTheWay("through " + NameOf(level));
            if (!result.Won()) continue;

            if (!navigator_.OpenMap(level.world)) return FailOnTheWay("from " + NameOf(level));
            PrintWin(level, result, tries);
            if (const auto missing = game_.TakeMissingResource()) return Fail(*missing);
            // Bonus levels count too. With 8 levels a day, the restart comes after wins 8, 16 and
            // 24.
            return ++levelsWon_ % options_.levelsADay != 0 || SleepOverIt(level.world);
        }
        return Fail(fmt::format("{} was not won in {} tries", NameOf(level), options_.tries));
    }

    // Winning them can complete achievements, and so earn more of them.
    bool WinBonusLevels(int world) {
        const PlayerProfile& profile = gPlayerProfile;
        const auto earned = [&] { return profile.AchievementLevelsUnlocked() + profile.AchievementTicketCount(); };
        // earned() is asked again each round because a win can raise it. The counter goes up
        // first, to name the next level: with 2 won it opens number 3.
        while (world > kFirstWorld && bonusLevelsWon_ < earned()) {
            if (!Win({kAchievementWorld, ++bonusLevelsWon_})) return false;
        }
        return true;
    }

    bool SleepOverIt(int world) {
        const auto before = Possessions();
        game_.Start(/*after=*/std::chrono::days(1));
        ++day_;
        if (!navigator_.OpenMap(world)) return FailOnTheWay("back to the map");
        // Compared only once the map is open, when the restarted game is up again.
        return Possessions() == before || Fail("the restart changed the progress");
    }

    void PrintWin(LevelNumber level, const PlayResult& result, int tries) const {
        fmt::print("day {:>2}  {:<5} {:<3} {:>7} points  try {:<2} {:>6} coins  {:>8} frames  {:>4.0f} MB resident\n",
                   day_, NameOf(level), std::string(result.stars, '*'), result.score, tries,
                   gPlayerProfile.TokenCount(), game_.driver.FramesRun(), ResidentMegabytes());
        std::fflush(stdout);
    }

    bool Finish() {
        if (const auto missing = game_.TakeMissingResource()) return Fail(*missing);
        fmt::print("Won {} levels, {} of them bonus levels, with {} stars in {} days\n", levelsWon_, bonusLevelsWon_,
                   gPlayerProfile.GoldStarsTotal(), day_);
        return true;
    }

    bool FailOnTheWay(std::string_view way) const {
        return Fail(fmt::format("no way on from {}, on the way {}", FrontScreenName(), way));
    }

    bool Fail(std::string_view why) const {
        fmt::print("FAILED in frame {}: {}\n", game_.driver.FramesRun(), why);
        return false;
    }

    const CampaignOptions& options_;
    // Members are built in this order: game_ reads options_, and navigator_ and player_ take the
    // driver inside game_. options_ is a reference, so the caller's options must outlive the
    // campaign.
    Playthrough game_{{.height = options_.height, .seed = options_.seed, .record = false}};
    Navigator navigator_{game_.driver};
    Player player_{game_.driver, kExpert, options_.seed};
    int day_ = 1;
    int levelsWon_ = 0;
    int bonusLevelsWon_ = 0;
};

}  // namespace

bool RunCampaign(const CampaignOptions& options) {
    const std::vector<LevelNumber> named = ChooseLevels({options.lastLevel});
    if (named.empty()) return false;
    if (IsRegularWorld(named.back().world)) return Campaign(options).PlayUpTo(named.back());
    engine::Log("The campaign cannot end on a bonus level");
    return false;
}

}  // namespace autoplay
