#pragma once

#include "framework/util/geometry.h"

class Graphics;
class ImageFont;
class ParticleManager;
class ScreenLayout;

// The score of a won level as it is counted up on its banner, and the stamp that marks a record.
class ScoreTally {
public:
    ScoreTally(const ScreenLayout& layout, int score, int previousBest, ParticleManager& sparkles);

    // True in the update in which the count ends on a score above the previous best.
    bool Count(float ticks);
    // Brings the stamp down, if the score has earned it.
    void StampRecord(float ticks);

    int Shown() const { return shown_; }

    void DrawBanner(Graphics* g) const;
    void DrawFigures(Graphics* g, bool withHighScore) const;
    void DrawRecordStamp(Graphics* g) const;

private:
    void Burst();
    void DrawFigure(Graphics* g, ImageFont* font, int figure, int y, bool pulses) const;

    const ScreenLayout& layout_;
    ParticleManager& sparkles_;
    IntPoint banner_;
    int score_;
    int previousBest_;
    int shown_ = 0;
    float timer_ = -50;  // Negative while the screen comes in.
    bool counted_ = false;
    float pulse_ = 0;
    float stamp_ = 0;
};
