#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class GraphicsDevice;
class Texture;
struct Picture;

// Straight alpha, 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
};

struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;  // 0..1 across the texture.
    float v = 0;
    Color color;  // Multiplies the texture.
};

enum class Blend {
    Normal,     // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    Additive,   // SRC_ALPHA, ONE
    Erase,      // ZERO, ONE_MINUS_SRC_ALPHA
    Composite,  // Normal, but alpha builds up (ONE_MINUS_DST_ALPHA, ONE): for drawing into a transparent target.
};

struct ColorMask {
    bool red = true;
    bool green = true;
    bool blue = true;
    bool alpha = true;

    bool operator==(const ColorMask&) const = default;
};

struct RenderState {
    Blend blend = Blend::Normal;
    ColorMask colorMask;
    std::optional<Box> scissor;       // In pixels, whatever the matrix.
    const Texture* target = nullptr;  // Null is the window.
};

// Draws triangles, each call at once and without culling. Positions pass through the current matrix and are then
// pixels from the bottom left of the window or target. A frame starts black with the identity matrix; the rest of the
// state carries over from the frame before.
class Renderer {
public:
    explicit Renderer(GraphicsDevice& device) : device_(device) {}

    void DrawTriangles(const Texture& texture, std::span<const Vertex> vertices);
    void DrawSolidRect(Point corner, Point oppositeCorner, Color color);

    const RenderState& State() const { return state_; }
    void SetBlend(Blend blend) { state_.blend = blend; }
    void SetColorMask(ColorMask mask) { state_.colorMask = mask; }
    void SetScissor(std::optional<Box> box) { state_.scissor = box; }

    // Translate and Scale multiply the current matrix, so the last one given is the first applied to a position.
    void PushMatrix();
    void PopMatrix();
    void Translate(float dx, float dy);
    void Scale(float sx, float sy);

    // Sends drawing into a render target, under the identity matrix, until the matching EndTarget.
    void BeginTarget(const Texture& target);
    void EndTarget();

    // Sets every pixel of the window or target, whatever the scissor and the colour mask.
    void Clear(Color color);

    // The window or target as drawn so far. The headless back end answers a black picture.
    Picture ReadPixels();

    // Counted from the start of the latest frame.
    int DrawCalls() const { return drawCalls_; }

    void BeginFrame();

private:
    // Callers turn their own vertices, so scaling and moving are all that a matrix needs.
    struct Matrix {
        Point scale{1, 1};
        Point offset;

        Point Apply(Point p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    };

    // What EndTarget goes back to.
    struct Surface {
        const Texture* target = nullptr;
        Matrix matrix;
    };

    void Submit(const Texture* texture, std::span<const Vertex> vertices);

    GraphicsDevice& device_;
    RenderState state_;
    Matrix matrix_;
    std::vector<Matrix> savedMatrices_;
    std::vector<Surface> outerSurfaces_;
    std::vector<Vertex> transformed_;
    int drawCalls_ = 0;
};

// The running engine's renderer.
Renderer& renderer();

}  // namespace engine
