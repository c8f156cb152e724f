/*
 * Converts request fields and notes each failure in one flag that never returns to true. The
 * readers build on each other, Natural on Integer and Integer on Text, and still return some value
 * after a failure, so callers must ask IsValid before using it.
 */
#include "server/query.h"

#include <charconv>

namespace server {
namespace {

constexpr std::size_t kMaxIdBytes = 63;

}  // namespace

std::string Query::Text(const std::string& key) {
    // A field given twice is as invalid as a missing one.
    const bool givenOnce = fields_.count(key) == 1;
    Require(givenOnce);
    return givenOnce ? fields_.find(key)->second : std::string();
}

std::string Query::Id(const std::string& key) {
    std::string id = Text(key);
    Require(!id.empty() && id.size() <= kMaxIdBytes);
    return id;
}

int Query::Integer(const std::string& key) {
    const std::string text = Text(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    Require(error == std::errc() && end == text.data() + text.size());
    return value;
}

int Query::Natural(const std::string& key) {
    const int value = Integer(key);
    Require(value >= 0);
    return value;
}

}  // namespace server
