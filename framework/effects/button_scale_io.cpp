/*
 * Runs a separate parameter for each button and draws the buttons scaled and faded by it. Coming
 * in or going out first deals new delays; each update then spends the common delay, then each
 * button's own, and only then moves that button. UpdateF notes in finished_ that all have arrived,
 * and Execute uses that to end the way out.
 */
#include "framework/effects/button_scale_io.h"

#include <algorithm>

#include "framework/curves/bezier.h"
#include "framework/graphics/graphics.h"
#include "framework/util/random.h"
#include "framework/widgets/alpha_button_manager.h"

namespace {

constexpr CubicBezierCurve1D kOvershootingPop{0.1f, 2, 1, 1};

}  // namespace

void ButtonScaleIO::SetupButtons(AlphaButtonManager* manager) {
    buttons_.clear();
    for (const auto& button : manager->GetButtonTraverser()) {
        button->setLetManagerDraw(false);
        // Inserting at the front reverses the manager's order, so its first button is drawn last.
        buttons_.insert(buttons_.begin(), {button.get()});
    }
}

void ButtonScaleIO::StaggerButtons() {
    finished_ = false;
    // Later buttons get a larger limit: four buttons and a spread of 50 pass 0, 12.5, 25 and 37.5
    // to Rand.
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i].delay = Rand(i * delaySpread_ / buttons_.size());
}

void ButtonScaleIO::UpdateF(float dt) {
    if (WaitOut(delay_, dt)) return;
    if (state_ == IOState::ComingIn) {
        finished_ = !StepButtonsTowards(1, dt);
        if (finished_) state_ = IOState::In;
    } else if (state_ == IOState::GoingOut) {
        finished_ = !StepButtonsTowards(0, dt);
    }
}

bool ButtonScaleIO::StepButtonsTowards(float target, float dt) {
    bool busy = false;
    param_ = target;
    for (BSIOButtonWrapper& entry : buttons_) {
        if (WaitOut(entry.delay, dt)) {
            busy = true;
        } else if (entry.param != target) {
            entry.param = MoveTowards(entry.param, target, step_);
            // The step that reaches the target still counts as busy, so the effect finishes one
            // update later.
            busy = true;
        }
        // The effect as a whole is only as far as its slowest button.
        param_ = target > 0 ? std::min(param_, entry.param) : std::max(param_, entry.param);
    }
    return busy;
}

void ButtonScaleIO::Execute(Graphics* g) {
    if (state_ == IOState::GoingOut && finished_) state_ = IOState::Out;
    for (const BSIOButtonWrapper& entry : buttons_) {
        FadeColor(g, entry.param);
        const float scale = kOvershootingPop.evaluate(entry.param);
        g->SetScale(scale, scale, entry.button->centerX(), entry.button->centerY());
        entry.button->draw(g);
    }
    g->ResetScale();
}
