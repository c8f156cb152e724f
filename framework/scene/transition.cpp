/*
 * Runs a full-screen fade and reports its end to the screen that asked for it. FadeOut and FadeIn
 * record the target and message, Advance waits and then steps the alpha, and Done makes the
 * report. Fading out depends on drawing as well as updating: it cannot finish until Draw has shown
 * the full cover.
 */
#include "framework/scene/transition.h"

#include <algorithm>
#include <utility>

#include "framework/graphics/fade.h"
#include "framework/graphics/graphics.h"

namespace {

constexpr float kFadePerTick = 0.02f;
constexpr int kBottomOverlap = 8;  // Keeps rounding from leaving the last line of the screen uncovered.

}  // namespace

void Transition::FadeOut(Board* target, IntCode message, int delayTicks) {
    target_ = target;
    message_ = message;
    state_ = State::FadingOut;
    delay_ = static_cast<float>(delayTicks);
}

void Transition::FadeIn(Board* target, IntCode message) {
    target_ = target;
    message_ = message;
    state_ = State::FadingIn;
}

void Transition::Done() {
    // Idle is set before the report, so a new fade started by the handler is not overwritten.
    const State finished = std::exchange(state_, State::Idle);
    if (!target_ || target_ != GetTopBoard()) return;
    if (finished == State::FadingIn) {
        target_->FadeInCompleted(message_);
    } else {
        target_->FadeOutCompleted(message_);
    }
}

void Transition::Advance(float ticks) {
    if (state_ == State::Idle) return;
    if (delay_ > 0) {
        // The frame that uses up the delay does not fade yet: with a delay of 3 and frames of one
        // tick, fading starts in the fourth.
        delay_ -= ticks;
    } else {
        UpdateF(ticks);
    }
}

void Transition::Forget(const Board* board) {
    if (target_ == board) target_ = nullptr;
}

void FadeTransition::FadeOut(Board* target, IntCode message, int delayTicks) {
    Transition::FadeOut(target, message, delayTicks);
    alpha_ = 0;
    covered_ = false;
}

void FadeTransition::FadeIn(Board* target, IntCode message) {
    Transition::FadeIn(target, message);
    alpha_ = 1;
}

Board* FadeTransition::UpdateF(float ticks) {
    if (GetState() == State::FadingIn) {
        // From 1 to 0 takes about 50 ticks. The clamp makes the exact comparison with 0 work.
        alpha_ = std::max(alpha_ - kFadePerTick * ticks, 0.0f);
        if (alpha_ == 0) Done();
    } else if (GetState() == State::FadingOut) {
        alpha_ = std::min(alpha_ + kFadePerTick * ticks, 1.0f);
        // Draw sets covered_ after this step, so the report comes in a later update than the one
        // that reaches full cover.
        if (alpha_ == 1 && covered_) Done();
    }
    return nullptr;
}

void FadeTransition::Draw(Graphics* graphics) {
    if (GetState() == State::Idle) return;
    // A clip rectangle left by a screen would otherwise crop the cover.
    graphics->ClearClipRect();
    graphics->SetColor(red_, green_, blue_, ToAlpha(alpha_));
    graphics->FillRect(0, 0, mWidth, mHeight + kBottomOverlap);
    graphics->SetColor(255, 255, 255, 255);
    if (alpha_ == 1 && GetState() == State::FadingOut) covered_ = true;
}

void FadeTransition::SetColor(int red, int green, int blue) {
    red_ = red;
    green_ = green;
    blue_ = blue;
}
