/*
 * Plays the end of a boss in two stages, a reddening shake and then a swell that fades out. The
 * drawing calls record a pose, which draw renders later. One piece leads, and its followers read
 * state, shake and colour from it through owner_, so they move as one; each then swells on its own
 * life_. Owners are raw pointers, so HasLostOwner has to be asked before one is read.
 */
#include "game/actors/particles/boss_implode_particle.h"

#include "framework/curves/bezier.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/particles/particle_manager.h"
#include "game/actors/particles/particle_math.h"

namespace {

// x is the strength of the shake; y is what is left of green and blue.
constexpr CubicBezierCurve kShake{{0, 1}, {2, 0}, {0, 0}, {0, 1}};
// Read against 1 - life_: the piece starts at full size, grows to about 1.6 times that near a
// third of the way, and ends at 0.05.
constexpr CubicBezierCurve1D kSwell{1, 2.5f, 0.75f, 0.05f};
constexpr float kShakeTicks = 200;
constexpr float kShakeReach = 40;
constexpr float kTicksPerJolt = 2.5f;

}  // namespace

BossImplodeParticle::BossImplodeParticle(float fadeSpeed, Point center, Point scale, float alpha)
    : PCParticle(center.x, center.y), fadeSpeed_(fadeSpeed), scale_(scale), alpha_(alpha) {}

void BossImplodeParticle::DrawImageF(PCImage** image, Point topLeft) {
    pose_ = Pose{};
    pose_.image = image;
    pose_.at = topLeft;
}

void BossImplodeParticle::DrawImageRotatedF(PCImage** image, Point at, float degrees, Point pivot) {
    DrawImageRotatedAndScaledF(image, at, degrees, {1, 1}, pivot);
}

void BossImplodeParticle::DrawImageRotatedAndScaledF(PCImage** image, Point at, float degrees, Point scale,
                                                     Point pivot) {
    pose_ = {image, at, /*centered=*/true, degrees, scale, pivot};
}

BossImplodeParticle& BossImplodeParticle::AddFollower(ParticleManager& layer) const {
    // The copy takes over centre, fade and life, and the caller then records its own picture. This
    // piece must itself be in `layer`, or the follower finds its owner missing and ends at its
    // first update.
    auto& follower = layer.add<BossImplodeParticle>(*this);
    follower.setOwner(this, &layer);
    return follower;
}

void BossImplodeParticle::setOwner(const BossImplodeParticle* owner, const ParticleManager* ownerManager) {
    owner_ = owner;
    ownerManager_ = ownerManager;
}

bool BossImplodeParticle::HasLostOwner() const {
    // Looks the pointer up without following it, so an owner that is gone can be asked about.
    // Without a manager the loss goes unnoticed.
    return owner_ && ownerManager_ && !ownerManager_->hasParticle(owner_);
}

bool BossImplodeParticle::update(float dt) {
    if (HasLostOwner()) return false;
    if (owner_) {
        state_ = owner_->state_;
        // From here on the owner may end first.
        if (state_ == State::Swelling) owner_ = nullptr;
    } else if (state_ == State::Shaking) {
        UpdateShake(dt);
    }
    // Also runs in the update in which the shake ends. At kFadeSpeed a life of 1 lasts about 67
    // ticks.
    if (state_ == State::Swelling) life_ -= fadeSpeed_ * dt;
    return life_ > 0;
}

void BossImplodeParticle::UpdateShake(float dt) {
    shakeProgress_ += dt / kShakeTicks;
    // kShake ends at no shake and full colour, so the change of state makes no jump.
    if (shakeProgress_ > 1) {
        state_ = State::Swelling;
        return;
    }
    // Goes a quarter of the way per call, whatever dt is, towards a target renewed about every 2.5
    // ticks.
    shakeOffset_ = Blend(shakeOffset_, shakeTarget_, 0.25f);
    shakeTimer_ -= dt;
    if (shakeTimer_ > 0) return;
    shakeTarget_ = RandomHeading() * kShakeReach;
    shakeTimer_ = kTicksPerJolt;
}

Point BossImplodeParticle::Shake() const {
    return state_ == State::Shaking ? shakeOffset_ * kShake.x(shakeProgress_) : Point{};
}

int BossImplodeParticle::GreenAndBlue() const {
    return state_ == State::Shaking ? ToAlpha(kShake.y(shakeProgress_)) : 255;
}

void BossImplodeParticle::draw(Graphics* g) {
    if (!pose_.image || HasLostOwner()) return;
    const BossImplodeParticle& leader = owner_ ? *owner_ : *this;
    const Point at = pose_.at + leader.Shake();
    const Point size = scale_ * kSwell.evaluate(1 - life_);

    const ScopedDrawMode blending(g, additive_ ? DrawMode::Additive : DrawMode::Normal);
    const ScopedTint tint(g, {255, leader.GreenAndBlue(), leader.GreenAndBlue(), ToAlpha(life_ * alpha_)});
    // Followers copied x and y as well, so the pieces swell about one centre and stay together.
    const ScopedScale swell(g, size.x, size.y, x, y);
    if (pose_.centered) {
        g->DrawImageRotatedAndScaledF(*pose_.image, at.x, at.y, pose_.degrees, pose_.scale.x, pose_.scale.y,
                                      pose_.pivot.x, pose_.pivot.y);
    } else {
        g->DrawImageF(*pose_.image, at.x, at.y);
    }
}
