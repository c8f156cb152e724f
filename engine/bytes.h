#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

// The same memory seen as bytes or as text.
std::span<const std::uint8_t> AsBytes(std::string_view text);
std::string_view AsText(std::span<const std::uint8_t> bytes);

// Reads little-endian values from bytes that it does not own. A read past the end takes nothing, gives zero or
// empty, and fails the reader for good, so a parser can read a whole record and ask Ok() once.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    explicit ByteReader(Bytes&&) = delete;  // The bytes must outlive the reader.

    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }  // For a value that was there but makes no sense.
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }

    std::uint8_t ReadU8();
    std::int16_t ReadI16();
    std::uint32_t ReadU32();
    std::int32_t ReadI32();
    float ReadFloat();
    bool ReadBool();  // One byte.

    std::span<const std::uint8_t> ReadBytes(std::size_t count);
    void Skip(std::size_t count) { ReadBytes(count); }

    // The text in a field of `size` bytes, up to its first NUL.
    std::string ReadText(std::size_t size);

    // A 32-bit count of records. It fails when the count is negative or more than the remaining bytes could hold.
    int ReadCount(std::size_t leastRecordSize);

private:
    template <typename T>
    T Read();

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

// Builds the bytes that a ByteReader reads.
class ByteWriter {
public:
    const Bytes& Data() const { return bytes_; }

    void WriteU8(std::uint8_t value);
    void WriteI16(std::int16_t value);
    void WriteU32(std::uint32_t value);
    void WriteI32(std::int32_t value);
    void WriteU64(std::uint64_t value);
    void WriteFloat(float value);
    void WriteBool(bool value);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    // A field of `size` bytes padded with NULs. The text is cut so that at least one NUL ends it.
    void WriteText(std::string_view text, std::size_t size);

private:
    template <typename T>
    void Write(T value);

    Bytes bytes_;
};

}  // namespace engine
