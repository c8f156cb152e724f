#pragma once

#include <vector>

#include "framework/effects/io_effect.h"

class AlphaButton;
class AlphaButtonManager;

// Drops a manager's buttons in from above, one after another, and times a glow for each as it lands.
class LightningButtonIO : public IOEffect {
public:
    LightningButtonIO() = default;
    explicit LightningButtonIO(AlphaButtonManager* manager) { SetupButtons(manager); }

    void SetupButtons(AlphaButtonManager* manager);
    void RemoveButton(const AlphaButton* button);
    // Deals evenly spaced pauses to the buttons in a random order.
    void SetupButtonSpeeds();
    void SetSpeed(float perTick) { speed_ = perTick; }
    void SetMaxPause(float ticks) { maxPause_ = ticks; }

    void UpdateF(float dt) override;

    // The vertical offset of whatever drops along with the buttons.
    float GetOffset() const;
    // A null button stands for the overall glow in both.
    int GetGlowAlpha(const AlphaButton* button) const;
    void FlashButton(AlphaButton* button);
    int GetGlowAlphaFromParam(float glow) const;

private:
    struct LBIOButtonWrapper {
        AlphaButton* button;
        float param = 0;
        float pause = 0;
        float glow = 0;
    };

    void OnIn() override;
    void OnOut() override { SetupButtonSpeeds(); }
    void DropIn(float dt);
    void LiftOut(float dt);
    void MoveButton(LBIOButtonWrapper& entry, float target, float dt) const;

    std::vector<LBIOButtonWrapper> buttons_;
    float glow_ = 0;
    float speed_ = 0.03f;
    float maxPause_ = 100;
};
