#pragma once

#include <vector>

#include "framework/effects/io_effect.h"

class AlphaButton;
class AlphaButtonManager;

// Pops a manager's buttons in or out one after another. Execute draws them, in the manager's stead.
class ButtonScaleIO : public IOEffect {
public:
    ButtonScaleIO() = default;
    explicit ButtonScaleIO(AlphaButtonManager* manager) { SetupButtons(manager); }

    // Takes the buttons that the manager holds now. Call it again after removing one.
    void SetupButtons(AlphaButtonManager* manager);
    // The length of one button's pop in updates, however long they are.
    void SetDuration(float updates) { step_ = 1 / updates; }
    void SetDelay(float ticks) { delay_ = ticks; }
    // The longest that a button may wait for its turn.
    void SetDelayStepValue(float ticks) { delaySpread_ = ticks; }

    void UpdateF(float dt) override;
    void Execute(Graphics* g) override;

private:
    struct BSIOButtonWrapper {
        AlphaButton* button;
        float param = 0;
        float delay = 0;
    };

    void OnIn() override { StaggerButtons(); }
    void OnOut() override { StaggerButtons(); }
    void StaggerButtons();
    // False when every button was there already.
    bool StepButtonsTowards(float target, float dt);

    std::vector<BSIOButtonWrapper> buttons_;
    float delay_ = 0;
    float delaySpread_ = 50;
    float step_ = 0.03f;
    bool finished_ = false;
};
