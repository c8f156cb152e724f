#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/bridges/iap_manager.h"
#include "game/profile/extra_slots.h"
#include "game/profile/missions.h"
#include "game/profile/profile_state.h"
#include "game/profile/tutorial_flags.h"

template <typename T>
class LinkedList;
enum class ProfileForm;
class SaveFile;
struct Product;

// Everything that is remembered about the player. Few operations save by themselves: whoever changes something that
// must survive calls Save or SaveAchievements. Each group of operations lives in the file named above it.
class PlayerProfile {
public:
    using LevelResult = ::LevelResult;

    static constexpr int kStartSpeedLevel = -5;

    // ---- player_profile.cpp: resets, coins, power-ups, statistics, options, flags ----

    PlayerProfile();
    void Clear();          // Progress only: coins, options, purchases and achievements stay.
    void ZapEverything();  // The options screen's reset. Saves.

    int TokenCount() const { return coins_; }
    void IncTokens(int count);  // A negative count adds one coin.
    bool DecTokens(int count);  // False, and nothing is spent, when the coins do not suffice.

    int BumperCount() const { return powerups.bumpers; }
    void IncBumpers(int count);
    void IncSteelBalls(int count);
    void IncGrenades(int count);
    bool DecBumpers();
    bool DecSteelBalls();
    bool DecGrenades();

    int Shots() const { return statistics_.shots; }
    int GoodShots() const { return statistics_.goodShots; }
    int TimePlayed() const { return statistics_.timePlayed; }
    int LongestChain() const { return statistics_.longestChain; }
    int HighestCombo() const { return statistics_.highestCombo; }
    int TotalPops() const { return statistics_.totalPops; }
    int HitRate() const;  // Percent.
    int PlayCount() const { return playCount_; }
    int LevelPlayedCount() const { return levelPlayedCount_; }
    void IncShots();
    void IncGoodShots();
    void IncTimePlayed();
    void IncTotalPops(int count);
    void SetLongestChain(int marbles);  // These two keep the maximum.
    void SetHighestCombo(int points);
    void IncPlayCount();
    void ResetPlayCount() { playCount_ = 0; }
    void IncLevelPlayedCount();

    float GetSoundVolume() const { return options_.soundVolume; }
    float GetMusicVolume() const { return options_.musicVolume; }
    bool ColorBlind() const { return options_.colorBlind; }
    bool Alarm() const { return options_.alarm; }
    bool DontShowScores() const { return options_.dontShowScores; }
    bool MaySendBetaData() const { return options_.maySendBetaData; }
    int GetBigNewsVersion() const { return bigNewsVersion_; }
    void SetSoundVolume(float volume) { options_.soundVolume = volume; }
    void SetMusicVolume(float volume) { options_.musicVolume = volume; }
    void SetColorBlind(bool on) { options_.colorBlind = on; }
    void SetAlarm(bool on) { options_.alarm = on; }
    void SetDontShowScores(bool on) { options_.dontShowScores = on; }
    void SetMaySendBetaData(bool on) { options_.maySendBetaData = on; }
    void SetBigNewsVersion(int version) { bigNewsVersion_ = version; }
    std::string FormatNumber(int number) const;  // With the country's thousands separator.

    void DisableAds() { purchases.adsEnabled = false; }
    std::int64_t NextVideoTime() const { return videos.nextTimeMs; }
    void SetNextVideoTime(std::int64_t timeMs) { videos.nextTimeMs = timeMs; }
    bool TimeToLoadRewardedAd() const { return true; }  // One is kept ready even during the cool-down.

    bool TutorialCompleted(TutorialFlag flag) const;  // True for a flag out of range.
    void CompleteTutorial(TutorialFlag flag);
    void ResetTutorial(TutorialFlag flag);

    int ExtraData(ExtraSlot slot) const;
    void SetExtraData(ExtraSlot slot, int value);
    void IncExtraData(ExtraSlot slot, int delta = 1);

    // ---- storage/profile_file.cpp ----

