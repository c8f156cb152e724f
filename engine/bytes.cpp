/*
 * Turns numbers, flags and text into little-endian bytes and back. Typed reads go through Read to
 * ReadBytes, the one place that checks the length and moves the position. Typed writes go through
 * Write to WriteBytes, which appends to the end of the buffer. AsBytes and AsText only change the
 * view and copy nothing, so their results last no longer than the memory they were given.
 */
#include "engine/bytes.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {

static_assert(std::endian::native == std::endian::little, "Values are copied as they lie in memory.");

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <typename T>
T ByteReader::Read() {
    // Zeroed because a failed ReadBytes gives an empty span and the copy then changes nothing,
    // which makes the value zero.
    std::array<std::uint8_t, sizeof(T)> raw{};
    std::ranges::copy(ReadBytes(sizeof(T)), raw.begin());
    return std::bit_cast<T>(raw);
}

std::uint8_t ByteReader::ReadU8() { return Read<std::uint8_t>(); }
std::int16_t ByteReader::ReadI16() { return Read<std::int16_t>(); }
std::uint32_t ByteReader::ReadU32() { return Read<std::uint32_t>(); }
std::int32_t ByteReader::ReadI32() { return Read<std::int32_t>(); }
float ByteReader::ReadFloat() { return Read<float>(); }
bool ByteReader::ReadBool() { return ReadU8() != 0; }

std::span<const std::uint8_t> ByteReader::ReadBytes(std::size_t count) {
    // Compared with what remains, as adding `count` to the position could overflow. With 3 bytes
    // left, asking for 4 fails the reader and leaves the position alone, and a later ReadU8 gets
    // nothing either.
    if (count > Remaining()) Fail();
    if (!ok_) return {};
    const auto taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
}

std::string ByteReader::ReadText(std::size_t size) {
    const std::string_view field = AsText(ReadBytes(size));
    // The whole field is consumed, whatever follows the NUL. Without a NUL, find gives npos and
    // substr keeps the full field.
    return std::string(field.substr(0, field.find('\0')));
}

int ByteReader::ReadCount(std::size_t leastRecordSize) {
    const int count = ReadI32();
    // The sign is tested first, because a negative count would turn into a huge unsigned number in
    // the product. Ten records of at least 8 bytes need 80, so 79 remaining bytes fail.
    if (count < 0 || count * leastRecordSize > Remaining()) Fail();
    return ok_ ? count : 0;
}

template <typename T>
void ByteWriter::Write(T value) {
    WriteBytes(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value));
}

void ByteWriter::WriteU8(std::uint8_t value) { Write(value); }
void ByteWriter::WriteI16(std::int16_t value) { Write(value); }
void ByteWriter::WriteU32(std::uint32_t value) { Write(value); }
void ByteWriter::WriteI32(std::int32_t value) { Write(value); }
void ByteWriter::WriteU64(std::uint64_t value) { Write(value); }
void ByteWriter::WriteFloat(float value) { Write(value); }
void ByteWriter::WriteBool(bool value) { WriteU8(value ? 1 : 0); }

void ByteWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    // The resize may move the buffer, so `bytes` must not point into this writer's own Data().
    bytes_.resize(bytes_.size() + bytes.size());
    std::ranges::copy_backward(bytes, bytes_.end());
}

void ByteWriter::WriteText(std::string_view text, std::size_t size) {
    // There is no room for a NUL here, and `size - 1` would wrap round to the largest number.
    if (size == 0) return;
    const std::size_t end = bytes_.size() + size;
    WriteBytes(AsBytes(text.substr(0, size - 1)));
    // Growing to the end of the field fills the rest with zeros: "abc" in 5 bytes gets two NULs,
    // and in 3 bytes it becomes "ab" and one NUL.
    bytes_.resize(end);
}

}  // namespace engine
