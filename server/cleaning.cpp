#include "server/cleaning.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kMaxCountryBytes = 15;

bool IsControl(unsigned char byte) { return byte < ' ' || byte == 0x7f; }
bool IsContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The bytes of the UTF-8 character that the text begins with; 0 when it is cut or is none.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return 1;
    if (lead < 0xc2 || lead > 0xf4) return 0;
    const std::size_t length = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    return length <= text.size() && std::ranges::all_of(text.substr(1, length - 1), IsContinuation) ? length : 0;
}

char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string CleanName(std::string_view name) {
    std::string clean;
    for (name = name.substr(0, kMaxNameBytes); !name.empty();) {
        const std::size_t length = CharacterLength(name);
        clean += IsControl(name.front()) ? " " : name.substr(0, length);
        name.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return clean.find_first_not_of(' ') == clean.npos ? "Player" : clean;
}

std::string CleanCountry(std::string_view country) {
    std::string code(country);
    std::ranges::transform(code, code.begin(), ToLower);
    const bool plain = code.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") == code.npos;
    return plain && !code.empty() && code.size() <= kMaxCountryBytes ? code : "xx";
}

}  // namespace server
