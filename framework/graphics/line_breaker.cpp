/*
 * Wraps text greedily. FitLine takes as many whole words as stay narrower than the box, and
 * BreakLines cuts that piece off the front and repeats until a piece reaches the end. The lines
 * are views into the caller's characters, which must outlive them.
 */
#include "framework/graphics/line_breaker.h"

#include <algorithm>

#include "framework/graphics/image_font.h"

namespace {

struct Fit {
    size_t length = 0;  // 0 when not even the first word fits.
    bool endsText = false;
};

size_t WordEnd(std::string_view text, size_t from, std::string_view delimiters) {
    return std::min(text.find_first_of(delimiters, from), text.size());
}

Fit FitLine(const ImageFont& font, std::string_view text, int width, std::string_view delimiters) {
    size_t fitted = 0;
    while (true) {
        const size_t end = WordEnd(text, fitted, delimiters);
        // The delimiter after the word is left out of the measurement, so a blank at the edge does
        // not push its word down.
        if (font.StringWidth(text.substr(0, end)) >= width) return {fitted};
        if (end == text.size()) return {end, true};
        fitted = end + 1;
        if (text[end] == '\n') return {fitted};
    }
}

}  // namespace

std::vector<std::string_view> BreakLines(const ImageFont& font, std::string_view text, int width,
                                         bool breakAtNewlines) {
    std::vector<std::string_view> lines;
    if (text.empty() || width <= 0) return lines;

    const std::string_view delimiters = breakAtNewlines ? " \n" : " ";
    bool mayOverflow = false;
    for (Fit fit; !fit.endsText;) {
        fit = FitLine(font, text, width, delimiters);
        // The first length of 0 yields an empty line; the next pass takes the word whole, so the
        // loop cannot stall.
        const bool overflows = fit.length == 0 && mayOverflow;
        // For the last word the + 1 points past the end, and substr cuts it back.
        lines.push_back(text.substr(0, overflows ? WordEnd(text, 0, delimiters) + 1 : fit.length));
        text.remove_prefix(lines.back().size());
        mayOverflow = !overflows;
    }
    return lines;
}
