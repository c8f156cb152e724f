#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/renderer.h"
#include "framework/graphics/color.h"
#include "framework/graphics/quad.h"

// The only ways from Graphics to textured triangles. Positions are in the output frame, where y points up; sources
// and texels are in texture pixels.

engine::Color ToEngineColor(Color color);

// One corner of a triangle fan.
struct FanPoint {
    Point position;
    Point texel;
};

inline constexpr size_t kMaxFanPoints = 16;

// These three draw at once. A fan of more than kMaxFanPoints draws nothing.
void drawTriangles(const engine::Texture& texture, std::span<const engine::Vertex> vertices);
void drawTriangleFan(const engine::Texture& texture, std::span<const FanPoint> fan, Color color);
void drawAtPoint(const engine::Texture& texture, Point lowerLeft, const Rect& source, Color color, bool flipped);

// Gathers consecutive quads of one texture into a single draw call.
class QuadBatch {
public:
    static constexpr size_t kCapacity = 1000;

    QuadBatch();

    void Add(const std::shared_ptr<engine::Texture>& texture, const Quad& quad, const Rect& source, Color color,
             bool flipped);
    void Flush();
    void Clear();

private:
    std::shared_ptr<engine::Texture> texture_;  // Shared, as an image may be deleted while its quads wait.
    std::vector<engine::Vertex> vertices_;
};
