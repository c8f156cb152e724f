#pragma once

#include <array>

#include "framework/curves/bezier.h"
#include "framework/particles/particle_manager.h"
#include "game/profile/worlds.h"

class RMFParticle;
class ScreenLayout;

// The stars of a won level, which fly into their places one after another and then keep sparkling.
// Stars are numbered from 0.
class StarReveal {
public:
    StarReveal(const ScreenLayout& layout, int earned, ParticleManager& sparkles);

    // Calls `onLanded(star)` for each star that has just arrived.
    void Update(float ticks, auto&& onLanded) {
        Animate(ticks);
        // A star that arrives sparkles at once, after those before it and before those after it.
        for (int star = 0; star < earned_; ++star) {
            if (Fly(star, ticks)) onLanded(star);
            if (HasLanded(star) && ticksToSparkle_ < 0) Sparkle(star);
        }
        if (ticksToSparkle_ < 0) ticksToSparkle_ = kTicksBetweenSparkles;
    }

    Point Place(int star) const;
    bool HasLanded(int star) const { return star < earned_ && stars_[star].progress >= 1; }
    bool AllLanded() const { return HasLanded(earned_ - 1); }

    void DrawUnderlays(Graphics* g) const;
    void DrawShine(Graphics* g) const;
    void DrawStars(Graphics* g) const;

private:
    struct Star {
        QuadraticBezierCurve3D flight;  // z is the scale.
        float progress = 0;             // Negative while it waits.
    };

    void Animate(float ticks);
    bool Fly(int star, float ticks);
    void Land(int star);
    void Sparkle(int star);
    void DrawBouncing(Graphics* g, int star, float bounce) const;

    static constexpr float kTicksBetweenSparkles = 5;

    const ScreenLayout& layout_;
    ParticleManager& sparkles_;
    int earned_;
    std::array<Star, kMaxStars> stars_;
    float shineDegrees_ = 0;
    float ticksToSparkle_ = 0;
    float bounce_ = 0;  // Runs once the third star is in.
};

// A spinning spark that turns from orange to yellow. Its caller gives it its way and its cel, and then its speed, so
// that the random draws come in their usual order.
RMFParticle& AddGoldenSpark(ParticleManager& layer, Point at, float maxSpin);
void SetGoldenSparkSpeed(RMFParticle& spark);
