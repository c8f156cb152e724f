// The profile file in its four forms, the two time stamps, and the rest of what loading does.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/clock.h"
#include "framework/files/settings_store.h"
#include "framework/scene/board.h"
#include "framework/util/time_units.h"
#include "game/profile/player_profile.h"
#include "game/profile/profile_keys.h"
#include "game/profile/storage/save_file.h"

// Each form holds all that the one before it does. The file's name tells which it is.
enum class ProfileForm { Original, CountedTutorials, ExtraData, Purchases };

namespace {

struct ProfileFile {
    const char* name;
    ProfileForm form;
};

// Newest first; only that one is ever written.
constexpr ProfileFile kProfileFiles[] = {
    {"ztplayer105.bin", ProfileForm::Purchases},
    {"ztplayer104.bin", ProfileForm::ExtraData},
    {"ztplayer103.bin", ProfileForm::CountedTutorials},
    {"ztplayer.bin", ProfileForm::Original},
};
// The original form stores no count for its tutorials, so the reader has to know it.
constexpr int kOriginalTutorialCount = 45;
// These fields are written as zeros and dropped on reading, but they take up room in the file and
// must keep their number.
constexpr int kReservedFields = 10;

constexpr const char* kInstallDateFile = "idate.bin";
constexpr const char* kRewardedAdDateFile = "lradate.bin";

constexpr int kCoinsBoughtToRemoveAds = 2000;

char ThousandsSeparatorOf(std::string_view country) {
    constexpr char kThinSpace = 31;  // Where the fonts keep it.
    constexpr std::pair<std::string_view, char> kSeparators[] = {
        {"it", '.'},        {"no", '.'},        {"es", '.'},        {"gb", ','},
        {"us", ','},        {"th", ','},        {"ca", kThinSpace}, {"dk", kThinSpace},
        {"fi", kThinSpace}, {"fr", kThinSpace}, {"de", kThinSpace}, {"se", kThinSpace},
    };
    for (const auto& [code, separator] : kSeparators) {
        if (code == country) return separator;
    }
    // A country that is not in the table gets 0 instead of a separator.
    return 0;
}

void RemoveAdsIfPaidFor(Purchases& purchases) {
    // Works in one direction: 2000 coins switch the ads off, while 1999 leave the setting as it
    // is.
    if (purchases.coinsBought >= kCoinsBoughtToRemoveAds) purchases.adsEnabled = false;
}

void TransferRecord(SaveFile& file, PlayerLevelInfo& record) {
    // Takes its place between the flags and the numbers. Without it the later fields would be read
    // from the wrong position.
    std::int16_t padding = 0;
    file.Fields(record.locked, record.playedToday, padding, record.bestScore, record.negatedFails, record.stars,
                record.lastPlayDate);
}

float RepairedVolume(float volume, float fallback) {
    // NaN needs its own test, since all comparisons with it are false and clamp would let it
    // through.
    return std::isnan(volume) ? fallback : std::clamp(volume, 0.0f, 1.0f);
}

// The time is returned even when it cannot be written; the next start then finds no usable stamp
// and makes a new one.
std::int64_t StampWithNow(const char* name) {
    std::int64_t now = engine::WallClockSeconds();
    if (auto file = SaveFile::Create(name)) {
        file->Fields(now);
        file->Commit();
    }
    return now;
}

// A missing or truncated file is replaced with the current time, from which the days then count
// again.
std::int64_t ReadOrMakeStamp(const char* name) {
    if (auto file = SaveFile::Open(name)) {
        std::int64_t stamp = 0;
        file->Fields(stamp);
        if (file->Ok()) return stamp;
    }
    return StampWithNow(name);
}

// Part days are dropped: 200000 seconds give 2. The absolute value keeps the result from going
// negative when the clock was set back. Doubles avoid an overflow in the subtraction with a
// damaged stamp, and the cap comes before the cast because converting a value too large for an int
// is undefined.
int WholeDaysSince(std::int64_t stamp) {
    const double days =
        std::abs(static_cast<double>(engine::WallClockSeconds()) - static_cast<double>(stamp)) / kSecondsPerDay;
    return static_cast<int>(std::min<double>(days, std::numeric_limits<int>::max()));
}

}  // namespace

bool PlayerProfile::Save() {
    // Before loading, the fields hold only their defaults, and saving would put those over the
    // player's progress.
    if (!hasLoaded_) return false;
    const ProfileFile& newest = kProfileFiles[0];
    auto file = SaveFile::Create(newest.name);
    if (!file) return false;

    RemoveAdsIfPaidFor(purchases);
    TransferFields(*file, newest.form);
    if (!file->Commit()) return false;
    // The sale data is kept separately and is saved only once the profile itself has been
    // committed.
    SuperSaleSaveData();
    return true;
}

bool PlayerProfile::Load() {
    // Set whether or not a file turns up; otherwise a new player's first Save() would be refused.
    hasLoaded_ = true;
    // Has to precede LoadLog(), which takes a version of 0 to mean that none was stored.
    installation_.version = UDGetInteger(kInstallVersionKey);
    LoadInstallDate();
    LoadLastRewardedAdDate();
    SuperSaleLoadData();
    LoadLog();
    thousandsSeparator = ThousandsSeparatorOf(Board::GetCountryCode());
    CreateDailyMissionStrings();
    InitSpeed();

    const bool found = ReadNewestForm();
    if (found) {
        Board::SetSoundVolume(options_.soundVolume);
        Board::SetMusicVolume(options_.musicVolume);
    } else {
        MarkNewInstall();
    }
    ReviveSuperSaleInit();
    return found;
}