    bool Load();  // False on a first run.
    bool Save();  // False, with the old file left whole, when it cannot be written or Load has not run.
    bool HasLoaded() const { return hasLoaded_; }
    void LoadInstallDate();
    void LoadLastRewardedAdDate();
    void ResetLastRewardedAdDate();
    int DaysSinceInstall() const;
    int DaysSinceLastRewardedAd() const;
    int InstallVersion() const { return installation_.version; }

    // ---- level_catalogue.cpp ----

    void LoadLevels();                               // Ends the program when a world's level text is missing.
    const LevelInfo* GetLevelInfo(int level) const;  // Of the current world; null beyond its last level.
    int WorldSeed(int world) const;
    LevelMode LevelType(int level) const;
    LevelMode LevelType(int world, int level) const;
    bool HardLevel(int level) const;
    int LevelCount(int world) const;
    int TotalLevelCount() const;

    // ---- progress.cpp: a level without a world is one of the current world ----

    int LevelPack() const { return world_; }
    int Level() const { return level_; }
    void SetLevelPack(int world);  // Also moves to its last level with stars.
    void SetLevel(int level);
    bool IncLevel();

    bool SetStars(int stars, int level);  // True when the level now has more than before.
    bool SetLevelScore(int score, int level);
    int Stars(int level) const;
    int Stars(int world, int level) const;
    bool HasStars(LevelNumber level) const { return Stars(level.world, level.number - 1) > 0; }
    int LevelScore(int level) const;
    bool Locked(int level) const;
    bool LevelReached(int world, int level) const;  // The level before this index has stars.
    bool PowerupStoreIsOpen() const;
    bool WorldUnlocked(int world) const;  // Its unlock has been shown; worlds 0 and 1 need none.
    int HighestUnlockedWorld() const;
    void MaxWorldAndLevelReached(int& world, int& level) const;

    int CompletedLevels(int world) const;  // In a row from the first.
    bool LevelPackCompleted(int world) const;
    bool FinishedLevelPack(int world) const { return LevelPackCompleted(world); }
    int LevelPacksCompleted() const;
    bool FinishedAllLevels() const;
    int MaxLevelWithScore(int world) const;  // -1 when no level has stars.
    int LevelPackStars(int world) const;
    int LevelPackMaxStars(int world) const { return kMaxStars * LevelCount(world); }
    int GoldStarsTotal() const;
    int MaxGoldStars() const { return kMaxStars * TotalLevelCount(); }
    int TotalCompletedLevels() const;
    int TotalScore() const;
    int TodaysScore() const { return 0; }
    int levelPackScore(int world) const;
    int levelPackProgress(int world) const;           // Percent of its stars.
    float percentOfLevelsCompleted(int world) const;  // 0 to 1.

    bool CanUnlockALevel() const;
    void UnlockALevel();
    void UnlockAllLevels();
    void FixUnlocks();
    void ClearCurrentSession();

    // ---- difficulty.cpp: normal play and tournaments each have a speed level, -10 to 10 ----

    int SpeedLevel(bool tournament) const;
    float Speed(bool tournament) const;
    float SmallKeyWobbleDelay(bool tournament) const;
    float OrbWobbleDelay(bool tournament) const;
    float BalanceOffset(bool tournament) const;
    void SetSpeedLevel(bool tournament, int level);
    void InitSpeed();
    void LevelCompleted(bool tournament, int stars, bool = false);
    void LevelFailed(bool tournament);
    void EaseDifficultyOnNewDay();  // For every return to the foreground.

    // ---- achievement_progress.cpp; progress_reports.h has the calls that also show the banner ----

    int Counter(AchievementCounter counter) const;
    void SetCounter(AchievementCounter counter, int value);
    void IncCounter(AchievementCounter counter, int delta = 1);
    int SecondsPlayed() const { return Counter(AchievementCounter::SecondsPlayed); }
    bool LikedUs() const { return achievements_.likedUs; }
    void SetLikedUs() { achievements_.likedUs = true; }

