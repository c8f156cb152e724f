/*
 * Exercises binary and text file access, the settings store and the ids that Board saves, all
 * inside a temporary folder that lasts for one test. The fixture points Board at that folder and
 * resets its statics afterwards, so that no folder or id carries over to the next test. Put and
 * Contents go straight to the engine's own file functions, which lets the tests compare the bytes
 * on disk with what the handles and stores wrote or should read.
 */
#include "framework/files/file.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <vector>

#include "engine/files.h"
#include "framework/files/settings_store.h"
#include "framework/scene/board.h"

namespace {

using namespace std::string_literals;

class Files : public testing::Test {
protected:
    Files() { Board::SetDataFolder(folder_.Path()); }
    ~Files() override { Board::ResetStatics(); }

    std::string Path(const std::string& name) const { return folder_.Path() + name; }
    void Put(const std::string& name, std::string_view text) { engine::WriteFile(Path(name), engine::AsBytes(text)); }

    std::string Contents(const std::string& name) const {
        const engine::Bytes bytes = engine::ReadFile(Path(name)).value_or(engine::Bytes());
        return {bytes.begin(), bytes.end()};
    }

    FileHandle Holding(std::string_view text) {
        Put("sample", text);
        return s3eFileOpen(Path("sample"), "rb");
    }

private:
    engine::TemporaryFolder folder_;
};

TEST_F(Files, ValuesAreStoredLittleEndianWithoutPadding) {
    enum class Kind : std::int16_t { Big = 0x0102 };
    const std::array<std::array<std::uint8_t, 2>, 2> grid{{{1, 2}, {3, 4}}};
    FileHandle out = s3eFileOpen(Path("save"), "wb");
    EXPECT_TRUE(out->Write(true, -2, Kind::Big, grid, 1.0f));
    EXPECT_TRUE(out->WriteText("too long", 4));
    EXPECT_TRUE(s3eFileClose(std::move(out)));
    // One byte for true, four for -2, two for the enum, four for the grid, four for 1.0f, and the
    // text cut to three characters plus a zero. The s suffix keeps the zeros that would end a
    // plain literal.
    EXPECT_EQ(Contents("save"), "\1\xFE\xFF\xFF\xFF\2\1\1\2\3\4\0\0\x80\x3Ftoo\0"s);

    const FileHandle in = s3eFileOpen(Path("save"), "rb");
    bool flag = false;
    int number = 0;
    auto kind = static_cast<Kind>(0);  // Not a Kind, so only the read can make it one.
    std::vector<std::uint8_t> cells(4);
    ASSERT_TRUE(in->Read(flag, number, kind, cells));
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, -2);
    EXPECT_EQ(kind, Kind::Big);
    EXPECT_THAT(cells, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(in->ReadOr(0.0f), 1.0f);
    EXPECT_EQ(in->ReadText(4), "too");
    EXPECT_TRUE(s3eFileEOF(*in));
}

TEST_F(Files, AReadPastTheEndChangesNothing) {
    const FileHandle file = Holding("\xE9wxyz");
    int first = 7;
    int second = 8;
    // Eight bytes are wanted and five are there; first would fit by itself but must stay 7.
    EXPECT_FALSE(file->Read(first, second));
    // In 32 bits INT_MAX times INT_MAX wraps to 1, and -1 times -1 is 1, so a check of the bare
    // product would let both calls read one byte.
    EXPECT_FALSE(s3eFileRead(&first, INT_MAX, INT_MAX, *file));
    EXPECT_FALSE(s3eFileRead(&first, -1, -1, *file));
    EXPECT_EQ(file->ReadText(6), std::nullopt);
    EXPECT_EQ(first, 7);

    // 0xE9 is 233, or -23 as a signed char; getting it here also shows that the failed reads did
    // not move the position.
    EXPECT_EQ(s3eFileReadChar(*file), -23);
    EXPECT_TRUE(s3eFileRead(&first, 2, 2, *file));
    EXPECT_EQ(s3eFileReadChar(*file), kEndOfFile);
}

TEST_F(Files, TheOldFileStaysUntilTheNewOneIsClosed) {
    Put("save", "old");
    FileHandle file = s3eFileOpen(Path("save"), "w");
    file->Write("new"s);
    EXPECT_EQ(Contents("save"), "old");
    file.reset();
    EXPECT_EQ(Contents("save"), "new");
}

TEST_F(Files, FailuresAreReported) {
    EXPECT_EQ(s3eFileOpen(Path("missing"), "r"), nullptr);
    EXPECT_EQ(Holding(""), nullptr);
    EXPECT_EQ(s3eFileOpen(Path("sample"), "a"), nullptr);
    EXPECT_EQ(s3eFileOpen(Path("no/such/folder"), "w"), nullptr);
    EXPECT_FALSE(Holding("text")->Write(1));

    FileHandle blocked = s3eFileOpen(Path("blocked"), "w");
    EXPECT_EQ(s3eFileReadChar(*blocked), kEndOfFile);
    // A folder now stands where the finished file should go, so closing is the step that fails.
    engine::CreateFolder(Path("blocked"));
    EXPECT_FALSE(s3eFileClose(std::move(blocked)));
}

TEST_F(Files, LinesSkipEmptyOnesAndSplitWhenTooLong) {
    const FileHandle file = Holding("a\r\n\r\nbcdefgh");
    EXPECT_EQ(s3eFileReadString(*file), "a");
    EXPECT_EQ(s3eFileReadString(*file, 4), "bcde");
    EXPECT_EQ(s3eFileReadString(*file, 4), "fgh");
    EXPECT_EQ(s3eFileReadString(*file), std::nullopt);
}

TEST_F(Files, IntegersStopAtAnythingElse) {
    const FileHandle file = Holding(" -12\r\n3-4 - 99999999999999977 x");
    // 3 ends at the minus sign, a lone minus counts as 0, and the long run of nines is cut off as
    // INT_MAX with 77 left to be read as the next number.
    for (const int expected : {-12, 3, -4, 0, INT_MAX, 77}) EXPECT_EQ(s3eFileReadInt(*file), expected);
    EXPECT_EQ(s3eFileReadInt(*file), std::nullopt);
    EXPECT_EQ(s3eFileReadChar(*file), 'x');
}

TEST_F(Files, SettingsAreUpdatedInPlace) {
    UDSetInteger("adfd", 0);
    UDSetInteger("sadj", -5);
    UDSetInteger("sadj", 3);
    // A count of 2, then records of 14 bytes: a name padded with zeros to 10 and a value of 4.
    // Setting sadj twice leaves one record.
    EXPECT_EQ(Contents("ud.bin"), "\2\0\0\0adfd\0\0\0\0\0\0\0\0\0\0sadj\0\0\0\0\0\0\3\0\0\0"s);
    EXPECT_TRUE(UDKeyExists("adfd"));
    EXPECT_FALSE(UDKeyExists("iver"));
    EXPECT_EQ(UDGetInteger("iver"), 0);
}

TEST_F(Files, ADamagedStoreKeepsItsCompleteRecordsAndStillWorks) {
    UDSetInteger("first", 1);
    UDSetInteger("second", 2);
    const std::string whole = Contents("ud.bin");
    constexpr std::size_t kEndOfFirst = 4 + 14;

    for (std::size_t at = 0; at < whole.size(); ++at) {
        SCOPED_TRACE(at);
        Put("ud.bin", whole.substr(0, at));
        UDSetInteger("new", 3);
        // first ends at byte 18 and second at byte 32, the full size, so no cut keeps second.
        EXPECT_EQ(UDKeyExists("first"), at >= kEndOfFirst);
        EXPECT_FALSE(UDKeyExists("second"));
        EXPECT_EQ(UDGetInteger("new"), 3);

        for (const char garbage : {'\x7F', '\xFF'}) {
            Put("ud.bin", std::string(whole).replace(at, 1, 1, garbage));
            UDSetInteger("new", 3);
            EXPECT_EQ(UDGetInteger("new"), 3);
            // A spoilt count such as 0x7F000002 must not make the store grow by more than the one
            // new record.
            EXPECT_LE(Contents("ud.bin").size(), whole.size() + 14);
        }
    }
}

TEST_F(Files, StoredIdsOfFullLengthWinOverThePlatforms) {
    const std::string id(63, 'a');
    EXPECT_TRUE(Board::SetDeviceID(id + "cut"));
    EXPECT_TRUE(Board::SetUniqueID("unique"));
    Board::SaveID();
    EXPECT_EQ(Contents("dot.gif"), id + "\nunique\n");

    EXPECT_FALSE(Board::SetDeviceID("other"));
    EXPECT_FALSE(Board::SetUniqueID("other"));
    EXPECT_EQ(Board::GetDeviceID(), id);
    EXPECT_EQ(Board::GetUniqueID(), "unique");
}

TEST_F(Files, AMissingIdLineIsTakenFromThePlatform) {
    // Only the first word of the line is taken as the id.
    Put("dot.gif", " stored and more\n");
    EXPECT_FALSE(Board::SetDeviceID("platform"));
    EXPECT_TRUE(Board::SetUniqueID("platform"));
    Board::SaveID();
    EXPECT_EQ(Contents("dot.gif"), "stored\nplatform\n");
}

}  // namespace
