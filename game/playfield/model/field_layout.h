#pragma once

#include "framework/curves/bezier.h"
#include "framework/curves/movement_sequence.h"
#include "framework/util/geometry.h"

// The play field's geometry and animation curves, fixed by the screen. All in screen coordinates.
struct FieldLayout {
    FieldLayout(int usableHeight, float aspect);

    int playHeight;  // The screen's height less the bottom inset.
    int dangerLineY;
    int launcherX = 320;
    int launcherY;
    int aimLimitY;  // The lowest aim point.
    float slowDownY;
    float shoveLimitY;  // How far a fast forward brings the lowest marble.
    int startRows;      // Rows in view when play starts.
    MovementSequence ground;

    // These four end at the loaded ball, so their last point follows the spring.
    CubicBezierCurve loadPath;
    QuadraticBezierCurve swapPath;
    QuadraticBezierCurve flyingBombPath;
    QuadraticBezierCurve steelBallPath;

    QuadraticBezierCurve springPull;
    CubicBezierCurve springRelease;  // Starts wherever the pull had got to.

    CubicBezierCurve scorePop;
    CubicBezierCurve starPop;
    CubicBezierCurve timerPop;
    CubicBezierCurve midRange;
    CubicBezierCurve shake;
    CubicBezierCurve squash;
    CubicBezierCurve banner;  // x is its y on screen, y its scale.
    CubicBezierCurve praise;  // x is its scale, y its opacity.
    CubicBezierCurve3D swapTwirl;

    Point LauncherCenter() const { return {static_cast<float>(launcherX), static_cast<float>(launcherY)}; }
};
