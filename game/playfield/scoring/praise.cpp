/*
 * Chooses a word by the number of marbles removed and hands it to GameBoard::addFlyingImage. That
 * method calls back IsPraise and IsPraiseShowing to refuse a word while another is still up. The
 * table serves both directions, from count to image and from image to word, so a new row takes
 * part in both.
 */
#include "game/playfield/scoring/praise.h"

#include <algorithm>

#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/playfield/scoring/flying_texts.h"

namespace {

struct PraiseWord {
    int marbles;  // At least.
    PCImage** image;
    PCImage** glow;
    PopStyle style;
    float volume;
};

// Must run from the highest count down, because ShowPraise takes the first row that fits. For 13
// marbles it passes 14 and stops at 12; with 6 in front, every word would be the lowest.
constexpr PraiseWord kWords[] = {
    {14, &IMAGE__GAME_INTERFACE_MARBELOUS, &IMAGE__GAME_INTERFACE_MARBELOUS_GLOW, PopStyle::Huge, 0.8f},
    {12, &IMAGE__GAME_INTERFACE_AMAZING, &IMAGE__GAME_INTERFACE_AMAZING_GLOW, PopStyle::Huge, 0.8f},
    {10, &IMAGE__GAME_INTERFACE_EXCELLENT, &IMAGE__GAME_INTERFACE_EXCELLENT_GLOW, PopStyle::Big, 0.7f},
    {8, &IMAGE__GAME_INTERFACE_PERFECT, &IMAGE__GAME_INTERFACE_PERFECT_GLOW, PopStyle::Slow, 0.6f},
    {6, &IMAGE__GAME_INTERFACE_NICE, &IMAGE__GAME_INTERFACE_NICE_GLOW, PopStyle::Quick, 0.5f},
};

}  // namespace

void ShowPraise(GameBoard& board, int marbles, Point point, int extraPause) {
    const auto word = std::ranges::find_if(kWords, [marbles](const PraiseWord& w) { return marbles >= w.marbles; });
    if (word == std::end(kWords)) return;
    board.addFlyingImage({word->image, word->glow, 75 + extraPause, word->style, SOUND_NICE, word->volume,
                          /*sparkles=*/word->style == PopStyle::Huge},
                         point);
}

// Compares the addresses of the image globals, not the images behind them. Null matches no row.
bool IsPraise(PCImage** image) { return std::ranges::count(kWords, image, &PraiseWord::image) > 0; }

// A word still waiting out its pause is not done, so it counts as showing too. Finished slots
// answer null and drop out.
bool IsPraiseShowing(FlyingTexts& texts) {
    return std::ranges::any_of(texts.images, [](const FlyingText& text) { return IsPraise(text.ShownImage()); });
}
