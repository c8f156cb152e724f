#pragma once

// Makes what players send fit to be a field of a row: never empty, and without tabs or line breaks.

#include <string>
#include <string_view>

namespace server {

// Control characters become blanks and broken UTF-8 is dropped. Any other name stays as it is, up to 255 bytes.
std::string CleanName(std::string_view name);

// In lower case; "xx", which has no flag, when it is empty or no code at all.
std::string CleanCountry(std::string_view country);

}  // namespace server
