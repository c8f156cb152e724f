/*
 * Plays animations as particles. StartCentred gives each particle its own restarted copy and
 * shifts it by half a cel, update advances that copy, and draw shows its current column at the
 * particle's position. The plain kind lives by its animation, while the fading kinds take their
 * lifetime and opacity from their base classes. Tints and scales are set on the shared Graphics,
 * so each draw undoes them before it returns.
 */
#include "framework/particles/animation_particles.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"

namespace {

// Half a cel as the grid spaces them, with any padding.
IntPoint HalfGridCel(const PCImage& image) {
    return {image.GetWidth() / image.GetCols() / 2, image.GetHeight() / image.GetRows() / 2};
}

// Leaves out padding: for a padded cel 32 pixels wide this gives 14, where HalfGridCel gives 16.
IntPoint HalfDrawnCel(const PCImage& image) { return {image.GetCelWidth() / 2, image.GetCelHeight() / 2}; }

// A null source changes nothing, and a source without an image is copied without a shift. The
// shift starts from the current position, so it applies again on each call.
void StartCentred(auto& particle, const NVAnimation* source, IntPoint (*halfCel)(const PCImage&)) {
    if (!source) return;
    particle.animation = *source;
    particle.animation.init();
    if (!source->image()) return;
    const IntPoint half = halfCel(*source->image());
    particle.x -= half.x;
    particle.y -= half.y;
}

void DrawFrame(Graphics* g, const PCParticle& particle, const NVAnimation& animation) {
    g->DrawImageCel(animation.image(), static_cast<int>(particle.x), static_cast<int>(particle.y), animation.col());
}

void DrawFadingFrame(Graphics* g, const FadingParticle& particle, const NVAnimation& animation) {
    const int opacity = particle.pulsedAlpha();
    particle.beginDraw(g, opacity, opacity);
    DrawFrame(g, particle, animation);
    g->SetColorizeImages(false);
}

}  // namespace

AnimationParticle::AnimationParticle(float x, float y, const NVAnimation* source) : PCParticle(x, y) {
    setAnimation(source);
}

void AnimationParticle::setAnimation(const NVAnimation* source) { StartCentred(*this, source, HalfGridCel); }

void AnimationParticle::draw(Graphics* g) {
    // Set in both cases, so that the mode of whatever was drawn before does not carry over.
    g->SetDrawMode(additive ? DrawMode::Additive : DrawMode::Normal);
    if (color) {
        g->SetColorizeImages(true);
        g->SetColor(*color);
    }
    DrawFrame(g, *this, animation);
    if (color) g->SetColorizeImages(false);
}

// The base gets no image of its own, as the picture comes from the animation.
FadingAnimationParticle::FadingAnimationParticle(float x, float y, const NVAnimation* source)
    : FadingParticle(x, y, nullptr) {
    setAnimation(source);
}

void FadingAnimationParticle::setAnimation(const NVAnimation* source) { StartCentred(*this, source, HalfGridCel); }

bool FadingAnimationParticle::update(float dt) {
    // The result is ignored: an animation that has ended does not remove the particle, only the
    // base's update does.
    animation.updateF(dt);
    return FadingParticle::update(dt);
}

void FadingAnimationParticle::draw(Graphics* g) { DrawFadingFrame(g, *this, animation); }

MovingFadingAnimationParticle::MovingFadingAnimationParticle(float x, float y, const NVAnimation* source)
    : MovingFadingParticle(x, y, nullptr) {
    setAnimation(source);
}

void MovingFadingAnimationParticle::setAnimation(const NVAnimation* source) {
    StartCentred(*this, source, HalfDrawnCel);
}

bool MovingFadingAnimationParticle::update(float dt) {
    animation.updateF(dt);
    return MovingFadingParticle::update(dt);
}

void MovingFadingAnimationParticle::draw(Graphics* g) {
    // HalfDrawnCel dereferences the image, so this check has to come first.
    if (!animation.image()) return;
    if (scaled) {
        const Point scale = scaleAt(alpha / kOpaque);
        // Must be the same half that setAnimation subtracted; adding it back makes the picture
        // grow and shrink about its centre.
        const IntPoint half = HalfDrawnCel(*animation.image());
        g->SetScale(scale.x, scale.y, x + half.x, y + half.y);
    }
    DrawFadingFrame(g, *this, animation);
    if (scaled) g->ResetScale();
}
