/*
 * Implements text helpers on string views, copying into a new string where a result must own its
 * characters. The name=value lookups share TextAfter, which returns the rest of the line behind a
 * match, so a rejected match is followed by a search of that rest. The UTF-8 conversion likewise
 * consumes its view one character at a time through readNextChar until that answers 0.
 */
#include "framework/util/strings.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr auto kNotFound = std::string_view::npos;
constexpr std::string_view kBlanks = " \t";

// When every character is skipped the search gives npos; the min turns that into the text's size,
// because substr throws for a start beyond the end.
std::string_view SkipAny(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

// What follows the first match of `word`. A character that breaks a match does not start the next one.
std::optional<std::string_view> TextAfter(std::string_view text, std::string_view word) {
    if (word.empty()) return std::nullopt;
    std::size_t matched = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        matched = text[at] == word[matched] ? matched + 1 : 0;
        if (matched == word.size()) return text.substr(at + 1);
    }
    return std::nullopt;
}

// Takes what lies between the first two quotes, wherever they stand in the text. There are no
// escapes, and a missing closing quote gives no value.
std::optional<std::string> QuotedValue(std::string_view text) {
    const std::size_t open = text.find('"');
    if (open == kNotFound) return std::nullopt;
    const std::size_t close = text.find('"', open + 1);
    if (close == kNotFound) return std::nullopt;
    return std::string(text.substr(open + 1, close - open - 1));
}

std::string PlainValue(std::string_view text) {
    text = SkipAny(text, kBlanks);
    return std::string(text.substr(0, text.find_first_of(kBlanks)));
}

// The bytes in the sequence that `lead` starts, or 0. Leads that can start an overlong form, a surrogate
// or a value beyond Unicode are refused outright.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE1 && lead <= 0xEF && lead != 0xED) return 3;
    if (lead >= 0xF1 && lead <= 0xF3) return 4;
    return 0;
}

bool IsAsciiLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string FormatString(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // This first pass only measures. It uses up the argument list, which is why va_start has to
    // run again before the pass that writes.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A formatting error gives a negative length, which becomes an empty string here.
    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

void RemoveChar(std::string& text, char c) { std::erase(text, c); }

bool AllDelimiters(std::string_view text) { return SkipAny(text, kDelimiters).empty(); }

std::string_view FirstWord(std::string_view text) {
    text = SkipAny(text, kDelimiters);
    return text.substr(0, text.find_first_of(kDelimiters));
}

char32_t readNextChar(std::string_view& text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || length > text.size()) return 0;

    // The shift leaves the payload bits of the lead byte: for two bytes 0x7F >> 2 is 0x1F. C3 A9
    // thus starts as 3, and 3 << 6 joined with 0x29 gives 0xE9.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // The view moves on only after every continuation byte has passed, so a failure leaves the
    // caller's text untouched.
    text.remove_prefix(length);
    return value;
}

std::string UTF8ToExtendedASCII(std::string_view utf8) {
    std::string latin1;
    while (const char32_t character = readNextChar(utf8)) {
        // Control characters, line ends included, are dropped along with those above 0xFF. A zero
        // character ends the loop just as the end of the text does.
        if (character >= ' ' && character <= 0xFF) latin1 += static_cast<char>(character);
    }
    return latin1;
}

std::string URLEncodedString(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsAsciiLetterOrDigit(c)) {
            encoded += c;
        } else {
            // Without the cast a negative char would be widened with its sign, and C3 would print
            // as FFFFFFC3.
            encoded += FormatString("%%%02X", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

bool ContainsString(std::string_view line, std::string_view word) {
    // In "chars char=5" the first match of "char" is turned down because of the 's', and the
    // second is accepted because of the '='.
    for (auto rest = TextAfter(line, word); rest; rest = TextAfter(*rest, word)) {
        if (rest->empty() || rest->front() == '=' || kDelimiters.find(rest->front()) != kNotFound) return true;
    }
    return false;
}

std::optional<std::string> GetValueByName(std::string_view line, std::string_view name, bool quoted) {
    for (auto rest = TextAfter(line, name); rest; rest = TextAfter(*rest, name)) {
        rest = SkipAny(*rest, kBlanks);
        // The first match followed by '=' settles the answer, even if QuotedValue then finds no
        // quotes. Blanks may stand on either side of the '='.
        if (rest->starts_with('=')) return quoted ? QuotedValue(*rest) : PlainValue(rest->substr(1));
    }
    return std::nullopt;
}

std::string GetPath(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == kNotFound ? std::string() : std::string(path.substr(0, separator + 1));
}

std::string RemoveFileEnding(std::string_view name) { return std::string(name.substr(0, name.rfind('.'))); }

std::string GetFileEnding(std::string_view name) {
    // Without a dot rfind gives npos, which the min turns into the size, so the result is empty.
    return std::string(name.substr(std::min(name.rfind('.'), name.size())));
}
