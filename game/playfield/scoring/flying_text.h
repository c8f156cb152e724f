#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/curves/bezier.h"
#include "framework/graphics/color.h"

class Graphics;
class ImageFont;
class ParticleManager;
class PCImage;
class SoundEffect;

// A score or a word of praise that pops up over the field, rises with a sway and fades.
class FlyingText {
public:
    // A text hangs from its top left, an image from its centre. Either init drops every feature set before, but the
    // slot keeps its wobble.
    void init(std::string_view text, Point position, ImageFont* font, int alpha, int life, Color color);
    void init(PCImage** image, Point position, int alpha, int life, int cel);
    void reset() { done_ = true; }

    void setSound(const SoundEffect* sound, float volume);
    void setScore(int score) { score_ = score; }
    void setScale(float peak, float speed);
    void setPause(int ticks) { pause_ = static_cast<float>(ticks); }
    void makeBounce();
    void setEffect(PCImage** glow);
    // At the end of its life it flies there instead of fading.
    void spinTo(Point target) { spinTarget_ = target; }
    void setParticleManager(ParticleManager* manager) { sparkLayer_ = manager; }
    void emittParticles(PCImage** image, float interval);

    // Answers the score in the update in which a spin arrives, else 0.
    int updateF(float ticks);
    void draw(Graphics* g) const;

    bool IsDone() const { return done_; }
    Point Position() const { return position_; }  // Before its sway.
    PCImage** ShownImage() const { return done_ ? nullptr : image_; }

private:
    void Start(Point position, int alpha, int life);
    void Animate(float ticks);
    void Spin(float ticks);
    void EmitSpark();
    float Scale() const { return scaleCurve_.evaluate(scaleProgress_); }
    Point WobbledScale() const;
    Point SwayedCenter() const;
    void DrawGlow(Graphics* g) const;

    bool done_ = true;
    std::string text_;
    ImageFont* font_ = nullptr;
    Color color_;
    PCImage** image_ = nullptr;
    int cel_ = 0;

    Point position_;
    float alpha_ = 255;
    float life_ = 0;
    float pause_ = 0;
    float riseSpeed_ = 0.5f;
    float swayPhase_ = 0;
    float swayAmplitude_ = 0;
    float wobbleAngle_ = 0;
    float bounceOffset_ = 0;
    float bounceSpeed_ = 0;

    bool scales_ = false;
    CubicBezierCurve1D scaleCurve_;
    float scaleProgress_ = 0;
    float scaleSpeed_ = 0;

    PCImage** glow_ = nullptr;
    CubicBezierCurve1D glowCurve_;
    float glowProgress_ = 0;

    const SoundEffect* sound_ = nullptr;
    float volume_ = 1;

    std::optional<Point> spinTarget_;
    QuadraticBezierCurve spinCurve_;
    float spinProgress_ = -1;
    int score_ = 0;

    ParticleManager* sparkLayer_ = nullptr;
    PCImage** sparkImage_ = nullptr;
    float sparkInterval_ = 0;
    float sparkClock_ = 0;
};
