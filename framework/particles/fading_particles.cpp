/*
 * Lets a picture's alpha run down to nothing, and derives its look from that alpha as it goes. An
 * update lowers the alpha, after an optional fade-in or pause, and reports the end once it drops
 * below zero. Drawing turns the same alpha into opacity, a mix of two colours and a scale, so all
 * of them keep in step without timers of their own. The rotating kind reuses the fade but draws
 * about its centre at an angle.
 */
#include "framework/particles/fading_particles.h"

#include <cmath>

#include "framework/curves/bezier.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/random.h"

// Turning this on hides the particle at once, so that the first update starts the fade-in from
// nothing.
void FadingParticle::setFadeInAndOut(bool on) {
    fadeInAndOut = on;
    if (on) alpha = 0;
}

// The alpha is lowered by the amplitude to leave room for the upward swing. An amplitude of 55
// starts at 200 and swings between 145 and 255. The fade also starts from 200, which shortens the
// life.
void FadingParticle::setPulse(float amplitude, float speed) {
    pulseAmplitude = amplitude;
    pulseSpeed = speed;
    pulseOffset = 0;
    alpha = kOpaque - amplitude;
}

void FadingParticle::setScale(float startX, float endX, float startY, float endY) {
    scaled = true;
    startScale = {startX, startY};
    endScale = {endX, endY};
}

void FadingParticle::setRandomCel() { cel = Rand(picture() ? picture()->GetCelCount() : 1); }

bool FadingParticle::update(float dt) {
    if (fadeInAndOut && !fadedIn) {
        // The clamp makes the alpha land exactly on full, which is what ends the fade-in. At a
        // speed of 5 it takes 26 ticks in and about 51 out.
        alpha = std::min(alpha + 2 * fadeSpeed * dt, kOpaque);
        fadedIn = alpha >= kOpaque;
        return true;
    }
    if (!fadeInAndOut) {
        // The pulse comes before the pause check, so a particle waiting to fade goes on pulsing.
        updatePulse(dt);
        if (fadePause > 0) {
            fadePause -= dt;
            return true;
        }
    }
    alpha -= fadeSpeed * dt;
    // An alpha of exactly 0 still counts as alive, so at speed 1 a particle with full alpha ends
    // on the 256th tick.
    if (alpha >= 0) return true;
    alpha = 0;
    return false;
}

// The offset runs back and forth in straight lines between plus and minus the amplitude. An
// amplitude of 50 at speed 2 takes about 100 ticks for a full swing.
void FadingParticle::updatePulse(float dt) {
    if (pulseAmplitude == 0) return;
    pulseOffset += pulseSpeed * dt;
    if (pulseOffset > pulseAmplitude) {
        pulseOffset = pulseAmplitude;
        // Setting the sign outright, rather than flipping it, sends the offset inward whatever
        // sign the speed was given.
        pulseSpeed = -std::abs(pulseSpeed);
    }
    if (pulseOffset < -pulseAmplitude) {
        pulseOffset = -pulseAmplitude;
        pulseSpeed = std::abs(pulseSpeed);
    }
}

int FadingParticle::pulsedAlpha() const {
    // The pulse shrinks with the last of the alpha, so that the sum never turns negative.
    const bool faint = pulseAmplitude != 0 && alpha < pulseAmplitude;
    // With an amplitude of 50, an offset of -50 and an alpha of 20, the scaled offset is -20 and
    // the sum 0, where the full offset would give -30.
    return static_cast<int>(alpha + (faint ? alpha * pulseOffset / pulseAmplitude : pulseOffset));
}

int FadingParticle::drawnAlpha() const {
    return pulseAmplitude != 0 ? pulsedAlpha() : static_cast<int>(alpha) * color.a / 256;
}

void FadingParticle::beginDraw(Graphics* g, int fresh, int opacity) const {
    const Color faded = dstColor.value_or(color);
    // At 51 of 255, a first value of 200 and a last of 100 mix to 120. Without a destination
    // colour both ends are equal and the colour stays put.
    const auto mix = [fresh](int first, int last) { return (fresh * first + (255 - fresh) * last) / 255; };
    g->SetDrawMode(additive ? DrawMode::Additive : DrawMode::Normal);
    g->SetColorizeImages(true);
    g->SetColor(mix(color.r, faded.r), mix(color.g, faded.g), mix(color.b, faded.b), opacity);
}

void FadingParticle::draw(Graphics* g) {
    const PCImage* shown = picture();
    if (!shown) return;
    const int opacity = drawnAlpha();
    beginDraw(g, opacity, opacity);
    if (scaled) {
        // The opacity includes the pulse, so a pulsing particle changes size along with it.
        const float scale = scaleAt(opacity / kOpaque).x;
        g->DrawImageScaledF(shown, x, y, scale, scale, shown->GetCelRect(cel));
    } else {
        g->DrawImageCelF(shown, x, y, cel);
    }
    g->SetColorizeImages(false);
}

bool RMFParticle::update(float dt) {
    // The spin is per update, so dt does not scale it.
    angle += angleSpeed;
    return MovingFadingParticle::update(dt);
}

float RMFParticle::drawnAngle() const {
    if (!orientToMotion) return angle;
    const Point heading = velocity.current().Normalized();
    if (heading == Point{}) return 0;
    // Rounding can push a unit vector's x just past 1, where acos would return NaN, hence the
    // clamp.
    const float degrees = ToDegrees(std::acos(std::clamp(heading.x, -1.0f, 1.0f)));
    // acos covers only half a turn, so the sign of y picks the half. A heading of (0, -1), up the
    // screen, gives 90 and (0, 1) gives 270.
    return heading.y < 0 ? degrees : 360 - degrees;
}

void RMFParticle::draw(Graphics* g) {
    const PCImage* shown = picture();
    if (!shown) return;
    // The colour mix follows the bare alpha and only the opacity is scaled by color.a, so a
    // half-transparent particle still starts at its own colour.
    beginDraw(g, static_cast<int>(alpha), static_cast<int>(alpha * color.a / kOpaque));
    const Point scale = scaleAt(QuadraticBezierCurve1D::zeroToOne(alpha / kOpaque));
    g->DrawImageRotatedAndScaledF(shown, x, y, drawnAngle(), scale.x, scale.y, shown->GetCelRect(cel));
    g->SetColorizeImages(false);
}
