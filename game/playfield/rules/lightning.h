#pragma once

#include "framework/graphics/color.h"
#include "framework/util/geometry.h"

class GameBoard;
class Graphics;
class PCImage;

// The picture of one beam: a lightning orb's bolt, or the timed ray of a colour mine.
class Lightning {
public:
    static constexpr float kUnstopped = -1;

    // A bolt ends early at `length`; a ray grows to it.
    Lightning(GameBoard& board, Point fieldStart, float radians, float length, bool colorMine);

    void SetDuration(float ticks) { duration_ = ticks; }
    void SetColor(Color color) { color_ = color; }

    bool Update(float ticks);  // False when it is over.
    void Draw(Graphics* g) const;

private:
    bool UpdateBolt(float ticks);
    void Spark(float reach) const;
    void DrawBeam(Graphics* g, const PCImage* image, float scaleX, float scaleY) const;

    GameBoard& board_;
    Point start_;
    float radians_;
    float length_;
    bool colorMine_;
    int cel_;
    float celTimer_ = 0;
    float progress_ = 0;  // 0 to 1 for a bolt; ticks for a ray.
    float duration_ = 0;
    Color color_;
};
