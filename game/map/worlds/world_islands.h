#pragma once

#include <array>
#include <optional>

#include "framework/widgets/alpha_button_manager.h"
#include "game/profile/worlds.h"

class Atlas;
class ParticleManager;
class WobbleButton;

// The six floating islands of the world selection, with their paths, names, stars and locks. Everything here is in
// the coordinates of the scrolling field.
class WorldIslands {
public:
    explicit WorldIslands(Atlas& atlas);

    // The world whose island answers with this button id; nothing for 0.
    static std::optional<int> WorldOf(IntCode button);

    WobbleButton& Island(int world) const { return *islands_[world]; }
    Point Center(int world) const;
    Rect Bounds(int world) const;

    bool IsLocked(int world) const { return world > mWorldsUnlocked; }
    void RefreshLocks();
    // Rattles any resting lock whose island lies under the point. False when there is none.
    bool ShakeLockAt(IntPoint at);
    void BurstLock(int world, ParticleManager& layer) const;

    void Update(float ticks);
    // `aboutToOpen` is a world that keeps its lock for now, although the player has earned it.
    void Draw(Graphics* g, std::optional<int> aboutToOpen);

    AlphaButtonManager buttons;

private:
    static constexpr float kShakeOver = 2;  // A lock moves until 1, and then rests a while.

    Point LockCenter(int world) const;
    void UpdateRattle(float ticks);
    void DrawLock(Graphics* g, int world) const;
    void DrawLabel(Graphics* g, int world) const;

    Atlas& atlas_;
    int mWorldsUnlocked = 0;
    std::array<WobbleButton*, kWorldCount> islands_{};
    std::array<float, kWorldCount> shakes_{};
    Point rattle_;  // One jitter serves all the locks.
    Point rattleTarget_;
    float rattleTimer_ = 0;
};
