#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "framework/graphics/color.h"
#include "framework/graphics/quad.h"
#include "framework/util/geometry.h"

class ImageFont;
class PCImage;

enum class DrawMode { Normal, Additive, Erase };

// Which part of a line of text stands at the given x.
enum class Align { Left = -1, Center = 0, Right = 1 };

// The immediate-mode drawing context that every screen draws through.
//
// Coordinates are virtual units with the origin at the top left. Angles are degrees, counter-clockwise. A null or
// unloaded image draws nothing. The forms ending in F place exactly; the others snap to whole units. A `part` is a
// rectangle in the image's own pixels, such as PCImage::GetCelRect gives. draw_scopes.h undoes state for you.
class Graphics {
public:
    Graphics(int width, int height);
    explicit Graphics(const PCImage* target);

    // Size and conversions.
    void SetSize(int width, int height);
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    void SetInvertY(bool invert) { invertY_ = invert; }
    bool HasInvertedY() const { return invertY_; }
    void SetCoordinateScale(float sx, float sy) { coordinateScale_ = {sx, sy}; }
    void SetDisplayScale(float sx, float sy) { displayScale_ = {sx, sy}; }
    float GetDisplayScaleX() const { return displayScale_.x; }
    float GetDisplayScaleY() const { return displayScale_.y; }
    int ToScreenX(int x) const { return static_cast<int>(displayScale_.x * x); }
    int ToScreenY(int y) const { return static_cast<int>(displayScale_.y * y); }
    Rect GetRect(int x, int y, int w, int h) const;

    // The colour always applies to text and FillRect, and to images only while colourising is on.
    void SetColor(Color color) { state_.color = color; }
    void SetColor(int r, int g, int b, int a = 255) { state_.color = {r, g, b, a}; }
    Color GetColor() const { return state_.color; }
    int GetRed() const { return state_.color.r; }
    int GetGreen() const { return state_.color.g; }
    int GetBlue() const { return state_.color.b; }
    int GetAlpha() const { return state_.color.a; }
    void SetColorizeImages(bool colorize) { state_.colorize = colorize; }
    bool GetColorizeImages() const { return state_.colorize; }

    void SetDrawMode(DrawMode mode);
    DrawMode GetDrawMode() const { return state_.mode; }

    void Translate(float dx, float dy);
    // Scales all later drawing about (cx, cy). A second call replaces the first; scales do not nest.
    void SetScale(float sx, float sy, float cx, float cy);
    void ResetScale();
    bool HasScale() const { return hasScale_; }

    // Clips ignore the translation and the scale.
    void SetClipRect(int x, int y, int w, int h);
    void FlipClipRect();  // Clips to the band above the clip rectangle instead.
    void ClearClipRect();
    void SetClipRectScreen(int x, int y, int w, int h);  // Real pixels; does not flush.

    // The stack holds the colour, colourising, draw mode, translation and clip.
    void PushState();
    void PopState();
    void ResetDraw();

    // Image draws wait in one batch that all contexts share. `source` is in texture pixels.
    void AddQuad(const PCImage* image, const Quad& quad, const Rect& source, bool flipped);
    void FlushQuads();
    void ClearQuads();

    // Top left at (x, y).
    void DrawImageF(const PCImage* image, float x, float y);
    void DrawImageF(const PCImage* image, float x, float y, const Rect& part);
    void DrawImageCelF(const PCImage* image, float x, float y, int cel);
    void DrawImageCelF(const PCImage* image, float x, float y, int col, int row);
    void DrawImageScaledTLF(const PCImage* image, float x, float y, float sx, float sy);
    void DrawImageScaledTLF(const PCImage* image, float x, float y, float sx, float sy, const Rect& part);
    void DrawImageScaledTLFWithIntTranslate(const PCImage* image, float x, float y, float sx, float sy,
                                            const Rect& part);

    // Centred on (x, y).
    void DrawImageCenteredF(const PCImage* image, float x, float y);
    void DrawImageCenteredF(const PCImage* image, float x, float y, const Rect& part);

    // Transformed about (x, y). The pivot (px, py) is the point of the image, measured from its centre, that stands
    // at (x, y). Negative scales mirror.
    void DrawImageScaledF(const PCImage* image, float x, float y, float sx, float sy, float px = 0, float py = 0);
    void DrawImageScaledF(const PCImage* image, float x, float y, float sx, float sy, const Rect& part, float px = 0,
                          float py = 0);
    void DrawImageRotatedF(const PCImage* image, float x, float y, float degrees, float px = 0, float py = 0);
    void DrawImageRotatedF(const PCImage* image, float x, float y, float degrees, const Rect& part, float px = 0,
                           float py = 0);
    void DrawImageRotatedAndScaledF(const PCImage* image, float x, float y, float degrees, float sx, float sy,
                                    float px = 0, float py = 0);
    void DrawImageRotatedAndScaledF(const PCImage* image, float x, float y, float degrees, float sx, float sy,
                                    const Rect& part, float px = 0, float py = 0);
    void DrawImageShearedF(const PCImage* image, float x, float y, float shearX, float shearY, float px = 0,
                           float py = 0);
    void DrawImageShearedF(const PCImage* image, float x, float y, float shearX, float shearY, const Rect& part,
                           float px = 0, float py = 0);
    void DrawImageShearedAndScaledF(const PCImage* image, float x, float y, float shearX, float shearY, float sx,
                                    float sy, float px = 0, float py = 0);
    void DrawImageShearedAndScaledF(const PCImage* image, float x, float y, float shearX, float shearY, float sx,
                                    float sy, const Rect& part, float px = 0, float py = 0);

