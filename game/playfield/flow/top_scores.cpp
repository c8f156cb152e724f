// What passes between the map and the play field: the scores to beat, and the level that was played last.

#include "game/playfield/flow/top_scores.h"

#include <algorithm>
#include <string>

#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"

namespace {

constexpr std::size_t kMaxTopScores = 10;

struct TopScore {
    int score;
    std::string name;
    // Also serves as the identity of an entry: the player is found by comparing this pointer, not
    // the name.
    PCImage* portrait;
};

struct PlayedLevel {
    int world = -1;
    int level = -1;
    bool replay = false;
    bool tournament = false;
};

std::vector<TopScore> gTopScores;  // The best is last.
PlayedLevel gLastPlayed;

}  // namespace

// Expects the list in ascending order. An empty list stays empty, as there is nobody to compare
// with.
void PlacePlayerInTopScores(int score, std::string_view name, PCImage* portrait) {
    if (gTopScores.empty()) return;
    const auto own = std::ranges::find(gTopScores, portrait, &TopScore::portrait);
    // The list is not empty here, so end() - 1 is valid. A player already on top only needs the
    // new score.
    if (own == gTopScores.end() - 1) {
        own->score = score;
        return;
    }
    // Kept in a variable because the erase makes the iterator invalid.
    const bool wasListed = own != gTopScores.end();
    if (wasListed) gTopScores.erase(own);

    // Finds the first higher score, so a tie ranks the player above the equal entry: 200 among
    // 100, 200 and 300 goes in just before 300.
    const auto place = std::ranges::upper_bound(gTopScores, score, {}, &TopScore::score);
    // Only a newcomer takes the last place.
    if (wasListed && place == gTopScores.begin()) return;
    gTopScores.insert(place, {score, std::string(name), portrait});
    // The eleventh entry pushes out the lowest, which is at the front.
    if (gTopScores.size() > kMaxTopScores) gTopScores.erase(gTopScores.begin());
}

void GameBoard::ClearTopScores() { gTopScores.clear(); }

void GameBoard::AddTopScore(int score, std::string_view name, PCImage* portrait) {
    // Appends without sorting, so the caller has to add the scores from lowest to highest.
    if (score <= 0 || !portrait || gTopScores.size() >= kMaxTopScores) return;
    gTopScores.push_back({score, std::string(name), portrait});
}

int GameBoard::GetTopScoreCount() { return static_cast<int>(gTopScores.size()); }
// Index 0 is the lowest score. The index is not checked and must be below GetTopScoreCount.
int GameBoard::GetTopScore(int index) { return gTopScores[index].score; }
// The view points into the entry and must not be kept across a change to the list.
std::string_view GameBoard::GetTopScoreName(int index) { return gTopScores[index].name; }
PCImage* GameBoard::GetTopScoreImage(int index) { return gTopScores[index].portrait; }

// World and level are -1 until a level has been remembered, and again after a reset.
int GameBoard::LastPlayedLevelPack() { return gLastPlayed.world; }
int GameBoard::LastPlayedLevel() { return gLastPlayed.level; }
bool GameBoard::LastPlayedLevelWasReplay() { return gLastPlayed.replay; }
bool GameBoard::LastPlayedLevelWasTourament() { return gLastPlayed.tournament; }
bool GameBoard::LastPlayedLevelWasAchievement() { return gLastPlayed.world == kAchievementWorld; }
void GameBoard::ResetLastPlayedLevel() { gLastPlayed = {}; }

// Copies the profile as it stands; called after IncLevel it would note the next level instead.
void GameBoard::RememberLastPlayedLevel() const {
    gLastPlayed = {gPlayerProfile.LevelPack(), gPlayerProfile.Level(), setup.replay, tournament};
}
