/*
 * Offers C-style file calls over two kinds of s3eFile. A file opened for reading is loaded whole,
 * and reads advance a position through that memory. A file opened for writing gathers its bytes
 * and hands them to an atomic writer on Close, which the destructor calls as well. The text
 * readers look ahead through Unread and then Skip what they used.
 */
#include "framework/files/file.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>

#include "engine/bytes.h"
#include "engine/files.h"
#include "engine/log.h"
#include "framework/util/saturating.h"
#include "framework/util/strings.h"

static_assert(std::endian::native == std::endian::little, "Values are stored as they lie in memory");

namespace {

constexpr std::string_view kLineEnds = "\r\n";
constexpr std::size_t kMaxIntegerLength = 15;

// A file loaded whole for reading.
class InputFile final : public s3eFile {
public:
    explicit InputFile(engine::Bytes bytes) : bytes_(std::move(bytes)), reader_(bytes_) {}

    bool ReadBytes(void* destination, std::size_t count) override {
        // All or nothing: a request beyond the end copies nothing and leaves the position where it
        // was.
        if (count > Remaining()) return false;
        std::ranges::copy(reader_.ReadBytes(count), static_cast<std::uint8_t*>(destination));
        return true;
    }

    bool Skip(std::size_t count) override {
        if (count > Remaining()) return false;
        reader_.Skip(count);
        return true;
    }

    std::string_view Unread() const override { return engine::AsText(bytes_).substr(reader_.Position()); }
    std::size_t Size() const override { return bytes_.size(); }

private:
    // Must stay declared before reader_, which is constructed from it.
    engine::Bytes bytes_;
    engine::ByteReader reader_;
};

// A file being written. Saves are dumped a field at a time, so the bytes are gathered and go out at once.
class OutputFile final : public s3eFile {
public:
    explicit OutputFile(std::string_view path) : path_(path), writer_(path) {}
    ~OutputFile() override { Close(); }

    bool IsOpen() const { return writer_.IsOpen(); }

    bool WriteBytes(const void* source, std::size_t count) override {
        if (!IsOpen()) return false;
        const auto* bytes = static_cast<const std::uint8_t*>(source);
        pending_.insert(pending_.end(), bytes, bytes + count);
        return true;
    }

    bool Close() override {
        // Lets the destructor follow an explicit Close: once the writer is no longer open, the
        // earlier result is repeated.
        if (!IsOpen()) return saved_;
        saved_ = writer_.Write(pending_) && writer_.Commit();
        if (!saved_) engine::Log("ERROR: Could not write {}", path_);
        return saved_;
    }

private:
    std::string path_;
    engine::AtomicFileWriter writer_;
    engine::Bytes pending_;
    bool saved_ = false;
};

FileHandle OpenForReading(std::string_view path) {
    std::optional<engine::Bytes> bytes = engine::ReadFile(path);
    // An empty file counts as one that could not be opened, so callers get null for both.
    if (!bytes || bytes->empty()) return nullptr;
    return std::make_unique<InputFile>(std::move(*bytes));
}

FileHandle OpenForWriting(std::string_view path) {
    auto file = std::make_unique<OutputFile>(path);
    if (!file->IsOpen()) return nullptr;
    return file;
}

void SkipAny(s3eFile& file, std::string_view characters) {
    // When all the rest matches, the search gives npos; the minimum turns that into the bytes
    // left, as Skip refuses anything larger.
    file.Skip(std::min(file.Unread().find_first_not_of(characters), file.Remaining()));
}

}  // namespace

std::optional<std::string> s3eFile::ReadText(std::size_t fieldSize) {
    // Taken before Skip, since Unread starts at the current position. A field cut short by the end
    // of the file makes Skip fail.
    const std::string_view field = Unread().substr(0, fieldSize);
    if (!Skip(fieldSize)) return std::nullopt;
    return std::string(field.substr(0, field.find('\0')));
}

bool s3eFile::WriteText(std::string_view text, std::size_t fieldSize) {
    engine::ByteWriter field;
    field.WriteText(text, fieldSize);
    return WriteBytes(field.Data().data(), field.Data().size());
}

FileHandle s3eFileOpen(std::string_view path, std::string_view mode) {
    // Only the first letter counts, so "rb" and "r" do the same.
    if (mode.starts_with('r')) return OpenForReading(path);
    if (mode.starts_with('w')) return OpenForWriting(path);
    return nullptr;
}

// Takes the handle over, so the file object is gone when this returns, whatever the result.
bool s3eFileClose(FileHandle file) { return file && file->Close(); }

bool s3eFileCheckExists(std::string_view path) { return engine::FileExists(path); }

void s3eFileDelete(std::string_view path) { engine::RemoveFile(path); }

bool s3eFileRead(void* destination, int size, int count, s3eFile& file) {
    // Negative values are refused before the cast would make them huge, and widening size first
    // keeps the product out of int arithmetic.
    return size >= 0 && count >= 0 && file.ReadBytes(destination, static_cast<std::size_t>(size) * count);
}

bool s3eFileWrite(const void* source, int size, int count, s3eFile& file) {
    return size >= 0 && count >= 0 && file.WriteBytes(source, static_cast<std::size_t>(size) * count);
}

int s3eFileReadChar(s3eFile& file) {
    // Signed, so a byte of 200 comes back as -56.
    std::int8_t byte = 0;
    return file.Read(byte) ? byte : kEndOfFile;
}

std::optional<std::string> s3eFileReadString(s3eFile& file, std::size_t maxLength) {
    if (s3eFileEOF(file)) return std::nullopt;
    const std::string_view text = file.Unread().substr(0, maxLength);
    std::string line(text.substr(0, text.find_first_of(kLineEnds)));
    file.Skip(line.size());
    // Swallows a whole run of line ends, so blank lines between two texts vanish. A line cut at
    // maxLength goes on in the next call.
    SkipAny(file, kLineEnds);
    return line;
}

std::optional<int> s3eFileReadInt(s3eFile& file) {
    SkipAny(file, kDelimiters);
    // At most 15 characters always fit the 64-bit value below; further digits stay for the next
    // read.
    std::string_view number = file.Unread().substr(0, kMaxIntegerLength);
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // A minus counts only in front: "-12-3" gives -12 and leaves "-3". Text that starts with
    // anything else gives an empty number.
    number = number.substr(0, number.find_first_not_of("0123456789", firstDigit));
    if (number.empty()) return std::nullopt;
    file.Skip(number.size());
    SkipAny(file, kDelimiters);

    std::int64_t value = 0;  // Stays 0 for a lone minus sign.
    std::from_chars(number.data(), number.data() + number.size(), value);
    // Parsed in 64 bits because a number such as 3000000000 is beyond int until Saturate has
    // limited it.
    return Saturate(value);
}

bool s3eFileEOF(const s3eFile& file) { return file.Remaining() == 0; }

int s3eFileGetSize(const s3eFile& file) { return static_cast<int>(file.Size()); }
