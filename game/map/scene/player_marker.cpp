/*
 * Moves the marker by a clock: RestAt and Jump lay out a curve and set the time, Advance runs the
 * time up to kSettled, and Draw turns it into a place on the curve, adding the bob and the
 * sparkles.
 */
#include "game/map/scene/player_marker.h"

#include <cmath>

#include "framework/graphics/draw_scopes.h"
#include "framework/util/geometry_ops.h"
#include "framework/util/random.h"
#include "game/assets/atlas.h"

namespace {

constexpr int kSparklesPerKind = 32;
constexpr float kOrbitRadius = 24;
constexpr int kHoverHeight = 50;
constexpr float kBobHeight = 15;
constexpr Point kJumpLift{0, -104};
constexpr float kJumpSpeed = 0.0125f;

}  // namespace

PlayerMarker::PlayerMarker(Atlas& atlas) : image_(atlas.Piece("level_selection_player_marker")) {
    const PCImage* sparkle = atlas.Piece("sphere_particle", 3);
    for (const int cel : {SphereParticle::kRandomCel, 0}) {
        for (int i = 0; i < kSparklesPerKind; ++i) {
            sparkles_.emplace_back(sparkle, 0, 0, kOrbitRadius, ToRadians(Rand(360.0f)), /*additive=*/true, cel);
        }
    }
}

Point PlayerMarker::HoverPoint(IntPoint dot) const {
    return ToPoint({dot.x, dot.y - kHoverHeight - image_->GetHeight() / 2});
}

// A jump from the dot to itself gives Draw a path; setting the time to its end skips the wait and
// the flight.
void PlayerMarker::RestAt(IntPoint dot) {
    Jump(dot, dot);
    time_ = kSettled;
}

void PlayerMarker::Jump(IntPoint from, IntPoint to) {
    const Point start = HoverPoint(from);
    const Point end = HoverPoint(to);
    path_.emplace(start, Blend(start, end, 0.5f) + kJumpLift, Blend(start, end, 0.75f) + kJumpLift, end);
    // At 0.0125 a tick, the marker waits 40 ticks, flies for 80 and rests for another 80.
    time_ = -0.5f;
}

bool PlayerMarker::Busy() const { return time_ < 1.9f; }

bool PlayerMarker::Advance(float ticks) {
    // This check makes the true below come once per jump: later calls stop here.
    if (time_ >= kSettled) return false;
    time_ = MoveTowards(time_, kSettled, kJumpSpeed * ticks);
    return time_ >= kSettled;
}

void PlayerMarker::UpdateSparkles(float ticks) {
    for (SphereParticle& sparkle : sparkles_) sparkle.update(ticks);
}

void PlayerMarker::Draw(Graphics* g, float mapTime) {
    if (!path_) return;
    const float bob = std::sin(0.03f * mapTime);
    // The bob runs from -1 to 1, so the squash runs from 0 to 0.08. At its lowest point the marker
    // is 1.08 times as wide and 0.92 times as high.
    const float squash = 0.04f * (bob + 1);
    const Point center = path_->evaluate(time_) + Point{0, kBobHeight * bob};
    g->DrawImageScaledF(image_, center.x, center.y, 1 + squash, 1 - squash);

    const ScopedState state(g);
    g->Translate(center.x, center.y);
    for (SphereParticle& sparkle : sparkles_) {
        sparkle.setScale(1 + squash, 1 - squash);
        sparkle.draw(g);
    }
}
