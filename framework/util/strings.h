#pragma once

#include <optional>
#include <string>
#include <string_view>

// Formatting, encodings, paths and the name=value lines of font and atlas files.

// printf into a string of any length. The compiler checks the arguments against the format.
[[gnu::format(printf, 1, 2)]] std::string FormatString(const char* format, ...);

// Takes a verbose trace line and keeps it out of the log.
inline void no_debug_print(std::string_view /*text*/) {}

void RemoveChar(std::string& text, char c);

inline constexpr std::string_view kDelimiters = " \t\r\n";

// Whether `text` is empty or holds only spaces, tabs and line ends.
bool AllDelimiters(std::string_view text);

// The first run of characters that are not delimiters; empty when there is none.
std::string_view FirstWord(std::string_view text);

// Decodes the UTF-8 character that `text` starts with and drops it from `text`.
// Answers 0 and leaves `text` alone at its end or at an invalid sequence.
char32_t readNextChar(std::string_view& text);

// To Latin-1, which the fonts draw. Other characters are dropped; an invalid sequence ends the text.
std::string UTF8ToExtendedASCII(std::string_view utf8);

// Keeps ASCII letters and digits, and writes every other byte as %XX.
std::string URLEncodedString(std::string_view text);

// Whether `word` occurs in `line` before a delimiter, a '=' or the end.
bool ContainsString(std::string_view line, std::string_view word);

// The value of name=value, or of name="value" when `quoted`.
std::optional<std::string> GetValueByName(std::string_view line, std::string_view name, bool quoted);

// "levels/world1/level1.bin" gives "levels/world1/"; a bare name gives "".
std::string GetPath(std::string_view path);

// "logo.png" gives "logo"; a name without a dot stays whole.
std::string RemoveFileEnding(std::string_view name);

// "logo.png" gives ".png"; a name without a dot gives "".
std::string GetFileEnding(std::string_view name);
