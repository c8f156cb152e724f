#pragma once

#include <map>
#include <string>

namespace server {

// Reads the fields of a request, and remembers whether all were there and well formed, so that a handler can read
// them in one go and ask once.
class Query {
public:
    using Fields = std::multimap<std::string, std::string>;  // Already decoded.

    explicit Query(const Fields& fields) : fields_(fields) {}

    bool Has(const std::string& key) const { return fields_.contains(key); }
    bool IsValid() const { return valid_; }
    void Require(bool condition) { valid_ = valid_ && condition; }

    std::string Text(const std::string& key);
    std::string Id(const std::string& key);  // 1 to 63 bytes.
    int Integer(const std::string& key);
    int Natural(const std::string& key);  // Not negative.

private:
    const Fields& fields_;
    bool valid_ = true;
};

}  // namespace server
