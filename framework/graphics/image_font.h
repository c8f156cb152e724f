#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/util/geometry.h"

class PCImage;

// A bitmap font of 256 glyphs: a picture, a glyph file (.fnt) and a settings file (.txt) of the same name.
class ImageFont {
public:
    // One byte's rectangle in the picture and its place relative to the pen, in font pixels.
    struct Glyph {
        bool Exists() const { return xAdvance >= 1; }

        Rect rect{};
        int xOffset = 0;
        int yOffset = 0;
        int xAdvance = 0;
    };

    explicit ImageFont(std::string_view path, bool withResolution = true);
    // Lets two fonts share their metrics and differ in their pictures.
    ImageFont(std::string_view path, std::string_view picturePath, bool withResolution);
    ~ImageFont();

    // Measures are in virtual units.
    int StringWidth(std::string_view text, bool asciiOnly = false) const;
    int CharWidth(char c) const;
    int CharOffsetX(char c) const { return GetGlyph(c).xOffset; }
    int GetHeight() const { return static_cast<int>(lineHeight_ * scale_); }

    // Settings are in font pixels.
    void SetCharSpacing(int spacing) { charSpacing_ = spacing; }
    int GetCharSpacing() const { return charSpacing_; }
    void SetHeight(int height) { lineHeight_ = height; }
    void SetDrawOffset(int x, int y);
    Point GetDrawOffset() const { return drawOffset_; }

    void SetScale(float scale);
    float GetScale() const { return scale_; }
    // Multiplies the scale of SetScale until RestoreScale; two calls do not compound.
    void SetTemporaryScale(float factor);
    void RestoreScale();

    const Glyph& GetGlyph(char c) const { return glyphs_[static_cast<unsigned char>(c)]; }
    const PCImage* GetPicture() const { return picture_.get(); }

private:
    void ReadGlyph(std::string_view line);
    void ReadSetting(std::string_view line);
    int Scaled(int width) const;

    std::unique_ptr<PCImage> picture_;
    std::array<Glyph, 256> glyphs_{};
    int lineHeight_ = 0;
    int charSpacing_ = 0;
    Point drawOffset_{};
    float scale_ = 1;
    float baseScale_ = 1;
    bool scaling_ = false;  // Whether widths follow the scale; drawing always does.
    bool savedScaling_ = false;
};
