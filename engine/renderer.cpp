/*
 * Turns draw requests into vertices in the surface's pixels and hands them to the graphics device.
 * Both drawing methods end in Submit, which applies the current matrix. BeginTarget and EndTarget
 * swap target and matrix together, while blend, colour mask and scissor carry across.
 */
#include "engine/renderer.h"

#include <cassert>

#include "engine/engine.h"

namespace engine {

void Renderer::DrawTriangles(const Texture& texture, std::span<const Vertex> vertices) { Submit(&texture, vertices); }

void Renderer::DrawSolidRect(Point corner, Point oppositeCorner, Color color) {
    const auto at = [&](float x, float y) { return Vertex{.x = x, .y = y, .color = color}; };
    const auto [x0, y0] = corner;
    const auto [x1, y1] = oppositeCorner;
    const Vertex vertices[] = {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y0), at(x1, y1), at(x0, y1)};
    Submit(nullptr, vertices);
}

void Renderer::PushMatrix() { savedMatrices_.push_back(matrix_); }

void Renderer::PopMatrix() {
    if (savedMatrices_.empty()) return;
    matrix_ = savedMatrices_.back();
    savedMatrices_.pop_back();
}

// The step passes through the matrix so far: at scale 2 and offset 10, a dx of 3 makes the offset
// 2 * 3 + 10 = 16.
void Renderer::Translate(float dx, float dy) { matrix_.offset = matrix_.Apply({dx, dy}); }

void Renderer::Scale(float sx, float sy) {
    matrix_.scale.x *= sx;
    matrix_.scale.y *= sy;
}

void Renderer::BeginTarget(const Texture& target) {
    outerSurfaces_.push_back({state_.target, matrix_});
    state_.target = &target;
    matrix_ = {};
}

void Renderer::EndTarget() {
    if (outerSurfaces_.empty()) return;
    state_.target = outerSurfaces_.back().target;
    matrix_ = outerSurfaces_.back().matrix;
    outerSurfaces_.pop_back();
}

void Renderer::Clear(Color color) { device_.Clear(state_.target, color); }

Picture Renderer::ReadPixels() { return device_.ReadPixels(state_.target); }

void Renderer::BeginFrame() {
    matrix_ = {};
    // Pushes and targets that the last frame left unmatched end here.
    savedMatrices_.clear();
    outerSurfaces_.clear();
    state_.target = nullptr;
    drawCalls_ = 0;
    device_.BeginFrame();
}

void Renderer::Submit(const Texture* texture, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    // Counted before the device may decline the draw, so the count does not depend on whether the
    // surface is wanted.
    ++drawCalls_;
    if (!device_.WantsDraws(state_.target)) return;

    // The caller's vertices are const, so a copy is transformed; the member keeps its capacity
    // between draws.
    transformed_.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : transformed_) {
        const Point position = matrix_.Apply({vertex.x, vertex.y});
        vertex.x = position.x;
        vertex.y = position.y;
    }
    device_.Draw(state_, texture, transformed_);
}

Renderer& renderer() {
    assert(Engine::Current() && "Drawing needs a running engine.");
    return Engine::Current()->GetRenderer();
}

}  // namespace engine
