/*
 * Checks file and byte handling against a real temporary folder. The file tests share one path and
 * look at both its contents and the number of files beside it, so a leftover partial file would
 * show. The byte tests stay in memory, feeding what ByteWriter wrote to ByteReader.
 */
#include "engine/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace engine {
namespace {

class FilesTest : public testing::Test {
protected:
    std::string Contents() const { return std::string(AsText(ReadFile(path).value())); }
    auto FileCount() const { return std::distance(std::filesystem::directory_iterator(folder.Path()), {}); }

    TemporaryFolder folder;
    // Built from folder, so it must stay declared after it.
    std::string path = folder.Path() + "save.bin";
};

TEST_F(FilesTest, OldFileStaysUntilCommit) {
    ASSERT_TRUE(WriteFile(path, AsBytes("old")));
    // This writer dies at the end of the statement without a Commit, so its text must never reach
    // path.
    EXPECT_TRUE(AtomicFileWriter(path).Write(AsBytes("abandoned")));

    AtomicFileWriter writer(path);
    EXPECT_TRUE(writer.Write(AsBytes("ne")) && writer.Write(AsBytes("w")));
    EXPECT_EQ(Contents(), "old");
    EXPECT_TRUE(writer.Commit());
    EXPECT_EQ(Contents(), "new");
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(FilesTest, FullDiskIsReportedAndCostsNothing) {
    ASSERT_TRUE(WriteFile(path, AsBytes("old")));
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    const rlimit tiny{.rlim_cur = 4, .rlim_max = normal.rlim_max};
    // By default this signal would kill the process; ignored, it lets the oversized write fail
    // with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tiny);
    AtomicFileWriter writer(path);
    const bool written = writer.Write(AsBytes("too long for the disk"));
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_FALSE(written);
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(Contents(), "old");
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(FilesTest, TellsEmptyFilesFromMissingOnesAndFolders) {
    EXPECT_FALSE(ReadFile(path));
    EXPECT_FALSE(ReadFile(folder.Path()));
    ASSERT_TRUE(WriteFile(path, {}));
    EXPECT_EQ(ReadFile(path), Bytes());
    EXPECT_FALSE(SetWritableFolder(path + "/below-a-file"));
    EXPECT_TRUE(SetWritableFolder(folder.Path() + "made/on/demand"));
}

TEST(BytesTest, WritesAndReadsLittleEndian) {
    ByteWriter writer;
    writer.WriteI16(-2);
    writer.WriteU32(0x01020304);
    writer.WriteText("marble", 4);
    writer.WriteFloat(1.0f);
    // For instance, 1.0f is 0x3f800000 and so ends as 0, 0, 0x80, 0x3f; the text is cut to three
    // letters and a zero.
    EXPECT_EQ(writer.Data(), (Bytes{0xfe, 0xff, 4, 3, 2, 1, 'm', 'a', 'r', 0, 0, 0, 0x80, 0x3f}));

    ByteReader reader(writer.Data());
    EXPECT_EQ(reader.ReadI16(), -2);
    EXPECT_EQ(reader.ReadU32(), 0x01020304u);
    EXPECT_EQ(reader.ReadText(4), "mar");
    EXPECT_EQ(reader.ReadFloat(), 1.0f);
    EXPECT_TRUE(reader.Ok() && reader.AtEnd());
}

TEST(BytesTest, ShortReadFailsTheReaderForGood) {
    const Bytes bytes{1, 2, 3};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.ReadI32(), 0);
    // A byte is still there to read, but the failed four-byte read before it makes this give 0
    // too.
    EXPECT_EQ(reader.ReadU8(), 0);
    EXPECT_EQ(reader.Position(), 0u);
    EXPECT_FALSE(reader.Ok());
}

TEST(BytesTest, CountMustFitTheRemainingBytes) {
    // Eight bytes follow the count, at four per item: 2 fits, 3 would need 12.
    for (const auto& [count, accepted] : {std::pair{2, true}, {3, false}, {-1, false}, {0x7fffffff, false}}) {
        ByteWriter writer;
        writer.WriteI32(count);
        writer.WriteU64(0);
        ByteReader reader(writer.Data());
        EXPECT_EQ(reader.ReadCount(4), accepted ? count : 0);
        EXPECT_EQ(reader.Ok(), accepted) << count;
    }
}

}  // namespace
}  // namespace engine
