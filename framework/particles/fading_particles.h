#pragma once

#include <optional>

#include "framework/graphics/color.h"
#include "framework/particles/pc_particle.h"
#include "framework/particles/velocity_blend.h"

class PCImage;

// One cel of a picture that fades away. Its position is the top left corner, or the centre once it has a scale.
class FadingParticle : public PCParticle {
public:
    static constexpr float kOpaque = 255;

    FadingParticle(float x, float y, PCImage** image) : PCParticle(x, y), image(image) {}

    bool update(float dt) override;
    void draw(Graphics* g) override;

    void setColor(Color to) { color = to; }
    void setColor(int r, int g, int b, int a = 255) { color = {r, g, b, a}; }
    // The colour that the particle turns to as it fades.
    void setDstColor(Color to) { dstColor = to; }
    void setDstColor(int r, int g, int b, int a = 255) { dstColor = Color{r, g, b, a}; }
    // In alpha (0 to 255) a tick.
    void setSpeed(float speed) { fadeSpeed = speed; }
    void setAdditive(bool on) { additive = on; }
    // Fades in first, at twice the speed. Such a particle neither pulses nor waits out a fade pause.
    void setFadeInAndOut(bool on);
    void setFadePause(float ticks) { fadePause = ticks; }
    void setPulse(float amplitude, float speed);
    // The scale at full opacity and at none.
    void setScale(float start, float end) { setScale(start, end, start, end); }
    void setScale(float startX, float endX, float startY, float endY);
    void setRandomCel();

    // The parts of draw, for kinds that draw something else in the same way.
    const PCImage* picture() const { return image ? *image : nullptr; }
    int pulsedAlpha() const;
    int drawnAlpha() const;
    // Sets the blending and the colour, `fresh` (0 to 255) of the way from the destination colour to the colour, and
    // turns colourising on. The caller turns it off again.
    void beginDraw(Graphics* g, int fresh, int opacity) const;
    Point scaleAt(float fresh) const { return scaled ? Blend(endScale, startScale, fresh) : Point{1, 1}; }

    PCImage** image;
    int cel = 0;
    bool additive = false;
    Color color = kWhite;
    std::optional<Color> dstColor;
    float alpha = kOpaque;
    float fadeSpeed = 1;
    float fadePause = 0;
    bool fadeInAndOut = false;
    bool fadedIn = false;
    float pulseAmplitude = 0;
    float pulseOffset = 0;
    float pulseSpeed = 0;
    bool scaled = false;
    Point startScale{1, 1};
    Point endScale{1, 1};

private:
    void updatePulse(float dt);
};

// A fading particle on the move.
class MovingFadingParticle : public Moving<FadingParticle> {
public:
    using Moving::Moving;

    // Gives a life of 1 / speed ticks, over which the velocity reaches its destination.
    void setCombinedSpeed(float speed) {
        setVectorSpd(speed);
        setSpeed(kOpaque * speed);
    }
};

// A rotating, moving, fading particle, always centred on its position.
class RMFParticle : public MovingFadingParticle {
public:
    RMFParticle(float x, float y, PCImage** image, float angle, float angleSpeed)
        : MovingFadingParticle(x, y, image), angle(angle), angleSpeed(angleSpeed) {}

    bool update(float dt) override;
    void draw(Graphics* g) override;

    // Points the picture along its velocity instead of spinning it.
    void setDirot(bool on) { orientToMotion = on; }
    // A mark for derived kinds; draw does not read it.
    void setFlipped(bool on) { flipped = on; }
    float drawnAngle() const;

    float angle;  // Degrees.
    float angleSpeed;
    bool flipped = false;
    bool orientToMotion = false;
};
