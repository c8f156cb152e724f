#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

// Every file that the game reads or writes. Resources go by relative path, the player's files by
// Board::GetDataFolder() + name.
//
//     if (FileHandle file = s3eFileOpen(path, "rb")) file->Read(coins, stars, name);
//     if (FileHandle file = s3eFileOpen(path, "wb")) file->Write(coins, stars, name);

// An open file. One for reading is held whole in memory. One for writing replaces the old file only when
// it is closed with every write done, so a full disk or a crash never costs a save.
//
// Read and Write take numbers, enums and bools, and arrays, vectors and spans of them to any depth. Each is
// stored little-endian at its own size (a bool in one byte), with no count and no padding.
class s3eFile {
public:
    virtual ~s3eFile() = default;

    // All or nothing: with too few bytes left it answers false, and neither the values nor the position change.
    template <typename... Values>
    bool Read(Values&&... values) {
        return (StoredSize(values) + ...) <= Remaining() && (ReadValue(values) && ...);
    }

    // The next value, or `fallback` when the file ends before it.
    template <typename T>
    T ReadOr(T fallback) {
        Read(fallback);
        return fallback;
    }

    // A text in a field of `fieldSize` bytes, which ends at its first NUL or with the field.
    std::optional<std::string> ReadText(std::size_t fieldSize);

    template <typename... Values>
    bool Write(const Values&... values) {
        return (WriteValue(values) && ...);
    }

    // Fills a field of `fieldSize` bytes with as much of `text` as leaves room for a NUL, then with NULs.
    bool WriteText(std::string_view text, std::size_t fieldSize);

    virtual bool ReadBytes(void* /*destination*/, std::size_t /*count*/) { return false; }
    virtual bool WriteBytes(const void* /*source*/, std::size_t /*count*/) { return false; }
    // The bytes not read yet, valid while the file is open.
    virtual std::string_view Unread() const { return {}; }
    virtual bool Skip(std::size_t /*count*/) { return false; }
    virtual std::size_t Size() const { return 0; }
    std::size_t Remaining() const { return Unread().size(); }

    // Answers whether everything written is safely in place. Dropping the handle closes the file too.
    virtual bool Close() { return true; }

private:
    template <typename T>
    static std::size_t StoredSize(const T& value) {
        if constexpr (std::ranges::range<T>) {
            std::size_t total = 0;
            for (const auto& element : value) total += StoredSize(element);
            return total;
        } else {
            static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "Store a record field by field");
            return sizeof value;
        }
    }

    template <typename T>
    bool ReadValue(T& value) {
        if constexpr (std::ranges::range<T>) {
            for (auto& element : value) {
                if (!ReadValue(element)) return false;
            }
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            value = ReadOr<std::uint8_t>(0) != 0;  // A damaged file may hold any byte here.
            return true;
        } else {
            return ReadBytes(&value, sizeof value);
        }
    }

    template <typename T>
    bool WriteValue(const T& value) {
        if constexpr (std::ranges::range<T>) {
            for (const auto& element : value) {
                if (!WriteValue(element)) return false;
            }
            return true;
        } else {
            return WriteBytes(&value, StoredSize(value));
        }
    }
};

using FileHandle = std::unique_ptr<s3eFile>;

// `mode` starts with 'r' or 'w'. Null when the file is missing or empty (reading) or cannot be made (writing).
FileHandle s3eFileOpen(std::string_view path, std::string_view mode);
// Answers whether the file was open and everything written is safely in place.
bool s3eFileClose(FileHandle file);
bool s3eFileCheckExists(std::string_view path);
void s3eFileDelete(std::string_view path);

// Raw blocks of size * count bytes, all or nothing.
bool s3eFileRead(void* destination, int size, int count, s3eFile& file);
bool s3eFileWrite(const void* source, int size, int count, s3eFile& file);

inline constexpr int kEndOfFile = -1024;

// The next byte as -128..127, or kEndOfFile.
int s3eFileReadChar(s3eFile& file);
// The next line, skipping the empty ones after it. What exceeds `maxLength` is left for the next call.
std::optional<std::string> s3eFileReadString(s3eFile& file, std::size_t maxLength = std::string::npos);
// The next decimal integer, skipping the white space around it.
std::optional<int> s3eFileReadInt(s3eFile& file);
bool s3eFileEOF(const s3eFile& file);
int s3eFileGetSize(const s3eFile& file);