    bool AchievementReached(AchievementId id, int value, bool toCloud);  // True only when this call completes it.
    bool AchievementReachedPeek(AchievementId id, int value) const;
    float AchievementPercent(AchievementId id, bool onlyAvailable) const;  // 0 to 1.
    bool AchievementAvailable(AchievementId id) const;
    bool AchievementCompleted(AchievementId id) const;
    bool AchievementClaimed(AchievementId id) const;
    int AchievementReward(AchievementId id) const;
    bool ClaimAchievement(AchievementId id);  // The caller pays the reward.
    int UnclaimedAchievements() const;

    int AchievementTicketCount() const;
    bool UnlockNextAchievementLevel();
    int AchievementLevel(int slot) const;        // -1 for an empty slot.
    int AchievementLevelIndex(int level) const;  // The slot that holds the level, or -1.
    int AchievementLevelsUnlocked() const;
    bool AchievementIndexIsAssignedToLevel(int level) const;
    int AchievementLevelStars() const { return LevelPackStars(kAchievementWorld); }
    void SetDidPlayAchievementLevel(int level, bool played);
    bool UnplayedAchievementLevel(int level) const;

    bool CouldSetAchievement(std::string_view serviceId, bool = false);
    void SynchAchievement(std::string_view serviceId, int steps, int state) const;
    void RevealWorldAchievements(int world) const;  // 0 reveals those of every unlocked world.

    void LoadAchievements();
    bool SaveAchievements(bool = false);
    void ClearAchievements() { achievements_ = {}; }

    // ---- storage/cloud_synch.cpp ----

    std::string SaveAchievementsToCloud() const;  // Only composes the text: the service stores none.
    void LoadAchievementsFromCloud();
    void InterpretAchievementDataFromCloud(std::string_view text);
    int HighestLevelCode() const;
    void SaveHighestLevelToCloud() const;
    std::string GetWorldScoresString(int world) const;
    void DumpAllScoresToCloud();
    void LoadScoresFromCloud() {}  // The service keeps no single scores.
    void SaveScoreToCloud(int /*level*/, int /*score*/) {}
    std::int64_t GetLastSynchTime() const { return lastSynchTime_; }
    void SetLastSynchTime(std::int64_t seconds) { lastSynchTime_ = seconds; }
    std::int64_t GetTimeSinceLastSynch() const;
    int LevelsCompletedWithoutSynch() const;
    void ResetLevelsCompletedWithoutSynch();
    void SynchTutorials();

    // ---- missions/daily_missions.cpp: "ByIndex" takes one of the three slots ----

    bool HasDailyMissions() const;
    bool HasActiveDailyMission(MissionId id) const;
    void DailyMissionIncCount(MissionId id, int count);
    void DailyMissionSetMaxCount(MissionId id, int value);
    bool DailyMissionCompleted(MissionId id) const;  // Its count has reached the target.
    void FinishDailyMission(MissionId id);           // Saves.
    int DailyMissionGetExtraValue(MissionId id) const;
    bool DailyMissionHasUniqueLevel(MissionId id, int key) const;
    void DailyMissionAddUniqueLevel(MissionId id, int key);
    std::string DailyMissionName(MissionId id) const;
    std::string DailyMissionDscr(MissionId id) const;
    std::string DailyMissionCode(MissionId id) const;
    int DailyMissionGetImageCel(MissionId id) const;

    MissionId DailyMissionByIndex(int slot) const;
    int DailyMissionGetCountByIndex(int slot) const;
    int DailyMissionGetRewardByIndex(int slot) const;  // 0 once claimed.
    bool DailyMissionCompletedByIndex(int slot) const;
    float DailyMissionPercentCompletedByIndex(int slot) const;  // 0 to 1.
    void FinishDailyMissionByIndex(int slot);
    void DailyMissionClaimRewardByIndex(int slot);
    std::string DailyMissionNameByIndex(int slot) const;
    std::string DailyMissionDscrByIndex(int slot) const;
    std::string DailyMissionCodeByIndex(int slot) const;
    int DailyMissionGetImageCelByIndex(int slot) const;

