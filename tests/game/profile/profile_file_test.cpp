/*
 * Tests the main profile file in its forms 100 to 105, and the smaller files beside it, against
 * good, old, cut, garbled and unwritable data. SampleProfile builds a known file for a form,
 * ExpectFieldsOfEveryForm checks what the forms have in common, and PlayALittle exercises whatever
 * was loaded to catch bad indexes. The usual path is WriteData, then Restart, then queries.
 * Several tests patch or cut the sample at fixed byte offsets, so a change to its layout means
 * working those numbers out again.
 */
#include <sys/resource.h>

#include <csignal>
#include <random>

#include "framework/files/file.h"
#include "framework/files/settings_store.h"
#include "framework/scene/board.h"
#include "game/profile/progress_reports.h"
#include "tests/game/profile/profile_fixture.h"

namespace {

constexpr const char* kProfile = "ztplayer105.bin";
// The bit patterns of 0.5 and 0.25, which come back as the sound and music volumes.
constexpr int kHalf = 0x3f000000;  // As floats.
constexpr int kQuarter = 0x3e800000;

// A profile in which every field has a value of its own. Form 100 is the first, whose file has no number.
std::string SampleProfile(int form) {
    FileBytes file;
    // The current level is at offset 22 and the current world at 50, where several tests patch
    // them.
    file.Int({4711, 11, 12, kHalf, kQuarter}).Byte({1, 0}).Int({1, 21, 22, 23, 24, 25, 26, 2});
    // The coins end at offset 58, so a file of form 105 cut before that has none.
    if (form == 105) file.Int({777});
    file.Int({31, 32, 33, 34, 35, 36}).Byte({1, 1}).Int({41}).Byte({0});
    if (form == 105) file.Byte({1}).Int({1000, 52}).Long(0x123456789a).Int({7}).Zeros(40);
    // A count and its values: 1 + 13 + 1 + 64 + 1 make 80, starting at offset 154. The 62 is the
    // last of them, slot 79.
    if (form >= 104) file.Int({80, 61}).Zeros(13 * 4).Int({5000}).Zeros(64 * 4).Int({62});
    // The number of tutorial flags. Form 100 has no such count and always holds 45, and the newer
    // forms add 32 to make 77.
    if (form >= 103) file.Int({77});
    file.Byte({0, 1}).Zeros(42).Byte({1});
    if (form >= 103) file.Zeros(31).Byte({1});
    // Six worlds follow, each with its number of levels and then 20 bytes a level. World 0 has
    // none, and the stars of the first level of world 1 are at offset 579.
    file.Int({6, 0, 1}).Byte({0, 0, 0, 0}).Int({900, 0, 2, 0});
    // The second level of world 2 is the current one. Its fails are stored as -4 and read as 4.
    file.Int({2}).Byte({0, 0, 0, 0}).Int({1200, 0, 3, 0}).Byte({0, 1, 0, 0}).Int({3400, -4, 1, 20240101});
    return file.Int({0, 0, 0}).bytes;
}

std::string WithInt(std::string file, std::size_t offset, int value) {
    // Overwrites four bytes in place, so what follows keeps its offset as long as four bytes are
    // there.
    return file.replace(offset, 4, FileBytes().Int({value}).bytes);
}

class ProfileFileTest : public ProfileTest {
protected:
    void ExpectFieldsOfEveryForm() {
        // Asks for the fields found in each form, which leaves out coins, purchases, videos and
        // extra data. It relies on world 2, level index 1 being current.
        EXPECT_EQ((std::array{profile.PlayCount(), profile.LevelPlayedCount(), profile.LevelPack(), profile.Level()}),
                  (std::array{11, 12, 2, 1}));
        EXPECT_EQ((std::array{profile.Shots(), profile.GoodShots(), profile.TimePlayed(), profile.LongestChain(),
                              profile.HighestCombo(), profile.TotalPops(), profile.GetBigNewsVersion()}),
                  (std::array{21, 22, 23, 24, 25, 26, 41}));
        const Powerups& stock = profile.powerups;
        EXPECT_EQ((std::array{stock.bumpers, stock.steelBalls, stock.grenades, stock.bumperOrbs, stock.steelBallOrbs,
                              stock.grenadeOrbs}),
                  (std::array{31, 32, 33, 34, 35, 36}));
        EXPECT_TRUE(profile.ColorBlind() && !profile.Alarm() && profile.DontShowScores() && !profile.MaySendBetaData());
        EXPECT_EQ(Board::GetSoundVolume(), 0.5f);
        EXPECT_EQ(Board::GetMusicVolume(), 0.25f);
        EXPECT_TRUE(profile.TutorialCompleted(TUT_SHOOT) && profile.TutorialCompleted(TUT_MINIBOSS_SPIKEY));
        EXPECT_FALSE(profile.TutorialCompleted(TUT_KEY));
        EXPECT_EQ(profile.Stars(1, 0), 2);
        EXPECT_EQ(profile.LevelScore(kCurrentLevel), 3400);
        EXPECT_EQ(profile.LevelFails(), 4);
    }

