#pragma once

#include <array>

#include "framework/util/geometry.h"
#include "game/profile/power_up.h"

enum class HudButton { Pause = 1, Bumper = 2, FlyingBomb = 3, Swap = 4, FastForward = 5, SteelBall = 6 };

// The gauge that orbs fill toward the next power-up.
struct OrbMeter {
    float fill = 0;
    bool mayDrain = true;  // A completed meter first runs to the top.
};

// One of the three marks on the star bar.
struct HudStar {
    Point position;
    bool shown = false;  // The flying star has landed on it.
    float popTime = 0;
};

struct SwapButton {
    float appear = 0;
    float pulsePhase = 0;
    float wobblePhase = 0;
    float twirl = -1;        // -1 when idle.
    int shotsSinceUsed = 0;  // It twirls now and then as a reminder.
};

// The arrow on the launcher, and the narrower cone of a steel ball.
struct AimArrow {
    std::array<float, 3> color{255, 255, 255};
    std::array<float, 3> targetColor{255, 255, 255};
    float alpha = 0;
    float narrowGlow = 0;
    float narrowPhase = 0;
};

// The animated values of the counters and buttons around the field.
struct Hud {
    float appear = 0;

    int shownScore = 0;
    float scoreClock = 0;
    float scoreBump = -1;  // Both are -1 when idle.
    float topScoreBump = -1;
    std::array<HudStar, 3> stars{};

    int shownCoins = 0;
    float coinClock = 0;
    bool coinsPaused = false;

    std::array<OrbMeter, kPowerUpCount> meters{};
    std::array<float, 5> comboBars{};
    SwapButton swap;
    AimArrow arrow;

    float sparkleTimer = 0;
    float keySparkleTimer = 0;
};
