/*
 * Offsets the manager's buttons after each update that is not spent on a delay, and zooms the
 * whole screen when drawn. Both follow param_, but the button offsets are stored in the buttons
 * while the zoom goes to the graphics.
 */
#include "framework/effects/zt_button_io.h"

#include <algorithm>

#include "framework/curves/bezier.h"
#include "framework/graphics/graphics.h"
#include "framework/scene/board.h"
#include "framework/widgets/alpha_button_manager.h"

namespace {

// The move that takes a button just off its nearest edge, fanning out from the screen's centre line.
Point WayOffScreen(const AlphaButton& button) {
    const float top = button.y() + button.height();
    const float bottom = Board::GetHeight() - button.y();
    const float left = button.x() + button.width();
    const float right = Board::GetWidth() - button.x();
    // The distance between the two centres: a button 40 wide at x = 200 on a screen of 320 gives
    // 60, and so fans out by 30.
    const int besideCentre = button.x() + (button.width() - Board::GetWidth()) / 2;
    const int belowCentre = button.y() + (button.height() - Board::GetHeight()) / 2;

    const float nearest = std::min({top, bottom, left, right});
    // Comparing floats exactly works because min returns one of these very values. On a tie top
    // wins, then bottom, then left.
    if (nearest == top) return {0.5f * besideCentre, -top};
    if (nearest == bottom) return {0.5f * besideCentre, bottom};
    return {nearest == left ? -left : right, 0.5f * belowCentre};
}

Point SwingAboutCentre(const AlphaButton& button, float angle) {
    const int besideCentre = button.centerX() - Board::GetWidth() / 2;
    const int belowCentre = button.centerY() - Board::GetHeight() / 2;
    const Point arm{static_cast<float>(besideCentre), static_cast<float>(belowCentre)};
    // The difference between the turned and the resting arm is an offset, so an angle of 0 leaves
    // the button in place.
    return arm.Rotated(angle) - arm;
}

}  // namespace

void ZTButtonIO::PositionButtons() {
    // Init leaves the effect without a manager, so it has to be set again before buttons move.
    if (!manager_) return;
    const float away = QuadraticBezierCurve1D::oneToZero(QuadraticBezierCurve1D::zeroToOne(param_));
    for (const auto& button : manager_->GetButtonTraverser()) {
        if (!button->letManagerDraw()) continue;
        const Point offset = toEdges_ ? WayOffScreen(*button) * away : SwingAboutCentre(*button, away * rotation_);
        button->setOffset(static_cast<int>(offset.x), static_cast<int>(offset.y));
    }
}

void ZTButtonIO::Apply(Graphics* g, float factor) const {
    FadeColor(g, fade_ ? param_ : 1);
    const float scale = ZoomScale(zoom_) * factor;
    g->SetScale(scale, scale, Board::GetWidth() * 0.5f, Board::GetHeight() * 0.5f);
}
