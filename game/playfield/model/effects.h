#pragma once

#include <vector>

#include "framework/curves/bezier.h"
#include "framework/graphics/color.h"
#include "game/playfield/model/grid_pos.h"

// A wobble of the field that starts after a delay.
struct GridEffect {
    enum class Kind { Bounce = 0, Twirl = 1, MidRangeBounce = 2, BandPush = 3 };

    Kind kind = Kind::Bounce;
    GridPos pos;
    float delay = 0;
    float strength = 0;
    float radius = 0;
    float spreadDelay = 0;
    Point push;
    bool pulse = false;
};

// The colour laid over the background picture. A progress of 1 means idle.
struct FieldBackdrop {
    Color color{255, 255, 255};
    Color wanted{255, 255, 255};
    float blend = 1;
    float blendSpeed = 0;

    Color tint{255, 255, 255};
    float tintProgress = 1;
    float tintSpeed = 0;
    CubicBezierCurve tintCurve;  // x is the tint's strength, y the zoom.
    Point zoomCenter;

    float flashProgress = 1;
    float flashSpeed = 0;
    CubicBezierCurve1D flashCurve;

    static Color Mix(Color from, Color to, float share);
    Color BlendedColor() const;  // Without the tint and the flash.
};

// The flames around the launcher while a combo runs.
struct ComboFire {
    float alpha = 0;
    float scale = 0;
    float fastPhase = 0;
    float slowPhase = 0;
    float shakeClock = 0;
    Point shakeTarget;
    Point shake;  // The loaded ball trembles by this much.
};

// The flames along the bottom of the screen at the top combo.
struct FireFrame {
    float alpha = 0;
    float phase = 0;
    int cel = 0;
    float celTimer = 0;
};

struct DangerLine {
    float alpha = 0;
    float proximity = 0;  // 1 when the marbles are almost there.
    float alarmPhase = 0;
};

// Each runs from 0 to 1, and is -1 when done.
struct Banners {
    float getReady = 0;
    float gameStart = 0;
    float timesUp = -1;
};

// The word that crowns a won level.
struct Praise {
    float time = -1;
    float delay = 0;
    float hold = 0;
    float sparkleClock = 0;
    float wobbleAngle = 0;
};

// The cel that all pictures of one kind show.
struct CelCounter {
    int cel = 0;
    float clock = 0;
};

// What moves on the field only for show.
struct Effects {
    std::vector<GridEffect> gridEffects;  // The newest fires first.
    FieldBackdrop backdrop;
    ComboFire comboFire;
    FireFrame fireFrame;
    DangerLine dangerLine;
    Banners banners;
    Praise praise;

    float shakeTime = -1;  // -1 when the field is still.
    float shakePhase = 0;
    float ghostHighlight = -0.1f;
    int ghostColor = -1;  // Colour index of the highlighted marbles, or -1.

    CelCounter keyCel;
    CelCounter fireBubbleCel;
    CelCounter fireBallCel;
    CelCounter coinCel;
    float spinAngle = 0;    // Degrees, of the ball in the launcher or in flight.
    float spiralAngle = 0;  // Degrees, of every spinner's spiral.
    float wingFlap = 0;

    int popCounter = 0;  // Picks the pops that a slow machine shows.
    float wallBounceCooldown = 0;
    float jiggleTimer = 0;
    float idleWobbleClock = 0;
    bool allTextsDone = true;
};
