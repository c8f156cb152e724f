/*
 * Keeps the numbers in a map that is read from the file once, in the constructor. Set and Erase
 * rewrite the whole file when something changes.
 */
#include "desktop/stand_ins/ledger.h"

#include <sstream>

#include "engine/files.h"
#include "engine/log.h"

namespace desktop {

Ledger::Ledger(std::string_view fileName) : path_(engine::WritableFolder() + std::string(fileName)) {
    // A file that cannot be read, as on the first run, gives an empty ledger.
    const engine::Bytes bytes = engine::ReadFile(path_).value_or(engine::Bytes{});
    std::istringstream lines{std::string(engine::AsText(bytes))};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int value = 0;
        std::string name;
        // The name is the rest of the line and may hold spaces: "1 signed in" gives "signed in"
        // the value 1.
        if (fields >> value >> std::ws && std::getline(fields, name)) entries_[name] = value;
    }
}

int Ledger::Get(const std::string& name, int fallback) const {
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? fallback : entry->second;
}

void Ledger::Set(const std::string& name, int value) {
    // Spares the file when nothing changes. A new name is stored even with the value 0.
    if (entries_.contains(name) && entries_[name] == value) return;
    entries_[name] = value;
    Save();
}

void Ledger::Erase(const std::string& name) {
    if (entries_.erase(name) > 0) Save();
}

void Ledger::Save() const {
    std::string text;
    for (const auto& [name, value] : entries_) text += fmt::format("{} {}\n", value, name);
    if (!engine::WriteFile(path_, engine::AsBytes(text))) engine::Log("Cannot write {}", path_);
}

}  // namespace desktop
