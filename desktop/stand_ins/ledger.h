#pragma once

#include <map>
#include <string>
#include <string_view>

namespace desktop {

// Named numbers that last between runs, where a phone would keep them in the player's account. The file, in the data
// folder, has a "number name" line for each; a damaged line is passed over.
class Ledger {
public:
    using Entries = std::map<std::string, int>;

    explicit Ledger(std::string_view fileName);

    const Entries& All() const { return entries_; }
    int Get(const std::string& name, int fallback = 0) const;

    // These save at once.
    void Set(const std::string& name, int value);
    void Erase(const std::string& name);

private:
    void Save() const;

    std::string path_;
    Entries entries_;
};

}  // namespace desktop
