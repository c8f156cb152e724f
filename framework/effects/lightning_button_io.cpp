/*
 * Moves buttons vertically by a curve of their own parameters, while param_ runs alongside without
 * any pause for whatever drops with them. Each entry also carries a glow that runs from 0 to 1 and
 * restarts on landing in or on a flash. UpdateF picks the work by state and does nothing once the
 * effect is out; glow alphas are worked out on request.
 */
#include "framework/effects/lightning_button_io.h"

#include <algorithm>

#include "framework/curves/bezier.h"
#include "framework/graphics/fade.h"
#include "framework/scene/board.h"
#include "framework/util/random.h"
#include "framework/widgets/alpha_button_manager.h"
#include "framework/widgets/wobble_button.h"

namespace {

// Works out as 1 - t * t, so a button at 0.5 is still 0.75 of a screen up and falls faster towards
// the end.
constexpr QuadraticBezierCurve1D kDropHeight{1, 1, 0};  // In screens.
// Starts at a quarter, swells to about 0.41 at the midpoint and ends at 0, so a finished glow is
// dark.
constexpr CubicBezierCurve1D kGlowStrength{0.25f, 1, 0, 0};
constexpr float kGlowPerTick = 0.02f;

float DropOffset(float param) { return -kDropHeight.evaluate(param) * Board::GetHeight(); }

void AdvanceGlow(float& glow, float dt) { glow = MoveTowards(glow, 1, kGlowPerTick * dt); }

void Wobble(AlphaButton* button) {
    if (auto* wobbler = dynamic_cast<WobbleButton*>(button)) wobbler->Wobble(0);
}

}  // namespace

void LightningButtonIO::SetupButtons(AlphaButtonManager* manager) {
    buttons_.clear();
    for (const auto& button : manager->GetButtonTraverser()) buttons_.insert(buttons_.begin(), {button.get()});
}

void LightningButtonIO::RemoveButton(const AlphaButton* button) {
    // The entries hold bare pointers that later updates follow, so a button must leave the list
    // before it is destroyed.
    std::erase_if(buttons_, [button](const LBIOButtonWrapper& entry) { return entry.button == button; });
}

void LightningButtonIO::SetupButtonSpeeds() {
    std::vector<float> pauses;
    pauses.reserve(buttons_.size());
    // Four buttons and a longest pause of 100 give 0, 25, 50 and 75; the longest itself is not
    // reached.
    for (std::size_t i = 0; i < buttons_.size(); ++i) pauses.push_back(maxPause_ * i / buttons_.size());
    for (LBIOButtonWrapper& entry : buttons_) entry.pause = TakeRandom(pauses);
}

void LightningButtonIO::OnIn() {
    SetupButtonSpeeds();
    // The buttons' own params are kept, so one caught on its way out drops again from where it is.
    for (LBIOButtonWrapper& entry : buttons_) entry.glow = 0;
    param_ = 0;
}

void LightningButtonIO::UpdateF(float dt) {
    if (state_ == IOState::ComingIn) {
        DropIn(dt);
    } else if (state_ == IOState::GoingOut) {
        LiftOut(dt);
    } else if (state_ == IOState::In) {
        for (LBIOButtonWrapper& entry : buttons_) AdvanceGlow(entry.glow, dt);
        AdvanceGlow(glow_, dt);
    }
}

void LightningButtonIO::DropIn(float dt) {
    param_ = MoveTowards(param_, 1, speed_ * dt);
    bool busy = false;
    for (LBIOButtonWrapper& entry : buttons_) {
        if (entry.param >= 1) {
            AdvanceGlow(entry.glow, dt);
            continue;
        }
        busy = true;
        MoveButton(entry, 1, dt);
        if (entry.param >= 1) Wobble(entry.button);
    }
    // The overall glow waits for param_, which has no pause and so can arrive well before the last
    // button.
    if (param_ < 1) return;
    AdvanceGlow(glow_, dt);
    if (!busy) state_ = IOState::In;
}

void LightningButtonIO::LiftOut(float dt) {
    param_ = MoveTowards(param_, 0, speed_ * dt);
    bool busy = false;
    for (LBIOButtonWrapper& entry : buttons_) {
        // A button already off the screen is skipped, so its unspent pause cannot hold up the
        // exit.
        if (entry.param <= 0) continue;
        busy = true;
        MoveButton(entry, 0, dt);
        AdvanceGlow(entry.glow, dt);
    }
    if (param_ <= 0 && !busy) state_ = IOState::Out;
}

void LightningButtonIO::MoveButton(LBIOButtonWrapper& entry, float target, float dt) const {
    if (!WaitOut(entry.pause, dt)) entry.param = MoveTowards(entry.param, target, speed_ * dt);
    // Set during the pause too, which holds a waiting button at its present height.
    entry.button->setOffset(0, static_cast<int>(DropOffset(entry.param)));
}

float LightningButtonIO::GetOffset() const { return DropOffset(param_); }

int LightningButtonIO::GetGlowAlpha(const AlphaButton* button) const {
    if (!button) return GetGlowAlphaFromParam(glow_);
    const auto entry = std::ranges::find(buttons_, button, &LBIOButtonWrapper::button);
    return entry == buttons_.end() ? 0 : GetGlowAlphaFromParam(entry->glow);
}

int LightningButtonIO::GetGlowAlphaFromParam(float glow) const {
    // Multiplying by param_ dims every glow along with the exit.
    return glow < 0 ? 0 : ToAlpha(param_ * kGlowStrength.evaluate(glow));
}

void LightningButtonIO::FlashButton(AlphaButton* button) {
    if (!button) glow_ = 0;
    // A null button normally matches no entry, so the call ends below after restarting the overall
    // glow.
    const auto entry = std::ranges::find(buttons_, button, &LBIOButtonWrapper::button);
    if (entry == buttons_.end()) return;
    entry->glow = 0;
    if (button->state() == ButtonState::Normal) Wobble(button);
}
