/*
 * Puts scores and images into two rings of reusable slots and keeps them running. The add
 * functions keep the new text on screen, take the next slot, call init on it and only then set its
 * features, since init would erase them. updateFlyingTexts and drawFlyingTexts then go through
 * both rings. Nothing here changes the player's score, so callers add the points themselves.
 */
#include "game/playfield/scoring/flying_texts.h"

#include <algorithm>

#include "framework/graphics/image_font.h"
#include "framework/graphics/pc_image.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"
#include "game/playfield/scoring/praise.h"
#include "game/profile/player_profile.h"

namespace {

struct Pop {
    float peak;
    float speed;
};

// By PopStyle.
constexpr Pop kPops[] = {{1.5f, 0.015f}, {1.5f, 0.01f}, {1.7f, 0.01f}, {1.8f, 0.01f}};

}  // namespace

// Takes the score in tens, so 25 shows as 250. The size picks how far it swells: below 2, from 2,
// from 4 and from 10.
void GameBoard::addFlyingScore(int tens, Point point, int size, int pause) {
    if (gPlayerProfile.DontShowScores()) return;
    const bool small = size < 2;
    FlyingText& text = texts->scores.Next();
    const std::string score = gPlayerProfile.FormatNumber(tens * 10);
    // It starts at the point, so from the last column it would run off the screen.
    point.x = std::min<float>(point.x, mWidth - kFieldMargin - FONT__OINGO_32->StringWidth(score));
    text.init(score, point, FONT__OINGO_32, small ? 150 : 175, small ? 80 : 90, {255, 255, 176});
    text.setScale(size >= 10 ? 2 : size >= 4 ? 1.5f : small ? 1 : 1.25f, 0.025f);
    text.setPause(pause);
}

// Answers the x after it was moved on screen, so that a caller can line up further images under
// this one.
int GameBoard::addFlyingImage(const FlyingImage& image, Point point) {
    if (IsPraise(image.image) && IsPraiseShowing(*texts)) return static_cast<int>(point.x);

    const auto margin = static_cast<float>((*image.image)->GetWidth() / 2 + 48);
    // Min and max instead of a clamp, since for an image wider than the screen the limits would
    // cross. The left margin then wins. An image 300 wide has a margin of 198.
    point.x = std::max(std::min(point.x, mWidth - margin), margin);
    point.y = std::clamp<float>(point.y, GetTopInset() + 200, layout.playHeight - 300);
    // Comes after the limits, so callers get the same x whether or not anything is shown.
    if (gPlayerProfile.DontShowScores()) return static_cast<int>(point.x);

    const Pop pop = kPops[static_cast<int>(image.style)];
    FlyingText& text = texts->images.Next();
    text.init(image.image, point, 0, 100, 0);
    text.setPause(image.pause);
    text.setSound(image.sound, image.volume);
    text.setScale(pop.peak, pop.speed);
    text.setEffect(image.glow);
    if (image.sparkles) {
        text.setParticleManager(&hudLayer);
        text.emittParticles(&IMAGE__GAME_INTERFACE_PROGRESS_BAR_PARTICLES, 2.5f);
    }
    return static_cast<int>(point.x);
}

void GameBoard::updateFlyingTexts(float ticks) {
    effects.allTextsDone = true;
    const auto update = [&](FlyingText& text) {
        // Asked before the update, so a text that ends in this very update still counts as running
        // until the next one.
        effects.allTextsDone &= text.IsDone();
        text.updateF(ticks);
    };
    std::ranges::for_each(texts->scores, update);
    std::ranges::for_each(texts->images, update);
}

void GameBoard::drawFlyingTexts(Graphics* g) {
    for (const FlyingText& text : texts->scores) text.draw(g);
    for (const FlyingText& text : texts->images) text.draw(g);
}
