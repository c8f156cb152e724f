/*
 * Draws the dots of a map and finds the one under a point. Everything is placed from a dot's foot
 * and the size of its picture, through Center and Corner, and DotAt measures from the same centre,
 * so a new picture moves the drawing and the touch area together. Two clocks drive the motion:
 * phase_, which Update moves on, and the map time that the caller passes in. The dots' state comes
 * from LevelDots and the progress of falling stars from DotEffects; nothing here changes a dot.
 */
#include "game/map/dots/dot_painter.h"

#include <algorithm>
#include <cmath>

#include "framework/curves/curve_math.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "game/map/dots/dot_effects.h"
#include "game/map/scene/map_art.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/screen_layout.h"

namespace {

// In the order of LevelDot::Look.
constexpr std::string_view kDotPieces[] = {"level_selection_level_button_green", "level_selection_level_button_red",
                                           "level_selection_button_red_locked", "level_selection_level_button_boss"};
constexpr std::string_view kStarPieces[kMaxStars] = {"level_selection_button_stars_1", "level_selection_button_stars_2",
                                                     "level_selection_button_stars_3"};
constexpr std::string_view kBossStarPieces[kMaxStars] = {"level_selection_button_boss_stars_1",
                                                         "level_selection_button_boss_stars_2",
                                                         "level_selection_button_boss_stars_3"};

constexpr float kGlowSpeed = 0.03f;
constexpr float kReach = 200;  // Nothing of a dot is further from its foot.

bool InView(const LevelDot& dot, const Rect& view) { return Grown(view, kReach).Contains(ToPoint(dot.foot)); }

// The profile counts levels from 0 and dots count from 1, so dot 1 asks about index 0.
bool IsHard(const LevelDot& dot) { return gPlayerProfile.HardLevel(dot.level - 1); }

}  // namespace

const PCImage* DotPainter::Picture(const LevelDot& dot) const {
    return art_.shared.Piece(kDotPieces[static_cast<int>(dot.look)]);
}

IntPoint DotPainter::Center(const LevelDot& dot) const {
    return {dot.foot.x, dot.foot.y - Picture(dot)->GetHeight() / 2};
}

// The top left of the picture. A foot at (200, 300) under a picture of 100 by 80 gives (150, 220),
// and Center gives (200, 260).
IntPoint DotPainter::Corner(const LevelDot& dot) const {
    const PCImage* picture = Picture(dot);
    return {dot.foot.x - picture->GetWidth() / 2, dot.foot.y - picture->GetHeight()};
}

const LevelDot* DotPainter::DotAt(IntPoint mapPoint) const {
    for (const LevelDot& dot : dots_.All()) {
        // The touch area is a circle as wide as the picture, so the picture's corners do not
        // count. Where two circles overlap, the earlier dot in the list wins.
        const int radius = Picture(dot)->GetWidth() / 2;
        if ((ToPoint(mapPoint) - ToPoint(Center(dot))).Length() <= radius) return &dot;
    }
    return nullptr;
}

void DotPainter::Update(float ticks) { phase_ = AdvancePhase(phase_, 0.025f * ticks); }

void DotPainter::DrawLevels(Graphics* g, const Rect& view, float mapTime) const {
    for (const LevelDot& dot : dots_.All()) {
        if (!InView(dot, view)) continue;
        // NextLevel still answers a number on the bonus map and in a finished world, so
        // HasNextLevel has to be asked first.
        const bool next = dots_.HasNextLevel() && dot.level == dots_.NextLevel();
        // Drawn before the button, so that it shines out from under it. Boss and hard dots are
        // left out because DrawOverlays gives them glows of their own.
        if (next && !dot.IsBoss() && !IsHard(dot)) DrawNextLevelGlow(g, dot, mapTime);
        const int nudge = dot.IsBoss() ? 2 : 3;
        const auto [x, y] = Corner(dot);
        g->DrawImage(Picture(dot), x + nudge, y + nudge);
    }
}

void DotPainter::DrawNextLevelGlow(Graphics* g, const LevelDot& dot, float mapTime) const {
    const auto [x, y] = Center(dot);
    const Point scale = Point{1, 1} + Heading(kGlowSpeed * mapTime) * 0.05f;
    for (const DrawMode mode : {DrawMode::Additive, DrawMode::Normal}) {
        const ScopedDrawMode blending(g, mode);
        g->DrawImageScaledF(art_.shared.Piece("level_selection_level_button_glow"), x - 1, y + 4, scale.x, scale.y);
    }
}

