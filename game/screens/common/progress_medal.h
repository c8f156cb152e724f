#pragma once

#include <functional>
#include <string_view>

#include "framework/util/geometry.h"

class Graphics;
class ParticleManager;
class PCImage;

// The medal beside a mission or an achievement: it fills from the bottom, and glows while its reward is unclaimed.
// One object draws all the medals of a screen.
class ProgressMedal {
public:
    // Finds a piece by what follows the screen's prefix, such as "medal_complete_bg".
    using Pieces = std::function<PCImage**(std::string_view name)>;

    // The offsets are measured from the medal's top left corner.
    ProgressMedal(const Pieces& pieces, Point barOffset, Point glowOffset);

    void Update(float ticks);
    // The glow swells and fades, for a claim.
    void AddBurst(ParticleManager& layer, Point corner) const;

    void DrawProgress(Graphics* g, Point corner, float share) const;
    void DrawComplete(Graphics* g, Point corner) const;
    // Each row pulses a little after the one above.
    void DrawGlow(Graphics* g, Point corner, int row, float opacity) const;

private:
    void Draw(Graphics* g, const PCImage* base, Point corner, float share) const;

    const PCImage* incomplete_;
    const PCImage* complete_;
    const PCImage* bar_;
    const PCImage* filledBar_;
    PCImage** glow_;
    Point barOffset_;
    Point glowOffset_;
    float glowAngle_ = 0;
};

// The title and the description beside a medal, in the current opacity.
void DrawTaskTitle(Graphics* g, std::string_view title, Point topCenter);
// `drops` is how far below `corner` a text of one, two, three or more lines starts.
void DrawTaskDescription(Graphics* g, std::string_view text, Point corner, int width, const int (&drops)[4]);
