#pragma once

#include "framework/particles/pc_particle.h"

class ParticleManager;
class PCImage;

// One piece of a dying boss: it shakes and reddens, then swells and fades.
//
//     auto& body = layer.add<BossImplodeParticle>(BossImplodeParticle::kFadeSpeed, center);
//     body.DrawImageF(&image, topLeft);
//     body.AddFollower(layer).DrawImageCenteredF(&eyeImage, eye);
class BossImplodeParticle : public PCParticle {
public:
    enum class State { Shaking = 0, Swelling = 1 };

    static constexpr float kFadeSpeed = 0.015f;

    // The piece is scaled, and swells, about the centre.
    BossImplodeParticle(float fadeSpeed, Point center, Point scale = {1, 1}, float alpha = 1);

    bool update(float dt) override;
    void draw(Graphics* g) override;

    // These record what draw shows, in the terms of Graphics.
    void DrawImageF(PCImage** image, Point topLeft);
    void DrawImageCenteredF(PCImage** image, Point center) { DrawImageScaledF(image, center, {1, 1}); }
    void DrawImageScaledF(PCImage** image, Point at, Point scale) { DrawImageRotatedAndScaledF(image, at, 0, scale); }
    void DrawImageRotatedF(PCImage** image, Point at, float degrees, Point pivot = {});
    void DrawImageRotatedAndScaledF(PCImage** image, Point at, float degrees, Point scale, Point pivot = {});

    // Adds a copy that moves with this piece.
    BossImplodeParticle& AddFollower(ParticleManager& layer) const;
    // With a manager, the piece ends if its owner is taken out of that while they shake.
    void setOwner(const BossImplodeParticle* owner, const ParticleManager* ownerManager = nullptr);

    void setState(State state) { state_ = state; }
    State getState() const { return state_; }
    void setAdditive(bool additive) { additive_ = additive; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    void setAlpha(int alpha) { alpha_ = static_cast<float>(alpha) / 255; }

    // Where its picture stands before it shakes: the top left, or the pivot of a centred picture.
    Point PictureAt() const { return pose_.at; }
    float ShakeX() const { return Shake().x; }
    float ShakeY() const { return Shake().y; }
    int GreenAndBlue() const;

private:
    struct Pose {
        PCImage** image = nullptr;
        Point at;
        bool centered = false;
        float degrees = 0;
        Point scale{1, 1};
        Point pivot;
    };

    Point Shake() const;
    void UpdateShake(float dt);
    bool HasLostOwner() const;

    const BossImplodeParticle* owner_ = nullptr;
    const ParticleManager* ownerManager_ = nullptr;
    State state_ = State::Shaking;
    float shakeProgress_ = 0;
    Point shakeOffset_;
    Point shakeTarget_;
    float shakeTimer_ = 0;
    float fadeSpeed_;
    Point scale_;
    float alpha_;
    float life_ = 1;
    bool additive_ = false;
    Pose pose_;
};