bool PlayerProfile::ReadNewestForm() {
    // The first file that opens is used, so an older one matters only until the newest form has
    // been saved.
    for (const auto& [name, form] : kProfileFiles) {
        if (auto file = SaveFile::Open(name)) {
            TransferFields(*file, form);
            RemoveAdsIfPaidFor(purchases);
            RepairLoadedValues();
            return true;
        }
    }
    return false;
}

// Reads or writes depending on the file, so both directions share one order of fields. A field
// added for a new form needs a test like those below, or the older files would be read out of
// step.
void PlayerProfile::TransferFields(SaveFile& file, ProfileForm form) {
    file.Fields(playerNumber_, playCount_, levelPlayedCount_);
    file.Fields(options_.soundVolume, options_.musicVolume, options_.colorBlind, options_.alarm, level_);
    file.Fields(statistics_.shots, statistics_.goodShots, statistics_.timePlayed, statistics_.longestChain,
                statistics_.highestCombo, statistics_.totalPops, world_);
    if (form >= ProfileForm::Purchases) file.Fields(coins_);
    file.Fields(powerups.bumpers, powerups.steelBalls, powerups.grenades, powerups.bumperOrbs, powerups.steelBallOrbs,
                powerups.grenadeOrbs);
    file.Fields(options_.dontShowScores, purchases.adsEnabled, bigNewsVersion_, options_.maySendBetaData);
    if (form >= ProfileForm::Purchases) {
        std::array<int, kReservedFields> reserved{};
        file.Fields(purchases.salePackBought, purchases.coinsBought, videos.rewarded, videos.nextTimeMs,
                    videos.watchedToday, reserved);
    }
    if (form >= ProfileForm::ExtraData) file.CountedEntries(extraData_);
    if (form >= ProfileForm::CountedTutorials) {
        file.CountedEntries(tutorials_);
    } else {
        // Tutorials beyond the first 45 are not in this form and keep the state they had.
        file.Entries(tutorials_, kOriginalTutorialCount);
    }
    TransferRecords(file);
}

void PlayerProfile::TransferRecords(SaveFile& file) {
    const int worlds = std::min(file.Count(kWorldCount), kWorldCount);  // Nothing follows that surplus could shift.
    for (int world = 0; world < worlds; ++world) {
        const int count = file.Count(RecordCount(world));
        file.Entries(records_[world], count, [&](PlayerLevelInfo& record) { TransferRecord(file, record); });
        // Lets RecordCount() answer before the catalogue is read. The limit matters because spans
        // over the records are cut to this length.
        if (file.Reading()) loadedRecordCounts_[world] = std::min(count, kMaxLevelsPerWorld);
    }
}

// These values become indexes, and the file has no checksum.
void PlayerProfile::RepairLoadedValues() {
    // The world is repaired first, because the lines below use it to look up its levels.
    if (!IsWorld(world_)) world_ = kFirstWorld;
    level_ = std::clamp(level_, 0, kMaxLevelsPerWorld - 1);
    // Without the catalogue the count is 0 and SetLevel() would send the player back to level 0,
    // so in that case only the bounds of the array are applied.
    if (LevelCount(world_) > 0) SetLevel(level_);
    if (GetRewardDay() < 0 || GetRewardDay() >= kRewardCycleDays) SetExtraData(ExtraSlot::RewardDay, 0);

    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        DailyMission mission = MissionAt(slot);
        // An id that is no known mission becomes None, and the slot is written back either way.
        if (!IsMission(mission.id)) mission.id = MissionId::None;
        StoreMission(slot, mission);
    }
    for (auto& world : records_) {
        for (PlayerLevelInfo& record : world) record.stars = std::clamp(record.stars, 0, kMaxStars);
    }
    options_.soundVolume = RepairedVolume(options_.soundVolume, PlayerOptions{}.soundVolume);
    options_.musicVolume = RepairedVolume(options_.musicVolume, PlayerOptions{}.musicVolume);
}

void PlayerProfile::MarkNewInstall() {
    installation_.markedNew = true;
    SetInstallVersion(Installation::kVersionOnFirstRun);
    // Works only after LoadLog(), since SaveLog() does nothing until the log is loaded. It puts
    // the new-install mark on disk.
    SaveLog();
    UDSetInteger(kIdConvertedKey, 1);  // A new player has no scores under an old id.
}

// Changes the copy in memory and the stored setting together, so that the next Load() sees the
// same version.
void PlayerProfile::SetInstallVersion(int version) {
    installation_.version = version;
    UDSetInteger(kInstallVersionKey, version);
}

void PlayerProfile::LoadInstallDate() { installation_.time = ReadOrMakeStamp(kInstallDateFile); }
void PlayerProfile::LoadLastRewardedAdDate() {
    installation_.lastRewardedAdTime = ReadOrMakeStamp(kRewardedAdDateFile);
}
void PlayerProfile::ResetLastRewardedAdDate() { installation_.lastRewardedAdTime = StampWithNow(kRewardedAdDateFile); }
int PlayerProfile::DaysSinceInstall() const { return WholeDaysSince(installation_.time); }
int PlayerProfile::DaysSinceLastRewardedAd() const { return WholeDaysSince(installation_.lastRewardedAdTime); }