    // Whatever was loaded, this must stay inside its arrays and its integers.
    void PlayALittle() {
        for (int slot = 0; slot < kDailyMissionCount; ++slot) {
            profile.DailyMissionDscrByIndex(slot);
            profile.DailyMissionCodeByIndex(slot);
            profile.DailyMissionGetImageCelByIndex(slot);
            CountMission(profile.DailyMissionByIndex(slot));
        }
        // The current level must exist in the catalogue, whatever world and level the file named.
        ASSERT_NE(profile.GetLevelInfo(kCurrentLevel), nullptr);
        ASSERT_LE(profile.GoldStarsTotal(), profile.MaxGoldStars());
        ASSERT_THAT(profile.GetRewardDay(), testing::AllOf(testing::Ge(0), testing::Lt(kRewardCycleDays)));
        // Ends when the tickets are used up, so a damaged count of claims must not keep it going.
        // The slots are checked afterwards to cover the levels it has opened.
        while (profile.UnlockNextAchievementLevel()) {
        }
        for (int slot = 0; slot < kAchievementCount; ++slot) {
            ASSERT_THAT(profile.AchievementLevel(slot),
                        testing::AllOf(testing::Ge(-1), testing::Lt(kAchievementCount)));
        }
        CountSecondPlayed();
        profile.CheckForNewDailyMission();
        profile.AddLevelResult({profile.LevelPack(), 1, LevelMode::Key, LevelEndReason::CrossedLine}, false);
        profile.TotalScore();
        profile.HitRate();
        profile.DaysSinceInstall();
        profile.SuperSaleTimeLeftUntilDialog();
    }
};

TEST_F(ProfileFileTest, ReadsEveryFieldOfTheNewestForm) {
    WriteData(kProfile, SampleProfile(105));
    // Not a readable profile at all, so any use of it would spoil the fields checked below.
    WriteData("ztplayer104.bin", "an older file is ignored");
    Restart();
    ExpectFieldsOfEveryForm();
    EXPECT_EQ(profile.TokenCount(), 777);
    EXPECT_TRUE(profile.purchases.salePackBought && profile.purchases.adsEnabled);
    EXPECT_EQ(profile.purchases.coinsBought, 1000);
    EXPECT_EQ(profile.videos.rewarded, 52);
    EXPECT_EQ(profile.NextVideoTime(), 0x123456789a);
    EXPECT_EQ(profile.videos.watchedToday, 7);
    EXPECT_EQ(profile.ExtraData(ExtraSlot{79}), 62);
}

TEST_F(ProfileFileTest, ReadsTheOlderForms) {
    for (const auto& [name, form] :
         {std::pair{"ztplayer.bin", 100}, {"ztplayer103.bin", 103}, {"ztplayer104.bin", 104}}) {
        SCOPED_TRACE(name);
        WriteData(name, SampleProfile(form));
        Restart();
        ExpectFieldsOfEveryForm();
        // Coins came with form 105, so the older forms start at zero.
        EXPECT_EQ(profile.TokenCount(), 0);
        EXPECT_EQ(profile.ExtraData(ExtraSlot{79}), form == 104 ? 62 : 0);
        // This flag is among the 32 that form 103 added.
        EXPECT_EQ(profile.TutorialCompleted(TUT_TOURNAMENT_REPLAY), form >= 103);
    }
}

TEST_F(ProfileFileTest, ASaveBeforeTheCatalogueWritesBackTheSameBytes) {
    WriteData(kProfile, SampleProfile(105));
    EXPECT_FALSE(profile.Save()) << "nothing has been loaded yet";
    // Load is called without LoadLevels, which would grow the worlds to their full size and change
    // the bytes written.
    ASSERT_TRUE(profile.Load());
    // With the file gone, the bytes compared below can come from nothing but the new save.
    s3eFileDelete(Board::GetDataFolder() + kProfile);
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(ReadData(kProfile), SampleProfile(105));

    // Level indexes start at 0. Both saved levels of world 2 have stars, so index 2 is the next
    // one reached and 3 is not.
    EXPECT_TRUE(profile.LevelReached(2, 2));
    EXPECT_FALSE(profile.LevelReached(2, 3));
    profile.SetLevelPack(2);
    EXPECT_EQ(profile.Level(), 1);

    profile.LoadLevels();
    profile.Save();
    // 559 bytes reach up to and including the number of worlds. Then come six level counts and 33
    // + 20 + 39 + 45 + 51 + 57 = 245 levels of 20 bytes.
    EXPECT_EQ(ReadData(kProfile).size(), 559u + 6 * 4 + 245 * 20);
}

TEST_F(ProfileFileTest, AFirstRunMarksTheInstallAndStartsTheClocks) {
    const std::string stamp = FileBytes().Long(Board::GetGlobalTimeMS() / 1000).bytes;
    Board::SetCountryCode("fr");
    EXPECT_FALSE(profile.Load());
    EXPECT_EQ(UDGetInteger("iver"), 151);
    EXPECT_EQ(UDGetInteger("idfix"), 1);
    EXPECT_EQ(UDGetInteger("sadj"), -5);
    EXPECT_EQ(ReadData("idate.bin"), stamp);
    EXPECT_EQ(ReadData("lradate.bin"), stamp);
    EXPECT_EQ(ReadData("ztlog.bin"), FileBytes().Byte({1}).Int({0, 0, 1}).Zeros(52).bytes);
    EXPECT_EQ(profile.ExtraData(ExtraSlot::ReviveSaleNextTime), 3600);
    // The octal escape ends after three digits, so this is 25, one separator character and 000.
    EXPECT_EQ(profile.FormatNumber(25000), "25\037000");

    // 71 hours are one short of three days, and only whole days count, which gives 2. The reset
    // after the clock has moved makes the other count 0.
    driver.AdvanceClock(std::chrono::hours(71));
    profile.ResetLastRewardedAdDate();
    Restart();
    EXPECT_EQ(profile.DaysSinceInstall(), 2);
    EXPECT_EQ(profile.DaysSinceLastRewardedAd(), 0);
}

TEST_F(ProfileFileTest, SurplusEntriesAreDroppedAndLaterBlocksStayAligned) {
    std::string file = SampleProfile(105);
    // Works from the back of the file to the front, so that no insertion moves an offset still to
    // be used. Three flags are added behind the 77, then the count at 474 becomes 80, then two
    // extra values go in before it, and last the count at 150 becomes 82.
    file.insert(555, "\1\1\1");
    file = WithInt(file, 474, 80).insert(474, 8, '\x7f');
    WriteData(kProfile, WithInt(file, 150, 82));
    Restart();
    ExpectFieldsOfEveryForm();
}

TEST_F(ProfileFileTest, ValuesThatWouldBeBadIndexesAreRepaired) {
    std::string file = SampleProfile(105);
    // Offset 22 is the level, 50 the world and 579 the stars of the first level of world 1. The
    // other two are the extra values 52 and 30.
    for (const auto& [offset, value] : {std::pair{22, 500}, {50, 6}, {154 + 4 * 52, 7}, {154 + 4 * 30, 50}, {579, 9}}) {
        file = WithInt(file, offset, value);
    }
    WriteData(kProfile, file);
    Restart();
    // World 6 is past the last one and falls back to 1. Level 500 is then limited to that world's
    // 20 levels, giving index 19, and nine stars become three.
    EXPECT_EQ(profile.LevelPack(), 1);
    EXPECT_EQ(profile.Level(), 19);
    EXPECT_EQ(profile.GetRewardDay(), 0);
    EXPECT_EQ(profile.DailyMissionByIndex(1), MissionId::None);
    EXPECT_EQ(profile.Stars(1, 0), 3);
}

TEST_F(ProfileFileTest, FilesCutAtAnyLengthKeepWhatWasRead) {
    const std::string whole = SampleProfile(105);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        WriteData(kProfile, whole.substr(0, length));
        Restart();
        // Each field appears once its last byte is there: the coins at 58, the alarm at 22, the
        // stars at 583. The alarm is on by default and the file turns it off, hence the reversed
        // comparison.
        ASSERT_EQ(profile.TokenCount(), length >= 58 ? 777 : 0) << length;
        ASSERT_EQ(profile.Alarm(), length < 22) << length;
        ASSERT_EQ(profile.Stars(1, 0), length >= 583 ? 2 : 0) << length;
        ASSERT_NO_FATAL_FAILURE(PlayALittle()) << length;
    }
}