    void CreateDailyMissionStrings();
    void DailyMissionTimeLeft(int* hours, int* minutes, int* seconds) const;
    static std::string TreasureChestFile(int world, int level);  // The chests opened during a treasure hunt.
    void DailyMissionZapTreasureChests() const;

    // ---- missions/mission_draw.cpp ----

    bool CheckForNewDailyMission();                            // True when a new day's missions were drawn. Saves.
    bool DailyMissionPossible(MissionId id, int world) const;  // -1: the highest unlocked world.
    void DailyMissionAddMissionToPossible(LinkedList<MissionId>& pool, MissionId id, int weight) const;
    static void DailyMissionRemoveMissionFromPossible(LinkedList<MissionId>& pool, MissionId id);

    // ---- offers/purchase_delivery.cpp ----

    // The content provider for billing; it delivers to gPlayerProfile.
    static int ProvideContent(const char* productId, IAPManager::PurchaseDetails* details);
    bool HasBoughtSomething() const { return purchases.salePackBought || purchases.coinsBought > 0; }
    bool UseLargeStarterPack() const { return false; }

    // ---- offers/sale_offers.cpp ----

    void SuperSaleLoadData();
    void SuperSaleSaveData();
    int SuperSaleUniquePlayDaysLeft() const { return superSale_.playDaysLeft; }
    void SuperSaleSetUniquePlayDaysLeft(int days);
    void SuperSaleUpdateUniquePlayDays(int today);
    int SuperSaleLevelFailsLeft() const { return superSale_.levelFailsLeft; }
    void SuperSaleSetLevelFailsLeft(int fails) { superSale_.levelFailsLeft = fails; }
    void SuperSaleIncLevelFails();
    bool SuperSaleTimeForDialog() const;
    int SuperSaleTimeLeftUntilDialog() const;  // Seconds of play.
    void SuperSaleWillShowDialog();
    std::int64_t SuperSaleOfferTimeLeft() const;  // Milliseconds.
    void SuperSaleBoughtSomething(bool saleBought);

    void ReviveSuperSaleInit();
    int ReviveSuperSalePlayDaysLeft() const { return ExtraData(ExtraSlot::ReviveSalePlayDaysLeft); }
    void ReviveSuperSaleSetPlayDaysLeft(int days);
    void ReviveSuperSaleUpdatePlayDays(int today);
    int ReviveSuperSaleRevivesLeft() const { return ExtraData(ExtraSlot::ReviveSaleRevivesLeft); }
    void ReviveSuperSaleSetRevivesLeft(int revives) { SetExtraData(ExtraSlot::ReviveSaleRevivesLeft, revives); }
    void ReviveSuperSaleIncRevives();
    int ReviveSuperSaleOffersToday() const { return ExtraData(ExtraSlot::ReviveSaleOffersToday); }
    void ReviveSuperSaleIncOffersToday() { IncExtraData(ExtraSlot::ReviveSaleOffersToday); }
    bool ReviveSuperSaleTimeForOffer() const;
    void ReviveSuperSaleDidShowOffer();
    void ReviveSuperSaleDecTimeLeft(int minutes);
    void ReviveSuperSaleBoughtSomething();
    void ReviveSuperSaleDebugOutput() const {}

    int GetLastDailyRewardDate() const { return ExtraData(ExtraSlot::LastDailyRewardDay); }
    void SetLastDailyRewardDate(int date) { SetExtraData(ExtraSlot::LastDailyRewardDay, date); }
    int GetRewardDay() const { return ExtraData(ExtraSlot::RewardDay); }
    bool IncRewardDay();
    void ResetRewardDay();
    void UpdateDaysWithoutPowerupPurchase();
    void ResetDaysWithoutPowerupPurchase();
    bool ShouldShowLevelFailedPowerupReminder() const;

    // ---- storage/play_log.cpp ----

