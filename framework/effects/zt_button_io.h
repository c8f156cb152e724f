#pragma once

#include "framework/effects/io_effect.h"

class AlphaButtonManager;

// Zooms and fades a screen while its buttons fly to their nearest edges or swing about the centre.
class ZTButtonIO : public LinearIOEffect {
public:
    explicit ZTButtonIO(AlphaButtonManager* manager = nullptr) : LinearIOEffect(1), manager_(manager) {}

    void Init() { *this = ZTButtonIO(); }
    void SetButtonManager(AlphaButtonManager* manager) { manager_ = manager; }
    // True: the buttons fly to the edges. False: they swing by the rotation.
    void SetTranslate(bool toEdges) { toEdges_ = toEdges; }
    void SetRotation(float radians) { rotation_ = radians; }
    void SetAlpha(bool fade) { fade_ = fade; }
    void SetScale(float zoom) { zoom_ = zoom; }

    // Sets the draw offset of every button that the manager draws. Each update does this.
    void PositionButtons();

private:
    void OnAdvanced() override { PositionButtons(); }
    void Apply(Graphics* g, float factor) const override;

    AlphaButtonManager* manager_;
    float zoom_ = 0.5f;
    float rotation_ = 0;
    bool fade_ = true;
    bool toEdges_ = false;
};
