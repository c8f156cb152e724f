/*
 * Animates the mascot of the result screens, who grows in, blinks and moves in one of two moods.
 * The base class keeps growth and blinking and does the drawing; each mood advances its own
 * motion, then calls the base update, and at drawing turns its phase into position, tilt and
 * stretch.
 */
#include "game/screens/results/result_mascot.h"

#include <cmath>

#include "framework/curves/bezier.h"
#include "framework/graphics/graphics.h"
#include "framework/scene/board.h"
#include "framework/util/random.h"
#include "game/screens/common/screen_layout.h"

// The first blink comes within 300 ticks, at random.
ResultMascot::ResultMascot(const ScreenLayout& layout, std::string_view eyesClosedPiece)
    : eyesOpen_(layout.Element("dude").Image()),
      eyesClosed_(layout.Piece(eyesClosedPiece)),
      center_(layout.Center("dude")),
      nextBlink_(Rand(300.0f)) {}

void ResultMascot::Update(float ticks) {
    // From 0.1 to full size this takes 60 ticks.
    growth_ = MoveTowards(growth_, 1, 0.015f * ticks);
    Blink(ticks);
}

// The eyes are shut for the first 17.5 ticks after sinceBlink_ is set to 0. A double blink resets
// it once more at 35 ticks, leaving them open for as long in between.
void ResultMascot::Blink(float ticks) {
    constexpr float kSecondBlinkAt = 2 * kBlinkTicks;
    const bool wasBefore = sinceBlink_ < kSecondBlinkAt;
    sinceBlink_ += ticks;
    if (blinksTwice_ && wasBefore && sinceBlink_ >= kSecondBlinkAt) {
        sinceBlink_ = 0;
        // Cleared so that the second blink is not followed by a third.
        blinksTwice_ = false;
    }
    if (sinceBlink_ < nextBlink_) return;
    sinceBlink_ = 0;
    // The next blink follows after 300 to 450 ticks.
    nextBlink_ = 300 + 25 * Rand(6.0f);
    blinksTwice_ = OneIn(2);
}

void ResultMascot::Draw(Graphics* g, Point at, Point feet, float degrees, float stretch) const {
    const float scale = QuadraticBezierCurve1D::zeroToOne(growth_);
    g->DrawImageRotatedAndScaledF(sinceBlink_ < kBlinkTicks ? eyesClosed_ : eyesOpen_, at.x, at.y, degrees, scale,
                                  scale * stretch, feet.x, feet.y);
}

void CheeringMascot::Update(float ticks) {
    sway_ = AdvancePhase(sway_, 0.03f * ticks);
    ResultMascot::Update(ticks);
}

// Height is the size of the lean, so he rises twice in each sway: at either side he is 16 pixels
// up, tilted by 3 degrees and stretched to 1.02, and in the middle he is down and squashed to
// 0.95.
void CheeringMascot::Draw(Graphics* g) const {
    constexpr Point kFeet{0, 115};
    const float lean = std::sin(sway_);
    const float height = std::abs(lean);
    // He cheers in the middle of the screen, wherever his element stands.
    const Point at{Board::mWidth * 0.5f, Center().y + kFeet.y - 16 * height};
    ResultMascot::Draw(g, at, kFeet, 3 * lean, 0.95f + 0.07f * height);
}

void SighingMascot::Update(float ticks) {
    sway_ = AdvancePhase(sway_, 0.01f * ticks);
    ticksToHop_ -= ticks;
    if (ticksToHop_ <= 0) {
        // Adding to the remainder keeps the overshoot of a long tick. Hops start 100 to 300 ticks
        // apart, while one with its delayed lift needs 75.
        ticksToHop_ += 100 + Rand(200.0f);
        hop_ = 0;
    }
    hop_ += 0.02f * ticks;
    ResultMascot::Update(ticks);
}

void SighingMascot::Draw(Graphics* g) const {
    // x squashes and y lifts; the lift follows half a hop later.
    constexpr CubicBezierCurve kHop{{1, 0}, {0.85f, -68}, {1, 24}, {1, 0}};
    ResultMascot::Draw(g, Center() + Point{0, 132 + kHop.y(hop_ - 0.5f)}, {-13, 130}, 2 * std::sin(sway_),
                       kHop.x(hop_));
}
