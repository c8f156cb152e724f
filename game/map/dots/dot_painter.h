#pragma once

#include <optional>

#include "game/map/dots/level_dots.h"

class DotEffects;
class Graphics;
class PCImage;
struct MapArt;

// Draws a map's dots, and so knows where a finger hits them.
class DotPainter {
public:
    DotPainter(const LevelDots& dots, const DotEffects& effects, MapArt& art)
        : dots_(dots), effects_(effects), art_(art) {}

    IntPoint Center(const LevelDot& dot) const;
    // The first dot under a map point, or null.
    const LevelDot* DotAt(IntPoint mapPoint) const;

    void Update(float ticks);
    // The dots go under the boss figures, and their stars, tickets and numbers over them.
    void DrawLevels(Graphics* g, const Rect& view, float mapTime) const;
    void DrawOverlays(Graphics* g, const Rect& view, float mapTime) const;

private:
    const PCImage* Picture(const LevelDot& dot) const;
    IntPoint Corner(const LevelDot& dot) const;
    bool ShowsNumber(const LevelDot& dot) const;
    void DrawNextLevelGlow(Graphics* g, const LevelDot& dot, float mapTime) const;
    void DrawBossOverlay(Graphics* g, const LevelDot& dot, float mapTime) const;
    void DrawPlainOverlay(Graphics* g, const LevelDot& dot, int index) const;
    void DrawHardGlow(Graphics* g, const LevelDot& dot) const;
    void DrawStars(Graphics* g, const LevelDot& dot) const;

    const LevelDots& dots_;
    const DotEffects& effects_;
    MapArt& art_;
    float phase_ = 0;  // Rocks the tickets and pulses the hard levels.
};
