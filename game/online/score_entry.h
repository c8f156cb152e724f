#pragma once

#include <memory>
#include <string>
#include <vector>

class PCImage;

// One row of an online score list: place, name, score, portrait and flag.
class ScoreEntry {
public:
    static constexpr int kPortraitCount = 10;

    // The name is UTF-8. The row has no pictures.
    ScoreEntry(int position, const char* name, int score);

    // An index outside 0..9 picks one at random.
    static PCImage* StockPortrait(int index);

    static std::unique_ptr<ScoreEntry> Build(int position, const char* name, int score, const char* countryCode,
                                             int portraitIndex);

    // The high-score list's and the tournament leaderboard's builders: they take all six fields of a server line.
    static std::unique_ptr<ScoreEntry> BuildWithBoard(int position, const char* name, int score,
                                                      const char* countryCode, int portraitIndex,
                                                      const char* pictureId);
    static constexpr auto BuildWithStaticCallback = BuildWithBoard;

    int GetPosition() const { return position_; }
    const char* GetName() const { return name_.c_str(); }  // Latin-1, never empty.
    int GetScore() const { return score_; }
    PCImage* GetImage() const { return portrait_; }
    PCImage* GetCountryFlagImage() const { return flag_; }  // Null for a country without one.

private:
    int position_;
    std::string name_;
    int score_;
    PCImage* portrait_ = nullptr;
    PCImage* flag_ = nullptr;
};

// Reads that many lines at the tokenizer's cursor. A malformed line counts, but gives no row.
std::vector<std::unique_ptr<ScoreEntry>> ReadScoreRows(int lineCount);
