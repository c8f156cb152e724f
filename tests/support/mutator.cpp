/*
 * Makes damaged variants of an input from a seeded generator. Mutated decides whether the input is
 * text or binary, applies a random number of small changes that suit that kind, and sometimes ends
 * with one coarse break. All choices draw on the same generator, so adding or reordering a draw
 * changes what a given seed produces.
 */
#include "tests/support/mutator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t kBytesPerChange = 40;
constexpr std::size_t kMostChanges = 60;
constexpr std::size_t kLongestRun = 300;  // Longer than any field.
constexpr char kDigits[] = "0123456789";

// The edges of the integers; then, as floats, not-a-number, infinity, the greatest, the least and a billion.
constexpr std::uint32_t kOddWords[] = {0,          1,          100,        255,        0xffff,
                                       0xffffffff, 0x7fffffff, 0x80000000, 0x7fc00000, 0x7f800000,
                                       0x7f7fffff, 0xff7fffff, 0x4e6e6b28};

constexpr std::string_view kOddNumbers[] = {
    "",           "0",          "1",           "-1",   "7",     "99",  "256",   "65536",
    "2147483647", "2147483648", "-2147483648", "1e38", "1e999", "nan", "0.001", "99999999999999999999"};

}  // namespace

std::string Mutator::Mutated(std::string input) {
    const bool isText = input.find('\0') == input.npos;
    // Half of the inputs get one or two changes. For the rest the limit grows with the size: 1000
    // bytes allow up to 25, while small inputs allow 3 and huge ones 60.
    const std::size_t most = OneIn(2) ? 2 : std::clamp<std::size_t>(input.size() / kBytesPerChange, 3, kMostChanges);
    for (std::size_t changes = 1 + Below(most); changes > 0; --changes) {
        if (!isText) {
            ChangeWord(input);
        } else if (OneIn(8)) {
            MoveLine(input);
        } else {
            ChangeNumber(input);
        }
    }
    if (OneIn(4)) BreakShape(input);
    return input;
}

// Fields follow texts and flags of any length, so they are looked for at every offset.
void Mutator::ChangeWord(std::string& bytes) {
    std::uint32_t word = 0;
    if (bytes.size() < sizeof word) return;
    // Counts the offsets at which a whole word still fits: 10 bytes give 7, from 0 to 6.
    const std::size_t places = bytes.size() - sizeof word + 1;
    const std::size_t at = Below(places);
    if (OneIn(2)) {
        word = kOddWords[Below(std::size(kOddWords))];
    } else if (OneIn(2)) {
        // A whole number of words away, there is often another field of the same kind.
        const std::size_t from = Below(places) / sizeof word * sizeof word + at % sizeof word;
        // Both offsets leave the same remainder by four, so at 6 the source may be 2, 6 or 10. The
        // minimum keeps the copy inside the input.
        std::memcpy(&word, &bytes[std::min(from, places - 1)], sizeof word);
    } else {
        std::memcpy(&word, &bytes[at], sizeof word);
        // Moves the value by -8 to 8; it wraps around below zero.
        word += Below(17) - 8;
    }
    std::memcpy(&bytes[at], &word, sizeof word);
}

void Mutator::ChangeNumber(std::string& text) {
    const std::size_t digit = text.find_first_of(kDigits, Below(text.size()));
    if (digit == text.npos) return BreakShape(text);
    // Widens the hit to the whole run of digits. If the run starts the text, the search gives
    // npos, and adding one makes that 0.
    const std::size_t start = text.find_last_not_of(kDigits, digit) + 1;
    const std::size_t end = std::min(text.find_first_not_of(kDigits, digit), text.size());
    text.replace(start, end - start, kOddNumbers[Below(std::size(kOddNumbers))]);
}

// Drops a line, or repeats it elsewhere.
void Mutator::MoveLine(std::string& text) {
    const auto anyLineStart = [&] { return text.rfind('\n', Below(text.size())) + 1; };
    const std::size_t start = anyLineStart();
    // Takes the line with its newline; substr cuts the count down where the last line has none.
    const std::string line = text.substr(start, std::min(text.find('\n', start), text.size()) - start + 1);
    if (OneIn(2)) {
        text.erase(start, line.size());
    } else {
        text.insert(anyLineStart(), line);
    }
}

// Works on empty input too, as Below(0) is 0 and each case accepts that position.
void Mutator::BreakShape(std::string& input) {
    const std::size_t at = Below(input.size());
    const std::size_t length = 1 + Below(kLongestRun);
    const auto byte = static_cast<char>(random_());
    switch (Below(4)) {
        case 0: input.resize(at); break;
        case 1: input.erase(at, length); break;
        case 2: input.insert(at, length, byte); break;
        default: input.replace(at, 1, 1, byte); break;
    }
}