    // The same on whole units.
    void DrawImage(const PCImage* image, int x, int y) { DrawImageF(image, x, y); }
    void DrawImage(const PCImage* image, int x, int y, const Rect& part) { DrawImageF(image, x, y, part); }
    void DrawImageCel(const PCImage* image, int x, int y, int cel) { DrawImageCelF(image, x, y, cel); }
    void DrawImageCel(const PCImage* image, int x, int y, int col, int row) { DrawImageCelF(image, x, y, col, row); }
    void DrawImageScaledTL(const PCImage* image, int x, int y, float sx, float sy);
    void DrawImageScaledTL(const PCImage* image, int x, int y, float sx, float sy, const Rect& part);
    void DrawImageCentered(const PCImage* image, int x, int y);
    void DrawImageCentered(const PCImage* image, int x, int y, const Rect& part);
    void DrawImageScaled(const PCImage* image, int x, int y, float sx, float sy, int px = 0, int py = 0);
    void DrawImageScaled(const PCImage* image, int x, int y, float sx, float sy, const Rect& part, int px = 0,
                         int py = 0);
    void DrawImageRotated(const PCImage* image, int x, int y, float degrees, int px = 0, int py = 0);
    void DrawImageRotated(const PCImage* image, int x, int y, float degrees, const Rect& part, int px = 0, int py = 0);
    void DrawImageRotatedAndScaled(const PCImage* image, int x, int y, float degrees, float sx, float sy, int px = 0,
                                   int py = 0);
    void DrawImageRotatedAndScaled(const PCImage* image, int x, int y, float degrees, float sx, float sy,
                                   const Rect& part, int px = 0, int py = 0);

    // Stretched over the whole target.
    void DrawScreen(const PCImage* image);
    void DrawBackgroundImage(const PCImage* image) { DrawScreen(image); }

    // The sector between two angles, which here run clockwise from the right edge: 270 is the top.
    void DrawImagePieF(const PCImage* image, float x, float y, float fromDegrees, float toDegrees);
    // A gauge: the bottom `fraction` of `full` under the rest of `empty`.
    void DrawPercentFromBottom(const PCImage* empty, const PCImage* full, float x, float y, float fraction);
    void FillRect(int x, int y, int w, int h);

    // Text is single-byte, tinted with the current colour; y is the top of the line.
    void SetFont(const ImageFont* font) { font_ = font; }
    void WriteStringF(std::string_view text, float x, float y, Align align = Align::Left);
    void WriteString(std::string_view text, int x, int y, Align align = Align::Left) {
        WriteStringF(text, x, y, align);
    }
    void WriteStringCroppedF(std::string_view text, float x, float y, int maxWidth);
    void WriteStringCropped(std::string_view text, int x, int y, int maxWidth);
    int CroppedStringWidth(std::string_view text, int maxWidth) const;
    void WriteStringRotated(std::string_view text, float x, float y, float degrees);  // Centred on x.
    // Aligns each line within the box from x to x + width.
    void WriteStringWordWrapped(std::string_view text, int x, int y, int width, Align align = Align::Left);
    int WordWrappedHeight(std::string_view text, int width) const;
    int WordWrappedLines(std::string_view text, int width) const;  // Takes a newline for a letter.

private:
    struct State {
        Color color;
        bool colorize = false;
        DrawMode mode = DrawMode::Normal;
        Point translation{};
        bool clipped = false;
        engine::Box clip;
    };

    struct CroppedText {
        std::string_view text;
        float width = 0;
    };

    struct Pose;

    Color QuadColor() const { return state_.colorize ? state_.color : kWhite; }
    float OutputY(float y) const { return invertY_ ? height_ - y : y; }
    Point Scaled(float x, float y) const { return {coordinateScale_.x * x, coordinateScale_.y * y}; }
    Point ToOutput(float x, float y) const;
    void ApplyClip();
    void Restore(const State& state);
    void DrawPosed(const PCImage* image, const std::optional<Rect>& part, float x, float y, const Pose& pose);
    Quad PlaceQuad(float x, float y, float width, float height) const;
    void WriteLine(std::string_view text, Point at, Align align, float degrees);
    float Advance(char c) const;
    CroppedText Crop(std::string_view text, int maxWidth) const;

    int width_;
    int height_;
    bool invertY_ = false;
    bool hasScale_ = false;
    Point displayScale_{1, 1};  // Real pixels per virtual unit.
    Point coordinateScale_{1, 1};
    const ImageFont* font_ = nullptr;
    State state_;
    std::vector<State> savedStates_;
};
