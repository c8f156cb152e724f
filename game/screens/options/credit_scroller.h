#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/graphics/color.h"

class Graphics;
class ImageFont;
class PCImage;

// A list of topics and names that rolls endlessly up through a window, fading at its edges.
class CreditScroller {
public:
    struct CSElement {
        enum class Kind { Topic, Person, Space };

        Kind kind;
        std::string text;
        PCImage** image = nullptr;  // Shown in place of the text.
        int space = 0;              // May be negative.
    };

    void SetTopicStyle(ImageFont* font, Color color) { topicStyle_ = {font, color}; }
    void SetLinesStyle(ImageFont* font, Color color) { lineStyle_ = {font, color}; }
    void SetSpacing(int beforeTopic, int afterTopic, int afterLine);
    void SetRect(int x, int y, int width, int height) { window_ = {x, y, width, height}; }
    void SetSpeed(float pixelsPerTick) { speed_ = pixelsPerTick; }
    // The height of the zones in which lines fade. Nothing shows until it is set.
    void SetLineFade(int pixels) { lineFade_ = pixels; }

    void AddTopic(std::string_view text) { elements_.push_back({CSElement::Kind::Topic, std::string(text)}); }
    void AddTopic(PCImage** image) { elements_.push_back({CSElement::Kind::Topic, {}, image}); }
    void AddPerson(std::string_view text) { elements_.push_back({CSElement::Kind::Person, std::string(text)}); }
    void AddSpace(int pixels) { elements_.push_back({CSElement::Kind::Space, {}, nullptr, pixels}); }
    // Measures the list and puts it just below the window.
    void Build();

    void UpdateF(float ticks);
    void Move(float dy);
    void Draw(Graphics* g, int alpha) const;

    const std::vector<CSElement>& Elements() const { return elements_; }
    // Of the first element, from the top of the window.
    float Position() const { return position_; }

private:
    struct Style {
        ImageFont* font = nullptr;
        Color color = kWhite;
    };

    struct Window {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    struct Extent {
        int before;
        int body;
        int after;

        int Total() const { return before + body + after; }
    };

    const Style& StyleOf(const CSElement& element) const;
    Extent Measure(const CSElement& element) const;
    float Visibility(float y, int height) const;
    void WrapAtEnd();
    void DrawElement(Graphics* g, const CSElement& element, float y, int alpha) const;

    std::vector<CSElement> elements_;
    Style topicStyle_;
    Style lineStyle_;
    int beforeTopic_ = 0;
    int afterTopic_ = 0;
    int afterLine_ = 0;
    Window window_;
    float position_ = 0;
    float totalHeight_ = 0;
    float speed_ = 0.5f;
    int lineFade_ = 0;
};
