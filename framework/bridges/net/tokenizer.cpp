/*
 * Cuts a text into numbers, words and lines by moving one shared cursor over a view of the
 * caller's characters. CP_InitWithChars must come first, and the characters must outlive the
 * reads. The CP_ readers leave the cursor on the next letter or digit outside a comment, while the
 * CP2_ readers pass only white space or line breaks, so punctuation stays part of a field.
 */
#include "framework/bridges/net/tokenizer.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

constexpr char kCommentMark = '#';
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kLineBreaksAndTab = "\r\n\t";
constexpr std::string_view kWhitespace = "\r\n\t ";
constexpr std::size_t kMaxDigits = 127;

std::string_view sChars;
std::size_t sCharPos = 0;

bool AtEnd(std::size_t pos) { return pos >= sChars.size(); }

// Both stop at the end of the text.
std::size_t SkipOver(std::string_view set, std::size_t pos) {
    // A failed search gives npos, the largest size, which the minimum turns into the end of the
    // text.
    return std::min(sChars.find_first_not_of(set, pos), sChars.size());
}

std::size_t SkipUntil(std::string_view set, std::size_t pos) {
    return std::min(sChars.find_first_of(set, pos), sChars.size());
}

bool IsWordCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::size_t SkipToWord(std::size_t pos) {
    bool inComment = false;
    for (; !AtEnd(pos); ++pos) {
        // Each mark flips the state, so in "#a# 12" the walk stops at the 1. A comment that is
        // never closed runs to the end.
        if (sChars[pos] == kCommentMark) inComment = !inComment;
        if (!inComment && IsWordCharacter(sChars[pos])) break;
    }
    return pos;
}

std::size_t SkipLeadingComment(std::size_t pos) {
    if (AtEnd(pos)) return sChars.size();
    return sChars[pos] == kCommentMark ? SkipToWord(pos) : pos;
}

int NumberBetween(std::size_t start, std::size_t end) {
    const std::string_view digits = sChars.substr(start, std::min(end - start, kMaxDigits));
    int value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // With no digits from_chars leaves the value at 0; 99999999999 does not fit and gives INT_MAX.
    return result.ec == std::errc::result_out_of_range ? std::numeric_limits<int>::max() : value;
}

std::string_view TextBetween(std::size_t start, std::size_t end, std::size_t capacity) {
    // A capacity of 0 counts as 1, which keeps the subtraction from wrapping round. Capacity 4
    // cuts "abcdef" to "abc".
    return sChars.substr(start, std::min(end - start, std::max<std::size_t>(capacity, 1) - 1));
}

}  // namespace

void CP_InitWithChars(const char* chars, int length) {
    sCharPos = 0;
    sChars = {};
    if (!chars || length < 0) return;
    sChars = length == 0 ? std::string_view(chars) : std::string_view(chars, length);
}

// Only computes a position; the cursor stays where it is.
int CP_DisposeComment(int pos) { return static_cast<int>(SkipLeadingComment(pos)); }

bool CP_ParseInt(int* value) {
    const std::size_t start = SkipLeadingComment(sCharPos);
    if (AtEnd(start)) return false;
    const std::size_t end = SkipOver(kDigits, start);
    *value = NumberBetween(start, end);
    // In "12,34" this passes the comma and stops at the 3. At "x7" the value is 0 and the cursor
    // stays on the x, so CP_ParseLine can still read it.
    sCharPos = SkipToWord(end);
    return true;
}

bool CP_ParseLine(std::string* line, std::size_t capacity) {
    const std::size_t start = SkipLeadingComment(sCharPos);
    if (AtEnd(start)) return false;
    const std::size_t end = SkipUntil(kLineBreaks, start);
    *line = TextBetween(start, end, capacity);
    sCharPos = SkipToWord(end);
    return true;
}

bool CP2_ParseInt(int* value) {
    const std::size_t end = SkipOver(kDigits, sCharPos);
    // White space is skipped only after a number, so a blank under the cursor makes the read fail.
    if (end == sCharPos) return false;
    *value = NumberBetween(sCharPos, end);
    sCharPos = SkipOver(kWhitespace, end);
    return true;
}

bool CP2_ParseString(std::string* token, std::size_t capacity, bool keepBlanks) {
    // From "a b", a tab and "c", keepBlanks takes "a b"; without it the token is "a".
    const std::size_t end = SkipUntil(keepBlanks ? kLineBreaksAndTab : kWhitespace, sCharPos);
    if (end == sCharPos) return false;
    *token = TextBetween(sCharPos, end, capacity);
    sCharPos = SkipOver(kWhitespace, end);
    return true;
}

bool CP2_ParseLine(std::string* line, std::size_t capacity) {
    if (AtEnd(sCharPos)) return false;
    const std::size_t end = SkipUntil(kLineBreaks, sCharPos);
    *line = TextBetween(sCharPos, end, capacity);
    // Blank lines after this one are swallowed too, but the next line keeps its leading spaces and
    // tabs, which CP2_SkipLine would drop.
    sCharPos = SkipOver(kLineBreaks, end);
    return true;
}

bool CP2_SkipLine() {
    sCharPos = SkipOver(kWhitespace, SkipUntil(kLineBreaks, sCharPos));
    return !AtEnd(sCharPos);
}

bool IsFailureAnswer(const char* body, int length) {
    return !body || length < 1 || std::string_view(body, length).starts_with("_err");
}
