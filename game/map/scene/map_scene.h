#pragma once

#include <optional>

#include "game/map/dots/dot_effects.h"
#include "game/map/dots/dot_painter.h"
#include "game/map/dots/level_dots.h"
#include "game/map/scene/boss_figures.h"
#include "game/map/scene/landscape.h"
#include "game/map/scene/map_ambience.h"
#include "game/map/scene/map_art.h"
#include "game/map/scene/map_camera.h"
#include "game/map/scene/map_signs.h"
#include "game/map/scene/player_marker.h"

// One world's map as it is seen, without the buttons. It moves and draws its parts, and opens no screen.
class MapScene {
public:
    explicit MapScene(int world);

    // Keeps the dots in step with the tournament.
    void FollowContest(float ticks);
    // Lights up the contest's dots one after another, for a player who has just joined.
    void StartContestUnlockEffect() { contestUnlockTimer_ = 1; }
    // Puts the tutorial's hand on a dot, or away for null.
    void PointAt(const LevelDot* dot) { handDot_ = dot; }

    void Update(float ticks);
    // The part of Update that goes on under a dialog.
    void UpdateIdle(float ticks);
    // `away` runs from 0, when the map is fully in, to 1.
    void Draw(Graphics* g, float away);

    const BossFigures& Bosses() const { return bosses_; }

    MapArt art;
    const MapModel model;
    MapCamera camera;
    LevelDots dots;
    DotEffects dotEffects;
    DotPainter dotPainter;
    PlayerMarker marker;
    MapSigns signs;

private:
    void UpdateContestUnlockEffect(float ticks);
    void PlaceContestBoss();
    void DrawWorld(Graphics* g, const Rect& view);

    Landscape landscape_;
    BossFigures bosses_;
    MapAmbience ambience_;
    int contestState_;
    float contestUnlockTimer_ = 0;  // Runs while above 0.
    float time_ = 130;              // In ticks; it drives every pulse and bob.
    const LevelDot* handDot_ = nullptr;
    float handPhase_ = 0;
};
