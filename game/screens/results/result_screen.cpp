/*
 * Gives the screens after a level their shared parts: layout, music, the breathing phase, the way
 * into the fade, and the drawing of banner, level number and headline.
 */
#include "game/screens/results/result_screen.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/scene/transition.h"
#include "framework/util/strings.h"
#include "game/assets/menu_assets.h"
#include "game/profile/player_profile.h"

// The level is the number to be shown, so callers pass it through NumberInWorld first.
ResultScreen::ResultScreen(std::string_view layoutPath, std::string_view music, int level)
    : Dialog({.seconds = 0.6f, .appearSound = false}), layout_(layoutPath, kLayoutCenterY), level_(level) {
    PlayMusic(music, /*fade=*/1, /*loop=*/false);
}

// The profile's index counts from 0 on both sides, hence the 1 taken off before and added after.
int ResultScreen::NumberInWorld(int level) {
    if (gPlayerProfile.LevelPack() != kAchievementWorld) return level;
    return gPlayerProfile.AchievementLevelIndex(level - 1) + 1;
}

void ResultScreen::Update(float ticks) { wobble_ = AdvancePhase(wobble_, 0.02f * ticks); }

void ResultScreen::FadeOutFor(IntCode button) { GetTransition()->FadeOut(this, button); }

void ResultScreen::DrawTopBanner(Graphics* g, std::string_view element, int shiftX) const {
    const IntPoint center = layout_.Center(element);
    // Banner and headline breathe from the same phase with offsets 0.3 apart, which is 15 ticks,
    // so they do not swell in step.
    const Point scale = Breathing(wobble_ + 3.3f);
    g->DrawImageScaledF(layout_.Element(element).Image(), center.x + shiftX, center.y, scale.x, scale.y);
}

void ResultScreen::DrawLevelNumber(Graphics* g, int y) const {
    g->SetFont(FONT__OINGO_32);
    g->WriteString(FormatString("LEVEL %d", level_), mWidth / 2, y, Align::Center);
}

void ResultScreen::DrawHeadline(Graphics* g, std::string_view element) const {
    layout_.DrawElement(g, element, Breathing(wobble_ + 3.6f));
}

void DrawCaption(Graphics* g, std::string_view text, int y) {
    // Font and scale hold for this call, so the caller's figure can follow in its own font.
    const ScopedFont font(g, FONT__OINGO_32, 0.8f);
    g->WriteString(text, Board::mWidth / 2, y, Align::Center);
}
