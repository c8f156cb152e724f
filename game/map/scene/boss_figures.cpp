/*
 * Animates and draws the bosses of a map, together with a cloud of motes. The figures come from
 * the map's records, or ShowContestBoss replaces them with the one that ends the contest. Update
 * steps each figure's breathing, shudder and jitter and feeds the single cloud, which DrawBosses
 * then draws again around each figure in view.
 */
#include "game/map/scene/boss_figures.h"

#include <cmath>

#include "framework/curves/bezier.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/util/random.h"
#include "framework/util/scatter.h"
#include "game/map/scene/boss_particle.h"
#include "game/map/scene/map_art.h"
#include "game/online/tournament_manager.h"
#include "game/screens/common/screen_layout.h"

namespace {

// Zero at both ends, so a shudder starts and stops smoothly; it peaks at about 0.89 a third of the
// way through.
constexpr CubicBezierCurve1D kShudderCurve{0, 2, 0, 0};
constexpr float kBreathDepth = 0.05f;
constexpr float kJitterRadius = 12;
constexpr float kTicksPerMote = 5;
// A mote starts less than 32 out and covers less than 0.5 a tick for at most 200 ticks, so it
// stays within about 132 before its wiggle and its own size.
constexpr float kReach = 250;  // No figure or mote gets further from its centre.

// The levels that may end a contest; they count from 0.
struct ContestBoss {
    int world;
    int level;
    std::string_view piece;
};

constexpr ContestBoss kContestBosses[] = {
    {3, 12, "level_selection_boss_windy"},  {3, 27, "level_selection_boss_bouncy"},
    {3, 44, "level_selection_boss_huey"},   {4, 14, "level_selection_boss_moley"},
    {4, 31, "level_selection_boss_flamey"}, {4, 50, "level_selection_boss_growy"},
    {5, 16, "level_selection_boss_scary"},
};

}  // namespace

// The picture hangs from the top left of the editor's box, and its own size gives the centre: 100
// by 80 on a foot at (500, 300) is centred on (500, 260). Random phases and timers keep figures
// out of step.
BossFigures::BossImage::BossImage(const PCImage* picture, Point foot, Point size)
    : image(picture),
      center(foot - Point{size.x / 2, size.y} + ToPoint({picture->GetWidth() / 2, picture->GetHeight() / 2})),
      phase(RandomRadians()),
      timer(200 + 50 * Rand(6.0f)) {}

void BossFigures::BossImage::Update(float ticks) {
    // At the height of a shudder the breathing runs about three and a half times as fast.
    phase = AdvancePhase(phase, (kShudderCurve.evaluate(shudder) * 0.05f + 0.0175f) * ticks);
    timer -= ticks;
    if (timer <= 0) {
        timer = 400 + 100 * Rand(3.0f);
        shudder = 0;
    }
    // This takes about 167 ticks, well within the 400 or more until the next shudder.
    shudder = MoveTowards(shudder, 1, 0.006f * ticks);

    // The jitter never stops, but DrawBosses multiplies it by the shudder curve, so it doesn't
    // show at rest.
    jitter = Blend(jitter, jitterTarget, 0.25f);
    jitterTimer -= ticks;
    if (jitterTimer <= 0) {
        jitterTimer = 3;
        jitterTarget = RandomHeading() * kJitterRadius;
    }
}

BossFigures::BossFigures(const MapModel& map, MapArt& art) : art_(art) {
    for (const auto& [position, size, image] : map.bosses) {
        if (image) figures_.emplace_back(image, map.projection.Foot(position) + Point{2, 0}, size);
    }
}

void BossFigures::ShowContestBoss(std::optional<IntPoint> dotFoot) {
    constexpr int kLast = TournamentManager::kContestLevels - 1;
    constexpr Point kOntoDot{0, 42};
    // Cleared before the tests, so a missing dot or a last level without a boss leaves no figure.
    figures_.clear();
    if (!dotFoot) return;
    for (const auto& [world, level, piece] : kContestBosses) {
        if (world != TournamentManager::GetContestWorld(kLast)) continue;
        if (level != TournamentManager::GetContestLevel(kLast)) continue;
        const PCImage* image = art_.world.Piece(piece);
        figures_.emplace_back(image, ToPoint(*dotFoot) + kOntoDot, ToPoint({image->GetWidth(), image->GetHeight()}));
    }
}

void BossFigures::Update(float ticks) {
    for (BossImage& figure : figures_) figure.Update(ticks);
    motes_.update(ticks);
    EmitMotes(ticks);
}

void BossFigures::EmitMotes(float ticks) {
    // The remainder carries over: 12 ticks from zero emit two motes and leave 2 on the timer.
    for (moteTimer_ += ticks; moteTimer_ >= kTicksPerMote; moteTimer_ -= kTicksPerMote) {
        const float distance = 16 + Rand(16.0f);
        const float speed = 0.25f + Rand(0.25f);
        const float fade = 0.005f + Rand(0.005f);
        motes_.addFirst<BossParticle>(art_.shared.Piece("boss_particle", 3), distance, speed, fade, /*additive=*/true);
    }
}

void BossFigures::DrawBosses(Graphics* g, const Rect& view) {
    for (const BossImage& figure : figures_) {
        if (!Grown(view, kReach).Contains(figure.center)) continue;
        const float shudder = kShudderCurve.evaluate(figure.shudder);
        const Point center = figure.center + figure.jitter * shudder;
        const Point scale = Heading(figure.phase) * kBreathDepth + Point{1, 1} * (1 + 0.15f * shudder);
        g->DrawImageScaledF(figure.image, center.x, center.y, scale.x, scale.y);

        const ScopedTranslate aroundFigure(g, center.x, center.y);
        // The scale is shared by all such particles, so it is set again before the cloud is drawn.
        BossParticle::setScale(1, 1);
        motes_.draw(g);
    }
}
