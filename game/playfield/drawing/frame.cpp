// One frame of the play field, from the background up.

#include <algorithm>

#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/drawing/praise_words.h"
#include "game/playfield/game_board.h"
#include "game/playfield/rules/lightning.h"
#include "game/profile/player_profile.h"

namespace {

void DrawBackground(Graphics* g, GameBoard& board) {
    board.BGDraw(g, 255);
    const FieldBackdrop& backdrop = board.effects.backdrop;
    if (backdrop.flashProgress >= 1) return;
    const ScopedDrawMode flash(g, DrawMode::Additive);
    // The flash is the background once more, added onto itself. BGDraw takes zoom and tint from
    // the same state both times, so the two copies line up. From a progress of 1 on there is no
    // flash.
    board.BGDraw(g, ToAlpha(backdrop.flashCurve.evaluate(backdrop.flashProgress)));
}

// The press that the marbles hang from, and the dusk above it.
void DrawCeiling(Graphics* g, const Descent& descent) {
    // At a scroll of -100 the veil is 92 pixels high. From -8 upwards there is none.
    if (const int veilHeight = -8 - descent.WholeScroll(); veilHeight > 0) {
        const ScopedColor veil(g, {0, 0, 64, 128});
        g->FillRect(0, 0, Board::mWidth, veilHeight);
    }
    DrawAt(g, IMAGE__GAME_INTERFACE_POTATO_PRESS, descent.ToScreen({-6, -76}));
}

void DrawDangerLine(Graphics* g, const GameBoard& board) {
    const DangerLine& line = board.effects.dangerLine;
    const Point at{0, board.layout.dangerLineY - 24.0f};
    const float red = line.proximity;
    // Blue gives way to red: at a proximity of 0.25, blue has three quarters of its strength and
    // red one quarter. The line's own alpha dims only the blue, so a faded line still warns in
    // red. The last pass adds a throb to the red.
    DrawTinted(g, IMAGE__GAME_INTERFACE_BLUE_GLOWING_LINE, at, Faded((1 - red) * line.alpha * kFullAlpha));
    if (red <= 0) return;
    DrawTinted(g, IMAGE__GAME_INTERFACE_RED_GLOWING_LINE, at, Faded(red * kFullAlpha));
    DrawGlowing(g, IMAGE__GAME_INTERFACE_RED_GLOWING_LINE, at, Faded(red * Pulse(line.alarmPhase, 100, 155)));
}

void DrawFireFrame(Graphics* g, const GameBoard& board) {
    // Filled anew on each call because the image names are pointer variables. A static array would
    // keep whatever they held the first time.
    const std::array pictures{IMAGE__GAME_INTERFACE_FIRE_FRAME_1, IMAGE__GAME_INTERFACE_FIRE_FRAME_2,
                              IMAGE__GAME_INTERFACE_FIRE_FRAME_3, IMAGE__GAME_INTERFACE_FIRE_FRAME_4};
    const FireFrame& fire = board.effects.fireFrame;
    // Also keeps the index below within the four pictures: a cel outside 0 to 3 draws no frame at
    // all.
    if (fire.alpha <= 0 || fire.cel < 0 || fire.cel >= std::ssize(pictures)) return;

    constexpr Point kScale{2.66f, 2.66f};
    const Point center{Board::mWidth / 2.0f, board.layout.playHeight - 284.0f};
    const ScopedTint tint(g, Faded(fire.alpha * 220));
    DrawCentered(g, pictures[fire.cel], center, kScale);
    const ScopedGlow glow(g, Faded(fire.alpha * Pulse(fire.phase, 32, 64)));
    DrawCentered(g, pictures[fire.cel], center, kScale);
}

// A plus on each empty power-up button that would open the store.
void DrawStoreBadges(Graphics* g, int bottom) {
    if (!gPlayerProfile.PowerupStoreIsOpen()) return;
    // The stock alone is not enough: a power-up that has not been introduced gets no plus,
    // although it has none in stock.
    const auto soldOut = [](PowerUp powerUp) { return PowerUpStock(powerUp) < 1 && PowerUpIntroduced(powerUp); };
    if (PowerUpStock(PowerUp::SteelBall) < 1) g->DrawImage(IMAGE__PERM_POWERUP_PLUS, 590, bottom - 116);
    if (soldOut(PowerUp::Bumper)) g->DrawImage(IMAGE__PERM_POWERUP_PLUS, 127, bottom - 45);
    if (soldOut(PowerUp::FlyingBomb)) g->DrawImage(IMAGE__PERM_POWERUP_PLUS, 468, bottom - 51);
}

void DrawBanner(Graphics* g, const FieldLayout& layout, const PCImage* image, float time) {
    if (time <= 0) return;
    // One curve value serves as both size and opacity, so a banner at half size is also half
    // transparent. A time of 0 or less means that it is not showing.
    const auto [y, scale] = layout.banner.evaluate(time);
    const ScopedTint tint(g, Faded(scale * kFullAlpha));
    DrawCentered(g, image, {Board::mWidth / 2.0f, y}, {scale, scale});
}

void DrawPraise(Graphics* g, const GameBoard& board) {
    const Praise& praise = board.effects.praise;
    const int stars = board.setup.StarsFor(board.scoring.score);
    // The test for 0 stars also protects the lookup of kPraiseWords[stars - 1] below.
    if (praise.time <= 0 || stars == 0) return;

    // It lands during the first half of its time, and leaves the way it came.
    const auto [size, opacity] = board.layout.praise.evaluate(1 - std::abs(2 * praise.time - 1));
    const Point center = PraiseCenter(board.layout);
    // The heading's two parts go to width and height separately, so the word wobbles out of shape
    // instead of pulsing evenly.
    const Point scale = (Point{1, 1} + Heading(praise.wobbleAngle) * 0.1f) * (size * 0.85f);
    const PraiseWord& word = kPraiseWords[stars - 1];
    const ScopedTint tint(g, Faded(opacity * kFullAlpha));
    DrawCentered(g, *word.image, center, scale);
    const ScopedGlow glow(g, Faded(opacity * Pulse(praise.wobbleAngle, 63, 128)));
    DrawCentered(g, *word.glow, center, scale);
}

}  // namespace