TEST_F(ProfileFileTest, GarbledFilesLeaveAPlayableProfile) {
    Restart();
    // Plays enough to give the files real content before they are copied. An empty one would make
    // the remainder by its size below a division by zero.
    WinUpTo({3, 30});
    profile.CheckForNewDailyMission();
    profile.AddLevelResult({}, true);
    profile.SaveAchievements();
    std::vector<std::pair<const char*, std::string>> files;
    for (const char* name : {kProfile, "ach3.dat", "ssd.bin", "ztlog.bin", "idate.bin"}) {
        files.emplace_back(name, ReadData(name));
    }

    std::mt19937 random(1);
    for (unsigned round = 0; round < 200; ++round) {
        // The bytes are copied for each round, so damage does not build up from one round to the
        // next.
        for (auto [name, bytes] : files) {
            for (char& byte : bytes) {
                // The first round of every 40 replaces each byte, and the last about one in 40,
                // which covers both noise and nearly intact files. The fixed seed makes a failing
                // round repeatable.
                if (random() % (1 + round % 40) == 0) byte = static_cast<char>(random());
            }
            WriteData(name, round % 3 == 0 ? bytes.substr(0, random() % bytes.size()) : bytes);
        }
        Restart();
        ASSERT_NO_FATAL_FAILURE(PlayALittle()) << round;
    }
}