void DotPainter::DrawOverlays(Graphics* g, const Rect& view, float mapTime) const {
    const ScopedColor white(g, kWhite);
    g->SetFont(&art_.font);
    const std::span<const LevelDot> all = dots_.All();
    for (int index = 0; index < std::ssize(all); ++index) {
        const LevelDot& dot = all[index];
        // Level 0 is the mark at the end of the last world: it has a button, but no stars or
        // number.
        if (dot.level < 1 || !InView(dot, view)) continue;
        if (dot.IsBoss()) {
            DrawBossOverlay(g, dot, mapTime);
        } else {
            DrawPlainOverlay(g, dot, index);
        }
    }
    g->SetFont(nullptr);  // The context outlives the map's font.
}

void DotPainter::DrawBossOverlay(Graphics* g, const LevelDot& dot, float mapTime) const {
    {
        // The sine is moved from -1..1 to 0..1, so the glow of the next boss swings between alpha
        // 25 and 122, while other bosses keep a steady 25.
        const float pulse = dot.level == dots_.NextLevel() ? (std::sin(kGlowSpeed * mapTime) + 1) / 2 : 0;
        const ScopedTint tint(g, kWhite.WithAlpha(25 + static_cast<int>(97 * pulse)));
        const auto [x, y] = Center(dot);
        g->DrawImageCentered(art_.shared.Piece("level_selection_level_button_boss_top_glow"), x, y - 30);
    }
    DrawStars(g, dot);
}

void DotPainter::DrawPlainOverlay(Graphics* g, const LevelDot& dot, int index) const {
    if (IsHard(dot)) DrawHardGlow(g, dot);
    DrawStars(g, dot);
    if (dot.ticket) {
        const auto [x, y] = Corner(dot);
        // The index sets neighbouring tickets 0.2 radians apart, so they do not rock in step.
        // Width and height change in opposite ways: a rock of 0.05 gives 1.0 by 0.9.
        const float rock = 0.05f * std::sin(0.2f * index + phase_);
        g->DrawImageScaledF(art_.shared.Piece("level_selection_gold_ticket"), x + 112, y + 16, 0.95f + rock,
                            0.95f - rock);
    }
    if (ShowsNumber(dot)) {
        const auto [x, y] = Center(dot);
        g->WriteString(std::to_string(dot.level), x, y - 18, Align::Center);
    }
}

// A bonus dot hides its number while locked; dots of regular worlds are not locked, so theirs
// show. A contest dot goes by its look instead, so one that is locked but has lost its padlock
// does show its number, provided that the player's contest is the current one.
bool DotPainter::ShowsNumber(const LevelDot& dot) const {
    if (!dot.contest) return !dot.locked;
    return dot.look != LevelDot::Look::RedLocked && TournamentManager::TournamentsAvailable() &&
           TournamentManager::GetPlayerContest() == TournamentManager::GetContest();
}

void DotPainter::DrawHardGlow(Graphics* g, const LevelDot& dot) const {
    const bool large = art_.theme.largeHardGlow;
    const Point center = ToPoint(Corner(dot)) + (large ? Point{52, 36.5f} : Point{52.5f, 37});
    // Alpha swings between 129 and 255, so the glow never goes out. The level shifts the phase,
    // which keeps hard dots from pulsing together.
    const ScopedTint tint(g, kWhite.WithAlpha(static_cast<int>(std::sin(phase_ + dot.level * 0.25f) * 63 + 192)));
    g->DrawImageCenteredF(art_.shared.Piece(large ? "hard_level_glow_large" : "hard_level_glow"), center.x, center.y);
}

void DotPainter::DrawStars(Graphics* g, const LevelDot& dot) const {
    // Also guards the table below, which is indexed by stars - 1.
    if (dot.stars < 1 || dot.stars > kMaxStars) return;
    const PCImage* stars = art_.shared.Piece((dot.IsBoss() ? kBossStarPieces : kStarPieces)[dot.stars - 1]);
    const Point offset = dot.IsBoss() ? Point{dot.stars == kMaxStars ? -1.0f : 1.0f, 22} : Point{0, 28};
    const Point center = ToPoint(Center(dot)) + offset;
    const float landed = effects_.StarsLanded(dot);
    // The stars shrink into place as they fade in: three times their size at 0, twice at 0.5 and
    // their own size at 1. A dot without a running effect counts as landed and is drawn plainly.
    const float scale = 1 + 2 * (1 - landed);
    const ScopedTint tint(g, kWhite.WithAlpha(ToAlpha(landed)));
    g->DrawImageScaledF(stars, center.x, center.y, scale, scale);
}