// The order of the calls is the order of the layers. The field comes first, then the shot and the
// lightning over the grid, then the interface, whose frame covers the edges of the field, and at
// last banners, praise and the upper layers. Clip and colour are scoped, so the caller gets its
// own back.
void GameBoard::Draw(Graphics* g) {
    if (setup.failed) return;
    const ScopedClip screen(g, 0, 0, mWidth, mHeight);
    const ScopedColor white(g, kWhite);

    DrawBackground(g, *this);
    DrawCeiling(g, descent);
    DrawGrid(g);
    g->DrawImage(IMAGE__GAME_INTERFACE_BOTTOM_SHADOW, 41, layout.playHeight - 256);
    g->DrawImage(IMAGE__GAME_INTERFACE_NEXT_BALL_PAD_BACKGROUND, 252, layout.playHeight - 140);
    DrawDangerLine(g, *this);
    fieldLayer.draw(g);
    drawFlyingTexts(g);
    // Only a ball in flight is drawn here. The one waiting in the launcher belongs to
    // DrawInterface.
    if (shot.IsFlying()) DrawFlyingBall(g);
    for (const auto& bolt : actors.lightnings) bolt->Draw(g);

    DrawInterface(g);
    DrawFireFrame(g, *this);
    DrawStoreBadges(g, layout.playHeight);
    DrawBanner(g, layout, IMAGE__GAME_INTERFACE_GET_READY, effects.banners.getReady);
    DrawBanner(g, layout, IMAGE__GAME_INTERFACE_NUVARI, effects.banners.gameStart);
    DrawBanner(g, layout, IMAGE__GAME_INTERFACE_TIMES_UP, effects.banners.timesUp);
    DrawPraise(g, *this);
    hudLayer.draw(g);
    rewardLayer.draw(g);
}

void GameBoard::BGDraw(Graphics* g, int alpha) {
    const FieldBackdrop& backdrop = effects.backdrop;
    Color color = backdrop.BlendedColor();
    // Declared outside the `if` so that the zoom still holds when the picture is drawn at the end.
    std::optional<ScopedScale> zoomed;
    if (backdrop.tintProgress < 1) {
        const auto [strength, zoom] = backdrop.tintCurve.evaluate(backdrop.tintProgress);
        // Mixes over the already blended colour, so a passing tint does not disturb the backdrop's
        // own. At a tintProgress of 1 or more, neither tint nor zoom applies.
        color = FieldBackdrop::Mix(color, backdrop.tint, strength);
        zoomed.emplace(g, zoom, zoom, backdrop.zoomCenter.x, backdrop.zoomCenter.y);
    }
    // Takes the caller's alpha in place of the colour's own. This is how DrawBackground sets the
    // strength of its flash.
    const ScopedTint tint(g, color.WithAlpha(alpha));
    g->DrawBackgroundImage(background.get());
}
