/*
 * Turns the score lines of a server answer into rows that a list can show. ReadScoreRows works at
 * the cursor of the shared tokenizer, so the answer must already be loaded there. For each line
 * the fields are parsed first, and only a complete set goes on through BuildWithBoard to Build,
 * where the constructor converts the name and the flag and portrait are then added.
 */
#include "game/online/score_entry.h"

#include "framework/bridges/net/tokenizer.h"
#include "framework/util/random.h"
#include "framework/util/strings.h"
#include "game/assets/flags.h"
#include "game/assets/menu_assets.h"

namespace {

constexpr std::size_t kMaxNameBytes = 127;
constexpr std::size_t kTextCapacity = 256;
constexpr std::size_t kCountryCapacity = 64;

// Holds the addresses of the image variables, not the images, so the table can be a compile-time
// constant while StockPortrait reads the image current at the call.
constexpr PCImage** kPortraits[ScoreEntry::kPortraitCount] = {
    &IMAGE__PERM_FAKE_PORTRAIT_1, &IMAGE__PERM_FAKE_PORTRAIT_2, &IMAGE__PERM_FAKE_PORTRAIT_3,
    &IMAGE__PERM_FAKE_PORTRAIT_4, &IMAGE__PERM_FAKE_PORTRAIT_5, &IMAGE__PERM_FAKE_PORTRAIT_6,
    &IMAGE__PERM_FAKE_PORTRAIT_7, &IMAGE__PERM_FAKE_PORTRAIT_8, &IMAGE__PERM_FAKE_PORTRAIT_9,
    &IMAGE__PERM_FAKE_PORTRAIT_10};

// The limit counts UTF-8 bytes before the conversion, so a long name with accented letters keeps
// fewer than 127 characters.
std::string DisplayName(std::string_view utf8) {
    std::string name = UTF8ToExtendedASCII(utf8.substr(0, kMaxNameBytes));
    // GetName's promise of a name that is never empty rests on this fallback.
    return AllDelimiters(name) ? "Player" : name;
}

std::unique_ptr<ScoreEntry> ReadScoreRow() {
    int position = 0;
    int score = 0;
    int portrait = 0;
    std::string name;
    std::string country;
    std::string pictureId;
    // The chain follows the order of the fields on the line and stops at the first that fails.
    const bool complete = CP2_ParseInt(&position) && CP2_ParseString(&name, kTextCapacity, true) &&
                          CP2_ParseInt(&score) && CP2_ParseString(&country, kCountryCapacity, true) &&
                          CP2_ParseInt(&portrait) && CP2_ParseString(&pictureId, kTextCapacity, true);
    if (!complete) return nullptr;
    return ScoreEntry::BuildWithBoard(position, name.c_str(), score, country.c_str(), portrait, pictureId.c_str());
}

}  // namespace

ScoreEntry::ScoreEntry(int position, const char* name, int score)
    : position_(position), name_(DisplayName(name ? name : "")), score_(score) {}

PCImage* ScoreEntry::StockPortrait(int index) {
    if (index < 0 || index >= kPortraitCount) index = Rand(kPortraitCount);
    return *kPortraits[index];
}

std::unique_ptr<ScoreEntry> ScoreEntry::Build(int position, const char* name, int score, const char* countryCode,
                                              int portraitIndex) {
    auto row = std::make_unique<ScoreEntry>(position, name, score);
    row->flag_ = GetFlagImage(countryCode ? countryCode : "");
    row->portrait_ = StockPortrait(portraitIndex);
    return row;
}

std::unique_ptr<ScoreEntry> ScoreEntry::BuildWithBoard(int position, const char* name, int score,
                                                       const char* countryCode, int portraitIndex,
                                                       const char* /*pictureId*/) {
    return Build(position, name, score, countryCode, portraitIndex);
}

std::vector<std::unique_ptr<ScoreEntry>> ReadScoreRows(int lineCount) {
    std::vector<std::unique_ptr<ScoreEntry>> rows;
    // A malformed line uses up a turn: five lines with one bad one give four rows. When there is
    // no line left to skip, the rows read so far are returned.
    for (int line = 0; line < lineCount; ++line) {
        if (auto row = ReadScoreRow()) {
            rows.push_back(std::move(row));
        } else if (!CP2_SkipLine()) {
            break;
        }
    }
    return rows;
}
