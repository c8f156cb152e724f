#pragma once

#include <vector>

#include "framework/curves/bezier.h"
#include "game/playfield/model/cell_type.h"
#include "game/playfield/model/grid_pos.h"

// The arc of a flying bomb or a winged ball; z is its drawn scale.
struct Lob {
    GridPos target;
    QuadraticBezierCurve3D curve;
    float progress = 0;
    float speed = 0;
};

// The cells through which a fire ball finds its way.
struct FirePath {
    std::vector<GridPos> cells;
    int index = 0;  // The one it is heading for.
    bool active = false;
};

// The aim help: a shot is not tested against its neighbours until it has risen to this screen y.
struct ClearPath {
    bool active = false;
    float y = 0;
};

// The ball in flight, or the last one.
struct Shot {
    static constexpr int kSubSteps = 21;  // Per frame.

    ShotKind kind = ShotKind::None;
    bool winged = false;
    bool fromPowerUp = false;  // Fired from a button, so the launcher keeps its ball.

    Point position;  // On screen.
    Point frameStart;
    Point velocity;  // A unit vector at launch.
    GridPos cell;

    float bounceDx = 0;    // The sideways direction that the landing wobble uses...
    float bounceHold = 0;  // ...and for how many ticks it outlasts a bank off a marble.
    ClearPath clearPath;
    bool heldByTeleporter = false;

    int wallSide = 0;  // The last wall touched: -1 left, 1 right.
    bool greatShot = false;
    bool recolored = false;
    int multiplier = 1;
    int multiplierHits = 0;

    int popsLeft = 0;  // Of an exploding ball.
    int chain = 0;     // Scores what a steel or exploding ball ploughs through.
    Lob lob;
    FirePath firePath;

    bool IsFlying() const { return kind != ShotKind::None; }
    bool IsPushable() const { return IsFlying() && kind != ShotKind::FireBall; }
};
