/*
 * Builds resource names for the current resolution, reads text files into lines and parses the
 * measures in them.
 */
#include "framework/graphics/resource_files.h"

#include <algorithm>
#include <charconv>

#include "engine/log.h"
#include "engine/picture.h"
#include "framework/files/file.h"
#include "framework/graphics/pc_image.h"
#include "framework/scene/board.h"
#include "framework/util/strings.h"

void LogMissing(std::string_view message) { engine::Log("MISSING {}", message); }

std::string ResolvedName(std::string_view path, bool withResolution) {
    if (!withResolution) return std::string(path);
    return RemoveFileEnding(path) + PCImage::GetResolutionExtension() + GetFileEnding(path);
}

// A file that opens but yields no lines gives an empty list, which callers can tell from the
// nothing of a failed open.
std::optional<std::vector<std::string>> ReadResourceLines(std::string_view path) {
    const FileHandle file = s3eFileOpen(Board::GetResourceFolder() + std::string(path), "rb");
    if (!file) return std::nullopt;
    std::vector<std::string> lines;
    while (auto line = s3eFileReadString(*file)) lines.push_back(std::move(*line));
    return lines;
}

int ParseMeasure(std::string_view text) {
    const std::string_view word = FirstWord(text);
    int value = 0;
    // On failure from_chars leaves value alone, so "abc" and a number too large for an int both
    // give 0 rather than reaching the clamp, while "12px" gives 12.
    std::from_chars(word.data(), word.data() + word.size(), value);
    return std::clamp(value, -engine::kMaxPictureSide, engine::kMaxPictureSide);
}
