#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the readers of atlases, fonts and layouts share.

// Logs a fault in the shipped content. The line starts with "MISSING", which tests look out for.
void LogMissing(std::string_view message);

// With the flag, "a.png" becomes "a" + PCImage::GetResolutionExtension() + ".png".
std::string ResolvedName(std::string_view path, bool withResolution);

// The lines of a text file in the resource folder; nothing when it cannot be opened.
std::optional<std::vector<std::string>> ReadResourceLines(std::string_view path);

// The whole number that `text` starts with, or 0. It is kept within the size of the largest picture, so that sums of
// them are safe whatever the file holds.
int ParseMeasure(std::string_view text);
