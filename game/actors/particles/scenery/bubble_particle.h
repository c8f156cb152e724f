#pragma once

#include "framework/particles/pc_particle.h"

class PCImage;

// A bubble that rises, or a snowflake that sinks, swaying over a map.
class BubbleParticle : public PCParticle {
public:
    BubbleParticle(PCImage** image, int cel, float x, float y, bool rises);

    bool update(float dt) override;
    void draw(Graphics* g) override;

    // It vanishes quickly after about this many pixels.
    void SetMoveHeight(float height);
    void Move(float dx, float dy) { moveBy({dx, dy}); }

private:
    PCImage** image_;
    int cel_;
    bool rises_;
    float swayPhase_;
    float wobblePhase_;
    float speed_;
    float swayWidth_;
    float life_;  // Ticks until it starts to fade.
    float fadeIn_ = 0;
    float fadeOut_ = 1;
    float fadeOutSpeed_ = 0.01f;
};
