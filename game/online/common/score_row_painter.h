#pragma once

#include "framework/util/geometry.h"

class Graphics;
class PCImage;
class ScoreEntry;
class ScreenLayout;

// The little in which the high scores and a contest's leaderboard look different.
struct ScoreListStyle {
    int lastPlaceWithMedal;
    int smallPrintFromDigits;  // A place this long is written smaller still.
    float thumbTrack;          // The length that the scrollbar's thumb travels in.
};

// Draws one row of a score list: its bar, place, portrait, flag, name and score.
class ScoreRowPainter {
public:
    ScoreRowPainter(const ScreenLayout& layout, ScoreListStyle style);

    void Update(float ticks);
    void Draw(Graphics* g, const ScoreEntry& row, float top, bool own) const;

private:
    void DrawBar(Graphics* g, int place, Point at, bool own) const;
    void DrawPlace(Graphics* g, int place, Point at) const;
    void DrawPortrait(Graphics* g, const ScoreEntry& row, Point at, bool own) const;

    const ScreenLayout& layout_;
    ScoreListStyle style_;
    float left_ = 0;
    float glowAngle_ = 0;
};
