/*
 * Turns quads and fans into lists of separate triangles and hands them to the renderer. The free
 * functions draw at once, whereas QuadBatch holds quads back until the texture changes, the batch
 * is full or Flush is called. Whoever mixes the two must flush the batch first, or the waiting
 * quads are drawn later than the direct ones.
 */
#include "framework/graphics/texture_drawing.h"

#include <array>

#include "engine/texture.h"

namespace {

constexpr size_t kVerticesPerQuad = 6;

// Scales texels to the 0 to 1 range of texture coordinates: texel 64 of a texture 256 wide becomes
// 0.25.
engine::Vertex MakeVertex(const engine::Texture& texture, Point position, Point texel, engine::Color color) {
    return {position.x, position.y, texel.x / texture.Width(), texel.y / texture.Height(), color};
}

std::array<engine::Vertex, kVerticesPerQuad> Triangulate(const engine::Texture& texture, const Quad& quad,
                                                         const Rect& source, Color color, bool flipped) {
    const engine::Color tint = ToEngineColor(color);
    // Texture rows count downward while positions count upward, so the lower corners take the
    // larger y. A source from y 10 to 30 puts 30 at the bottom, or 10 when flipped.
    const float top = flipped ? source.Bottom() : source.y;
    const float bottom = flipped ? source.y : source.Bottom();
    const engine::Vertex lowerLeft = MakeVertex(texture, quad[0], {source.x, bottom}, tint);
    const engine::Vertex lowerRight = MakeVertex(texture, quad[1], {source.Right(), bottom}, tint);
    const engine::Vertex upperRight = MakeVertex(texture, quad[2], {source.Right(), top}, tint);
    const engine::Vertex upperLeft = MakeVertex(texture, quad[3], {source.x, top}, tint);
    return {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft};
}

}  // namespace

engine::Color ToEngineColor(Color color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

void drawTriangles(const engine::Texture& texture, std::span<const engine::Vertex> vertices) {
    engine::renderer().DrawTriangles(texture, vertices);
}

void drawTriangleFan(const engine::Texture& texture, std::span<const FanPoint> fan, Color color) {
    if (fan.size() < 3 || fan.size() > kMaxFanPoints) return;
    std::array<engine::Vertex, 3 * (kMaxFanPoints - 2)> vertices;
    size_t count = 0;
    // Each point from the third on closes a triangle with its predecessor and the first: 5 points
    // give (0,1,2), (0,2,3) and (0,3,4). The array has room for the 14 triangles of a full fan.
    for (size_t i = 2; i < fan.size(); ++i) {
        for (const FanPoint& point : {fan[0], fan[i - 1], fan[i]}) {
            vertices[count++] = MakeVertex(texture, point.position, point.texel, ToEngineColor(color));
        }
    }
    drawTriangles(texture, std::span(vertices).first(count));
}

void drawAtPoint(const engine::Texture& texture, Point lowerLeft, const Rect& source, Color color, bool flipped) {
    drawTriangles(texture,
                  Triangulate(texture, MakeQuad(lowerLeft, source.width, source.height), source, color, flipped));
}

QuadBatch::QuadBatch() { vertices_.reserve(kCapacity * kVerticesPerQuad); }

void QuadBatch::Add(const std::shared_ptr<engine::Texture>& texture, const Quad& quad, const Rect& source, Color color,
                    bool flipped) {
    if (texture != texture_) {
        // The waiting quads must go out while texture_ still names their own texture; this also
        // keeps the drawing order.
        Flush();
        texture_ = texture;
    }
    const auto vertices = Triangulate(*texture, quad, source, color, flipped);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Vertices arrive six at a time, so the size meets the limit exactly and the reserved storage
    // never grows.
    if (vertices_.size() == kCapacity * kVerticesPerQuad) Flush();
}

void QuadBatch::Flush() {
    // Also covers the first Add, when texture_ is still null.
    if (vertices_.empty()) return;
    drawTriangles(*texture_, vertices_);
    vertices_.clear();
}

// Drops waiting quads without drawing them and lets go of the texture.
void QuadBatch::Clear() {
    vertices_.clear();
    texture_.reset();
}
