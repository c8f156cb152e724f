#pragma once

#include <string_view>

#include "framework/graphics/layout.h"
#include "framework/util/geometry.h"
#include "framework/util/phase.h"

// A screen's layout together with its pictures, and the usual ways of drawing an element.
// Declare it before anything that holds its handles.
class ScreenLayout : public Layout {
public:
    ScreenLayout(std::string_view path, int flags) : Layout(path, flags) {}

    // A piece of the layout's atlas, whether or not an element shows it. A missing one is logged and null.
    PCImage* Piece(std::string_view name) const { return FindImageWithName(name); }
    PCImage** Handle(std::string_view name) const;

    IntPoint Position(std::string_view element) const;
    IntPoint Size(std::string_view element) const;
    IntPoint Center(std::string_view element) const;

    void DrawElement(Graphics* g, std::string_view element) const;
    // Scaled about its centre.
    void DrawElement(Graphics* g, std::string_view element, Point scale) const;
};

// The slow squash and stretch of a headline; `angle` is in radians.
Point Breathing(float angle, float depth = 0.03f);
// Scales a picture about its centre; `corner` is its top left when unscaled.
void DrawBreathing(Graphics* g, const PCImage* image, Point corner, Point scale);
// IMAGE__BG, centred when it is taller than the screen and stretched when it is not.
void DrawMenuBackground(Graphics* g);
// The pulsing hand, with its fingertip at `tip`.
void DrawPointingHand(Graphics* g, Point tip, float phase, float degrees = 0);
