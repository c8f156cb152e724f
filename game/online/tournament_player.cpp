// Who the player is in tournaments, and the file that keeps their standing.

#include <algorithm>

#include "engine/files.h"
#include "framework/scene/board.h"
#include "framework/util/random.h"
#include "framework/util/strings.h"
#include "game/online/tournament_state.h"
#include "game/profile/player_profile.h"

namespace {

// The first number in the file. LoadPlayerStats ignores a file that starts with another, so
// raising this makes existing files count for nothing.
constexpr int kFileVersion = 1;
constexpr std::size_t kMaxStoredNameBytes = 31;
constexpr std::size_t kMaxNicknameBytes = 10;
constexpr int kDefaultNameDigits = 6;

TournamentPlayer& sPlayer = gTournament.player;

std::string FilePath() { return Board::GetDataFolder() + "playertn.bin"; }

// What a short file lacks keeps its value.
void ReadField(engine::ByteReader& in, int& field) {
    const int value = in.ReadI32();
    if (in.Ok()) field = value;
}

// The count comes from the file and may differ from seven. Values beyond the seventh are still
// read, into a throwaway, so that the next field lines up: a count of 9 discards two. With a count
// of 5 the last two bests keep their values, and a count larger than the file stops at its end.
void ReadBests(engine::ByteReader& in, int count, PerContestLevel<int>& bests) {
    for (int index = 0; index < count && in.Ok(); ++index) {
        int surplus = 0;
        ReadField(in, index < std::ssize(bests) ? bests[index] : surplus);
    }
}

// Nothing when the file ends first.
std::optional<std::string> ReadName(engine::ByteReader& in) {
    const int length = std::max(in.ReadI32(), 0);
    // The whole text is consumed before it is cut. A stored name of 40 bytes keeps 31, yet the
    // next read starts behind all 40.
    const std::string name = in.ReadText(length);
    if (!in.Ok()) return std::nullopt;
    return name.substr(0, kMaxStoredNameBytes);
}

void ReadStanding(engine::ByteReader& in) {
    for (int* field : {&sPlayer.joinedContest, &sPlayer.lastPromotedContest, &sPlayer.tickets}) ReadField(in, *field);
    // One count serves both lists, just as SavePlayerStats writes it once.
    const int levelCount = in.ReadI32();
    ReadBests(in, levelCount, sPlayer.bestScores);
    ReadBests(in, levelCount, sPlayer.bestStars);
    for (int& stars : sPlayer.bestStars) stars = std::clamp(stars, 0, kMaxStars);
    for (int* field : {&sPlayer.secondsPlayed, &sPlayer.shots, &sPlayer.pops}) ReadField(in, *field);
}

void ReadIdentity(engine::ByteReader& in) {
    ReadField(in, sPlayer.portrait);
    // A portrait of 12 becomes 9 here; it is not replaced at random as StockPortrait would do.
    sPlayer.portrait = std::clamp(sPlayer.portrait, 0, ScoreEntry::kPortraitCount - 1);
    ReadField(in, sPlayer.speedLevel);
    TournamentManager::InitSpeed(sPlayer.speedLevel);

    // If the file ends early, the name drawn by Init stays. A stored but empty name draws a new
    // one, and with it a new portrait over the one just read.
    sPlayer.defaultName = ReadName(in).value_or(sPlayer.defaultName);
    if (sPlayer.defaultName.empty()) SetRandomPlayerNameAndImage();
    // An empty nickname is the normal stored form for a player who hasn't chosen one.
    if (const auto nickname = ReadName(in); nickname && !nickname->empty()) sPlayer.nickname = *nickname;
}

void WriteName(engine::ByteWriter& out, const std::string& name) {
    out.WriteI32(static_cast<int>(name.size()));
    out.WriteBytes(engine::AsBytes(name));
}

}  // namespace

void TournamentManager::LoadPlayerStats() {
    const auto bytes = engine::ReadFile(FilePath());
    // The first run writes the defaults out. A file of another version is left as it is until the
    // next save.
    if (!bytes) {
        SavePlayerStats();
        return;
    }
    engine::ByteReader in(*bytes);
    if (in.ReadI32() != kFileVersion) return;
    ReadStanding(in);
    ReadIdentity(in);
}

bool TournamentManager::SavePlayerStats() {
    const TournamentPlayer& p = sPlayer;
    engine::ByteWriter out;
    // The order of the writes is the file format, and ReadStanding and ReadIdentity must follow it
    // step by step: version, contest numbers, tickets, level count, scores, stars, counters,
    // portrait, speed level and the two names, each behind its length.
    for (const int value : {kFileVersion, p.joinedContest, p.lastPromotedContest, p.tickets, kContestLevels}) {
        out.WriteI32(value);
    }
    for (const int score : p.bestScores) out.WriteI32(score);
    for (const int stars : p.bestStars) out.WriteI32(stars);
    for (const int value : {p.secondsPlayed, p.shots, p.pops, p.portrait, p.speedLevel}) out.WriteI32(value);
    WriteName(out, p.defaultName);
    WriteName(out, p.nickname);
    return engine::WriteFile(FilePath(), out.Data());
}

// Gives a name such as Player040917. It changes memory only.
void SetRandomPlayerNameAndImage() {
    sPlayer.portrait = Rand(ScoreEntry::kPortraitCount);
    sPlayer.defaultName = "Player";
    for (int digit = 0; digit < kDefaultNameDigits; ++digit) sPlayer.defaultName += std::to_string(Rand(10));
}

const char* TournamentManager::GetTheDamnedNameToUse() {
    // The converted text is kept in the shared state because the caller gets a pointer into it.
    // The next call overwrites it.
    gTournament.displayName = UTF8ToExtendedASCII(sPlayer.nickname);
    return gTournament.displayName.empty() ? "Me" : gTournament.displayName.c_str();
}

// Both choices are strings that live in the player's state, so no temporary is made, and the
// pointer holds until that name changes.
const char* TournamentManager::GetPlayerName() {
    return (PlayerNameIsReal() ? sPlayer.nickname : sPlayer.defaultName).c_str();
}

bool TournamentManager::PlayerNameIsReal() { return !sPlayer.nickname.empty(); }

bool TournamentManager::SetPlayerName(std::string_view text) {
    if (text.empty()) return false;
    // The cut comes before the check, so the text judged is the text that would be kept. An empty
    // input leaves the old nickname alone, while a rejected one clears it in memory.
    sPlayer.nickname = text.substr(0, kMaxNicknameBytes);
    if (AllDelimiters(UTF8ToExtendedASCII(sPlayer.nickname))) {
        sPlayer.nickname.clear();
        return false;
    }
    RemoveChar(sPlayer.nickname, '\r');
    RemoveChar(sPlayer.nickname, '\n');
    SavePlayerStats();
    return true;
}

int TournamentManager::GetPlayerImageID() { return sPlayer.portrait; }

void TournamentManager::InitSpeed(int level) { gPlayerProfile.SetSpeedLevel(/*tournament=*/true, level); }

int TournamentManager::GetSpeedLevel() { return sPlayer.speedLevel; }

// Only records the level for the next save; InitSpeed is what hands a level to the profile.
void TournamentManager::SetSpeedLevel(int level) { sPlayer.speedLevel = level; }

float TournamentManager::GetSpeed() { return gTournament.speed; }

void TournamentManager::SetSpeed(float factor) { gTournament.speed = factor; }