TEST_F(ProfileFileTest, TheOtherFilesAndTheOlderFormsMayBeCutAnywhereOrGarbled) {
    const auto achievements = [](bool withClaims) {
        FileBytes file;
        file.Int({3}).Byte({1, 1, 1});
        // The newer form has claims and level numbers between the completed and the played flags.
        if (withClaims) file.Byte({1, 1, 0}).Int({2, -1, -1});
        return file.Byte({0, 0, 1}).Zeros(22 * 4).Byte({1, 1}).bytes;
    };
    // Oldest first, as a newer file hides an older one.
    const std::pair<const char*, std::string> files[] = {
        {"ztplayer.bin", SampleProfile(100)},
        {"ztplayer103.bin", SampleProfile(103)},
        {"ztplayer104.bin", SampleProfile(104)},
        {"ach2.dat", achievements(/*withClaims=*/false)},
        {"ach3.dat", achievements(/*withClaims=*/true)},
        {"ssd.bin", FileBytes().Int({3, kToday, 1, 3600, 5}).Long(1).bytes},
        {"ztlog.bin", FileBytes().Byte({1}).Int({kToday, 2, 3}).Zeros(12 * 4).Int({2}).Zeros(2 * 16).bytes},
        {"idate.bin", FileBytes().Long(1'700'000'000).bytes},
        {"lradate.bin", FileBytes().Long(1'700'000'000).bytes},
    };
    std::mt19937 random(2);
    for (const auto& [name, whole] : files) {
        // Cut at every length, and then garbled a few times.
        for (std::size_t round = 0; round < whole.size() + 20; ++round) {
            // The newest forms are removed first, as one left from an earlier round would be read
            // in place of the older file under test. When ach3.dat is itself the one tested, the
            // next line writes it again.
            for (const char* newest : {kProfile, "ach3.dat"}) s3eFileDelete(Board::GetDataFolder() + newest);
            WriteData(name, round < whole.size() ? whole.substr(0, round) : Garbled(whole, random));
            Restart();
            ASSERT_NO_FATAL_FAILURE(PlayALittle()) << name << " " << round;
        }
    }
}

TEST_F(ProfileFileTest, AFailedWriteLeavesTheOldFileWhole) {
    Restart();
    ASSERT_TRUE(profile.Save());
    const std::string before = ReadData(kProfile);
    // Makes the new content differ from the file, so that a partial or finished write would show.
    profile.IncTokens(100);

    // As a disk that fills up part of the way through.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Far below the 5483 bytes of a full profile, so the write starts but cannot finish.
    const rlimit tight{1000, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write return an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = profile.Save();
    // The limit holds for the whole process, so it is lifted before the checks, which may have to
    // write output of their own.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadData(kProfile), before);
}

TEST_F(ProfileFileTest, ThePlayLogKeepsItsLayoutAndItsLimits) {
    FileBytes file;
    // One byte and 16 integers make a header of 65 bytes, with the number of entries last, at
    // offset 61. Each entry takes 16 bytes.
    file.Byte({1}).Int({20240611, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24});
    for (int entry = 0; entry < 24; ++entry) file.Byte({1, entry + 1}).Zeros(14);
    WriteData("ztlog.bin", file.bytes);
    WriteData(kProfile, SampleProfile(105));
    Restart();
    EXPECT_EQ(profile.Log().entries.size(), 24u);
    EXPECT_EQ(profile.InstallVersion(), 121);

    LevelResult result(2, 2, LevelMode::Time, LevelEndReason::OutOfTime);
    result.SetPercent(55);
    result.SetSmallKeys(5);
    result.SetLevelSmallKeys(6);
    result.SetHourglasses(7);
    result.SetBossHits(8);
    result.SetUsedBumpers(9);
    result.SetUsedGrenades(10);
    // An entry has one byte for this count, so 267 is stored as 11.
    result.SetUsedSteelBalls(256 + 11);
    result.SetScore(123456);
    profile.SendGameStartLog(false);
    profile.SendGameStartLog(true);
    profile.LogSteelBallPurchased();
    profile.LogGrenadeUsed();
    profile.AddLevelResult(result, true);

    FileBytes expected;
    expected.Byte({1}).Int({kToday, 4, 5, 1, 3, 3, 4, 5, 6, 7, 9, 9, 10, 11, 13, 20});
    expected.Byte({2, 2, 2, 4, 55, 5, 6, 7, 8, 9, 10, 11}).Int({123456});
    // The new entry goes first and the log is cut to 20, so 19 of the 24 old entries remain.
    EXPECT_EQ(ReadData("ztlog.bin"), expected.bytes + file.bytes.substr(65, 19 * 16));
    // The lost level is the current one of the sample, whose four fails become five.
    EXPECT_EQ(profile.LevelFails(), 5);

    // With a count of 25 over 24 entries the whole log is dropped, header included.
    WriteData("ztlog.bin", WithInt(file.bytes, 61, 25));
    Restart();
    EXPECT_EQ(profile.Log().starts, 0);
    EXPECT_EQ(profile.LastLoggedLevel(), 0);
}

}  // namespace
