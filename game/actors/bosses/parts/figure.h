#pragma once

#include <vector>

#include "framework/graphics/color.h"
#include "framework/util/geometry.h"

class Graphics;
class ParticleManager;
class PCImage;

// One picture of a boss, in place.
struct Sprite {
    static Sprite AtTopLeft(PCImage** image, Point topLeft);

    PCImage** image = nullptr;
    Point at;  // Where its pivot stands.
    float degrees = 0;
    Point scale{1, 1};
    Point pivot;  // From the picture's centre.
    int alpha = 255;
    bool flushes = true;  // It reddens when the boss is hurt.

    void Draw(Graphics* g) const;  // In the current colour.
};

// A boss as it looks at one moment.
struct Figure {
    Point center;  // It is scaled, and implodes, about this.
    Point scale{1, 1};
    Color shade = kWhite;
    Point bar;  // The middle of the hit-point bar's top edge.
    Color barTint = kWhite;
    std::vector<Sprite> sprites;  // Back to front.

    void Draw(Graphics* g, float hurtFlash) const;
    // Hands the sprites to particles that shake, swell and fade as one.
    void Implode(ParticleManager& layer, bool shakeFirst = true) const;
};

// The colour of something hurt; the flash runs from 0 to 1.
Color Flushed(Color color, float hurtFlash);
