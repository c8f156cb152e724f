#pragma once

#include <string_view>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image_font.h"
#include "game/assets/atlas.h"

namespace desktop {

inline constexpr Color kHighlight{255, 228, 92};

// A dialog's own copies of its art and of the game's fonts: it may open before the game has loaded any.
struct DialogArt {
    Atlas atlas{"graphics/stand_in_atlas"};
    ImageFont headlineFont{"fonts/oingo48.fnt"};
    ImageFont textFont{"fonts/oingo32.fnt"};
};

// How a line of text is set. One that is wider than `maxWidth` shrinks to fit.
struct Lettering {
    bool headline = false;
    float scale = 1;
    float maxWidth = 500;
    Align align = Align::Center;
    Color color = kWhite;
};

// Draws a dialog's pieces and its texts, which are UTF-8.
class Canvas {
public:
    Canvas(Graphics* g, DialogArt& art) : g_(g), art_(art) {}

    void Piece(std::string_view name, Point center, float scaleX = 1, float scaleY = 1);
    void ProgressBar(Point center, float share);
    // `at.y` is the middle of the capitals. Answers the width of the line.
    float Line(std::string_view text, Point at, const Lettering& lettering = {});
    // Wrapped to the width of the panel.
    void Paragraph(std::string_view text, Point center);

private:
    Graphics* g_;
    DialogArt& art_;
};

}  // namespace desktop
