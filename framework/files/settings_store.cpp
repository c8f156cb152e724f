/*
 * Keeps named integers in one small file that is read and rewritten whole. A lookup loads the full
 * list and scans it for the key. A store loads the list, changes or appends one entry and writes
 * everything back; loading has closed its handle by the time saving opens the same path.
 */
#include "framework/files/settings_store.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/files/file.h"
#include "framework/scene/board.h"

namespace {

// WriteText keeps the last byte for a NUL, so 9 characters fit. With its 4-byte value a record
// takes 14 bytes, and two settings make a file of 4 + 28 = 32.
constexpr std::size_t kKeyFieldSize = 10;

struct Setting {
    std::string key;
    std::int32_t value = 0;
};

std::string StorePath() { return Board::GetDataFolder() + "ud.bin"; }

// The file is a count and that many records. Of a damaged one, the complete records are kept.
std::vector<Setting> LoadSettings() {
    std::vector<Setting> settings;
    const FileHandle file = s3eFileOpen(StorePath(), "rb");
    if (!file) return settings;

    // A count that is cut short or negative runs no loop, and one that is too high ends at the
    // break.
    for (auto left = file->ReadOr<std::int32_t>(0); left > 0; --left) {
        const std::optional<std::string> key = file->ReadText(kKeyFieldSize);
        std::int32_t value = 0;
        if (!key || !file->Read(value)) break;
        settings.push_back({*key, value});
    }
    return settings;
}

void SaveSettings(const std::vector<Setting>& settings) {
    const FileHandle file = s3eFileOpen(StorePath(), "wb");
    if (!file) return;

    file->Write(static_cast<std::int32_t>(settings.size()));
    for (const Setting& setting : settings) {
        file->WriteText(setting.key, kKeyFieldSize);
        file->Write(setting.value);
    }
}

std::optional<int> FindValue(std::string_view key) {
    for (const Setting& setting : LoadSettings()) {
        if (setting.key == key) return setting.value;
    }
    return std::nullopt;
}

}  // namespace

int UDGetInteger(std::string_view key) { return FindValue(key).value_or(0); }

bool UDKeyExists(std::string_view key) { return FindValue(key).has_value(); }

void UDSetInteger(std::string_view key, int value) {
    std::vector<Setting> settings = LoadSettings();
    // Overwriting in place keeps one record per key, as FindValue stops at the first match.
    if (const auto found = std::ranges::find(settings, key, &Setting::key); found != settings.end()) {
        found->value = value;
    } else {
        settings.push_back({std::string(key), value});
    }
    SaveSettings(settings);
}