    void LoadLog();
    void SaveLog();
    void ClearLog() { log_ = {}; }
    const PlayLog& Log() const { return log_; }
    void LogSession() { CountInLog(log_.sessions); }
    void LogLevelStart() { CountInLog(log_.starts); }
    void LogLevelReplay() { CountInLog(log_.rep); }
    void LogBumperUsed() { CountInLog(log_.ubump); }
    void LogSteelBallUsed() { CountInLog(log_.usteel); }
    void LogGrenadeUsed() { CountInLog(log_.ugren); }
    void LogBumperPurchased();
    void LogSteelBallPurchased();
    void LogGrenadePurchased();
    void AddLevelResult(LevelResult result, bool save);
    int LevelFails() const;  // Of the current level.
    int LastLoggedWorld() const;
    int LastLoggedLevel() const;
    void SendGameStartLog(bool force);
    // No server takes these figures.
    void SendPowerupPurchaseLog(PurchaseSource, int /*bumpers*/, int /*steelBalls*/, int /*grenades*/,
                                int /*revives*/) const {}

    Powerups powerups;
    Purchases purchases;
    RewardedVideos videos;
    MapFocus focus;
    char thousandsSeparator = 0;  // 0 for none.
    int levelResets = 0;          // Counts every level's reset round from 0 to 5. Not saved.

private:
    bool ReadNewestForm();
    void TransferFields(SaveFile& file, ProfileForm form);
    void TransferRecords(SaveFile& file);
    void RepairLoadedValues();
    void MarkNewInstall();
    void SetInstallVersion(int version);

    int ResolveWorld(int world) const { return world < 0 ? world_ : world; }
    int ResolveLevel(int level) const { return level < 0 ? level_ : level; }
    bool LevelExists(int world, int level) const { return IsWorld(world) && level >= 0 && level < LevelCount(world); }
    int RecordCount(int world) const;
    std::span<const PlayerLevelInfo> Records(int world) const;

    int AchievementProgress(AchievementId id, int value) const;
    void CompleteAchievement(AchievementId id, bool toCloud);
    void ClaimOldAchievements();
    void MergeCloudValue(int index, int value);
    void GrantAchievementFromCloud(AchievementId id);

    int SlotHolding(MissionId id) const;
    DailyMission MissionAt(int slot) const;
    void StoreMission(int slot, const DailyMission& mission);
    void ReportYesterdaysMissions() const;
    void ReportNewMissions() const;
    bool DrawMissions();
    void EmptyMissionSlots();

    void Deliver(const Product& product);
    void ReportPurchase(const Product& product) const;
    int NextOfferTime(int showings) const;
    void CountDown(ExtraSlot slot);
    void RestartReviveSale(int playDays);
    void TransferLogHeader(SaveFile& file);
    void ReadLogEntries(SaveFile& file);
    void CountInLog(int& counter);

    int playerNumber_ = 0;
    int world_ = kFirstWorld;
    int level_ = 0;
    int coins_ = 0;
    int playCount_ = 0;
    int levelPlayedCount_ = 0;
    int bigNewsVersion_ = 0;
    PlayerOptions options_;
    PlayerStatistics statistics_;
    std::array<int, kExtraSlotCount> extraData_{};
    std::array<bool, kTutorialFlagCount> tutorials_{};
    PerLevel<PlayerLevelInfo> records_{};
    LevelCatalogue catalogue_;
    AchievementState achievements_;
    SuperSaleSchedule superSale_;
    PlayLog log_;
    Installation installation_;
    std::array<int, kWorldCount> loadedRecordCounts_{};  // Stand in for the level counts until the catalogue is in.
    int speedLevel_ = kStartSpeedLevel;
    float speedFactor_ = 1;
    std::int64_t lastSynchTime_ = 0;
    std::string bigShotDescription_;

    // What was never read must not overwrite the player's file.
    bool hasLoaded_ = false;
    bool logLoaded_ = false;
};

extern PlayerProfile gPlayerProfile;

// Receives the cloud's copy of the achievement progress.
void AWS_GotUserData(bool ok, const std::string& text);
