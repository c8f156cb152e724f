/*
 * Holds the state changes and timing that the effects share. In and Out set the state and message
 * before calling the hook, UpdateF moves the parameter, and Execute turns a finished exit into
 * Out.
 */
#include "framework/effects/io_effect.h"

#include <algorithm>

#include "framework/graphics/fade.h"
#include "framework/graphics/graphics.h"

void IOEffect::In(IntCode message) {
    state_ = IOState::ComingIn;
    message_ = message;
    OnIn();
}

void IOEffect::Out(IntCode message) {
    state_ = IOState::GoingOut;
    message_ = message;
    OnOut();
}

bool IOEffect::WaitOut(float& delay, float dt) {
    if (delay <= 0) return false;
    // What overshoots is dropped: a delay of 1 with a dt of 3 still uses up the whole update.
    delay -= dt;
    return true;
}

void IOEffect::FadeColor(Graphics* g, float opacity) { g->SetColor(kWhite.WithAlpha(ToAlpha(opacity))); }

void LinearIOEffect::UpdateF(float dt) {
    if (WaitOut(delay_, dt)) return;
    if (state_ == IOState::ComingIn) {
        param_ = std::min(param_ + speed_ * dt, 1.0f);
        if (param_ >= 1) state_ = IOState::In;
    } else if (state_ == IOState::GoingOut) {
        param_ = std::max(param_ - speed_ * dt, 0.0f);
    }
    OnAdvanced();
}

void LinearIOEffect::Execute(Graphics* g, float factor) {
    if (state_ == IOState::GoingOut && param_ <= 0) state_ = IOState::Out;
    Apply(g, factor);
}

float LinearIOEffect::ZoomScale(float zoom) const {
    const float left = 1 - param_;
    // The cube makes the zoom settle gently: halfway, a zoom of 0.5 leaves 1.0625.
    return 1 + left * left * left * zoom;
}
