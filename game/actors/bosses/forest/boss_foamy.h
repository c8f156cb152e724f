#pragma once

#include "framework/curves/bezier.h"
#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/parts/emitter.h"
#include "game/actors/bosses/parts/gaze.h"

// The boss that hides the marbles below it under blobs of foam.
class BossFoamy : public Boss {
public:
    BossFoamy(GameBoard& board, GridPos base) : Boss(board, BossId::Foamy, base) {}

    bool UpdateF(float ticks) override;
    bool Hit(HitType hit, bool force, GridPos from) override;

    void SplatFoam();
    int FoamCount() const { return static_cast<int>(foams_.size()); }

private:
    // A blob that slows into place, sits there for a while and fades.
    class Foam {
    public:
        Foam(Point start, Point end);

        // It starts to fade early when it lies outside the band from `top` to `bottom`.
        void Update(float ticks, float top, float bottom);
        void Draw(Graphics* g, PCImage** image) const;
        Point End() const { return path_.point(2); }
        bool IsGone() const { return alpha_ < 0; }

    private:
        QuadraticBezierCurve path_;
        float phase_;
        float progress_ = 0;
        float life_ = 300;  // Ticks until it fades.
        float alpha_ = 1;
    };

    Figure Look() const override;
    void DrawInFront(Graphics* g) const override;
    Point PickFoamSpot() const;
    void UpdateFoams(float ticks, int screenY);  // Of its base row, in whole pixels.
    void PuffBubble();

    std::vector<Foam> foams_;
    float wobblePhase_ = 0;
    float splatCountdown_ = 100;
    Emitter bubbles_;
    Gaze gaze_;
};
