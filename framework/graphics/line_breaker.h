#pragma once

#include <string_view>
#include <vector>

class ImageFont;

// Cuts `text` into lines narrower than `width`, after blanks and, if `breakAtNewlines`, after every newline. Each line
// keeps its closing blank or newline. A word too wide for the box gets a line to itself, after an empty one if it
// opens the text or follows another such word. An empty text or box has no lines.
std::vector<std::string_view> BreakLines(const ImageFont& font, std::string_view text, int width, bool breakAtNewlines);
