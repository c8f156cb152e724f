#pragma once

#include <array>

#include "framework/util/geometry.h"
#include "game/playfield/model/cell_type.h"

// A ball waiting to be fired.
struct Ball {
    ShotKind kind = ShotKind::None;
    bool winged = false;
};

// A power-up on its way from its button to the launcher, or back.
struct PowerUpArm {
    enum class State { Disarming = -1, Off = 0, Armed = 1 };

    State state = State::Off;
    float progress = -1;  // 1 on the launcher; -1 when off.

    bool IsArmed() const { return state == State::Armed; }
    bool HasArrived() const { return progress == 1; }
};

// Where the player is aiming.
struct Aim {
    int x = 400;
    int y = 300;
    Point cellCenter;        // On screen, of the cell under the aim point.
    float angle = 0;         // Radians, 0 to pi.
    bool aiming = false;     // A release will fire.
    bool touchDown = false;  // A finger is on the field.

    Point Target() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // So that lifting the finger after a dialog fires nothing.
    void Cancel() { aiming = touchDown = false; }
};

// The dotted line that shows where a shot will go.
struct AimPath {
    std::array<Point, 63> points{};
    int count = 0;
    int marchFrame = 0;
    float glow = 0;  // -0.2 to 1; the dots show above 0.
    float wobblePhase = 0;
};

// The two waiting balls, the spring under them, and the aim.
struct Launcher {
    Ball loaded;
    Ball next;
    ShotKind lastDealt = ShotKind::Red;
    bool nearEmpty = false;  // The field is down to its last six rows.

    float loadProgress = 0;   // The loaded ball rising into place; -1 once it is there.
    float swapProgress = -1;  // -1 when idle.
    bool swappedIn = false;   // The loading ball came by a swap, so it has only to settle on the spring.
    float nextAppear = 0;
    float ballAlpha = 0;
    float ballY = 0;  // Where the spring holds the loaded ball.

    bool springPulled = false;
    float springTime = 0;

    PowerUpArm flyingBomb;
    PowerUpArm steelBall;

    Aim aim;
    AimPath path;

    bool IsLoaded() const { return loadProgress < 0; }
    bool IsSwapping() const { return swapProgress >= 0; }
    bool HasPowerUp() const { return flyingBomb.IsArmed() || steelBall.IsArmed(); }
};
