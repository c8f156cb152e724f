#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/graphics/graphics.h"

// Records draws and replays them into a render target, which must outlive it, as must the images and fonts drawn.
// Each recorder takes the arguments of the Graphics operation of its name.
class BufferedGraphics {
public:
    explicit BufferedGraphics(PCImage* target);

    void SetSize(int width, int height);
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }

    // These are only kept for the caller: everything is replayed in white.
    void SetColor(int r, int g, int b, int a = 255) { color_ = {r, g, b, a}; }
    int GetRed() const { return color_.r; }
    int GetGreen() const { return color_.g; }
    int GetBlue() const { return color_.b; }
    int GetAlpha() const { return color_.a; }
    void SetColorizeImages(bool colorize) { colorize_ = colorize; }
    bool GetColorizeImages() const { return colorize_; }

    void DrawImage(auto... args) {
        commands_.push_back([=](Graphics& g) { g.DrawImage(args...); });
    }
    void DrawImageF(auto... args) {
        commands_.push_back([=](Graphics& g) { g.DrawImageF(args...); });
    }
    void DrawImageRotated(auto... args) {
        commands_.push_back([=](Graphics& g) { g.DrawImageRotated(args...); });
    }
    void DrawImageRotatedF(auto... args) {
        commands_.push_back([=](Graphics& g) { g.DrawImageRotatedF(args...); });
    }
    void DrawImageScaled(auto... args) {
        commands_.push_back([=](Graphics& g) { g.DrawImageScaled(args...); });
    }
    void DrawImageScaledF(auto... args) {
        commands_.push_back([=](Graphics& g) { g.DrawImageScaledF(args...); });
    }
    void DrawImageRotatedAndScaled(auto... args) {
        commands_.push_back([=](Graphics& g) { g.DrawImageRotatedAndScaled(args...); });
    }
    void DrawImageRotatedAndScaledF(auto... args) {
        commands_.push_back([=](Graphics& g) { g.DrawImageRotatedAndScaledF(args...); });
    }

    // `cel` is a number, or a column and a row. One outside the grid records the whole image.
    void DrawImageCel(const PCImage* image, int x, int y, auto... cel) { DrawImageCelF(image, x, y, cel...); }
    void DrawImageCelF(const PCImage* image, float x, float y, int cel);
    void DrawImageCelF(const PCImage* image, float x, float y, int col, int row);

    void SetFont(const ImageFont* font) { font_ = font; }
    void WriteString(std::string_view text, int x, int y, Align align = Align::Left) {
        WriteStringF(text, x, y, align);
    }
    void WriteStringF(std::string_view text, float x, float y, Align align = Align::Left);

    void ClearCmdList() { commands_.clear(); }
    void BeginDraw() { ClearCmdList(); }
    // Clears the target and replays everything into it. The commands stay recorded.
    void EndDraw();

private:
    using BufferedCmd = std::function<void(Graphics&)>;

    void Render(Graphics& g) const;

    PCImage* target_;
    int width_;
    int height_;
    Color color_;
    bool colorize_ = false;
    const ImageFont* font_ = nullptr;
    std::vector<BufferedCmd> commands_;
};
