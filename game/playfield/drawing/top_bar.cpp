/*
 * Draws the HUD at the top of the screen straight from the GameBoard's current state, without
 * changing it. Each function outside the namespace paints one group of parts, so a caller can
 * place other drawing between them. Vertical positions are shifted by Board::GetTopInset(), so a
 * new element has to add it too. While an attempt is failing, the score and the star bar follow
 * the attempt's drain instead of the shown score, which makes them run down together.
 */
#include "game/playfield/drawing/top_bar.h"

#include <algorithm>
#include <string>

#include "framework/util/strings.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/map/map_board.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"

namespace {

constexpr int kMiddleX = 320;
constexpr int kStarBarX = 180;
constexpr int kStarBarTip = 24;  // Of the bar's picture lies beyond the third star.

bool IsDraining(const GameBoard& board) { return board.attempt.state == GameState::Failing; }

void WriteCentered(Graphics* g, ImageFont* font, float scale, std::string_view text, int x, int y) {
    const ScopedFont scaled(g, font, scale);
    g->WriteString(text, x, Board::GetTopInset() + y, Align::Center);
}

// Swells what follows about a point of the middle line, while a bump runs.
std::optional<ScopedScale> Bumped(Graphics* g, const GameBoard& board, float bump, int y) {
    // A negative bump means that no pop is running, so the caller draws at normal size. Callers
    // keep the result in a local, because the scale lasts only as long as that object.
    if (bump < 0) return std::nullopt;
    const Point scale = board.layout.scorePop.evaluate(bump);
    return std::optional<ScopedScale>{std::in_place, g, scale.x, scale.y, kMiddleX, Board::GetTopInset() + y};
}

// One place in the level's ranking.
struct Standing {
    int rank;
    int score;
    const PCImage* portrait;
};

// The next player to beat, or else the player at the top.
Standing NextRival(int score) {
    // The loop needs the ranking sorted from lowest to highest: the first entry above the score is
    // then the nearest rival, and its distance from the end is its rank. With five entries and a
    // score that beats the first two, i is 2 and the rank is 5 - 2 = 3. An equal score counts as
    // beaten.
    const int count = GameBoard::GetTopScoreCount();
    for (int i = 0; i < count; ++i) {
        if (GameBoard::GetTopScore(i) > score) {
            return {count - i, GameBoard::GetTopScore(i), GameBoard::GetTopScoreImage(i)};
        }
    }
    // Nobody is ahead, so the player's own score and portrait take first place.
    return {1, score, MapBoard::GetPlayerImage()};
}

void DrawStanding(Graphics* g, const Standing& standing) {
    constexpr int kPortraitGap = 32;
    constexpr Point kPortraitScale{0.45f, 0.45f};
    const std::string rank = std::to_string(standing.rank);
    const std::string score = gPlayerProfile.FormatNumber(standing.score);
    const ScopedFont font(g, FONT__OINGO_24, 0.8f);
    const int top = Board::GetTopInset();
    const int rankWidth = FONT__OINGO_24->StringWidth(rank);
    // Rank, gap and score are measured as one row, which starts half its width left of the middle
    // line. Widths of 10 and 60 give 102 in all, so the rank starts at 269, the score at 311, and
    // the portrait is centred in the gap at 295.
    const int left = kMiddleX - (rankWidth + kPortraitGap + FONT__OINGO_24->StringWidth(score)) / 2;
    g->WriteString(rank, left, top + 51);
    g->WriteString(score, left + rankWidth + kPortraitGap, top + 51);

    const Point center{left + rankWidth + kPortraitGap / 2.0f, top + 58.0f};
    DrawCentered(g, standing.portrait, center, kPortraitScale);
    DrawCentered(g, IMAGE__PERM_PORTRAIT_FRAME, center + Point{0.4f, 0.5f}, kPortraitScale);
}

void DrawRing(Graphics* g, const PCImage* fill, float x, float share) {
    constexpr float kNoon = 270;
    const int top = Board::GetTopInset();
    // The pie starts at 270 degrees and sweeps by the share: 0.25 ends at 360. The cap keeps an
    // overfull share from sweeping past one turn, and an empty one draws no fill, only the
    // overlay.
    if (share > 0) g->DrawImagePieF(fill, x, top + 14.5f, kNoon, kNoon + 360 * std::min(share, 1.0f));
    g->DrawImage(IMAGE__GAME_INTERFACE_LEVEL_PROGRESS_OVERLAY, 6, top + 7);
}

void DrawStar(Graphics* g, const GameBoard& board, int star, float barLength, float filled) {
    const int threshold = board.setup.StarScore(star);
    const float share = ClampToUnit(board.setup.StarBarShare(threshold));
    // A star at share 0.5 sits halfway along and 10 pixels down; at shares 0 and 1 the sine brings
    // the drop back to zero.
    const Point along{share * barLength, std::sin(share * kPi) * 10};  // The bar sags in the middle.
    const Point start{kStarBarX, Board::GetTopInset() + 80.0f};
    const HudStar& mark = board.hud.stars[star - 1];
    // While draining, a star goes out as soon as the bar's edge falls back past it. Otherwise it
    // needs both its shown flag and a counted-up score that has reached its threshold.
    const bool lit = IsDraining(board) ? along.x <= filled : mark.shown && board.hud.shownScore >= threshold;
    if (lit) {
        const Point scale = IsDraining(board) ? Point{1, 1} : board.layout.starPop.evaluate(mark.popTime);
        DrawCentered(g, IMAGE__GAME_INTERFACE_STAR_PROGRESS_STAR, start + along, scale);
    } else {
        // The empty star snaps to whole pixels, while the lit one keeps its fractional position.
        const Point wholePixels{std::trunc(along.x), std::trunc(along.y)};
        DrawCentered(g, IMAGE__GAME_INTERFACE_STAR_PROGRESS_STAR_EMPTY, start + wholePixels);
    }
}

// Turns the remaining fill back into points: a fill of 0.5 at 8000 points per fill reads 4000. The
// clamp keeps the result between zero and the score the drain began with.
int DrainedScore(const FailedDrain& drain) {
    return drain.scorePerFill > 0 ? std::clamp(static_cast<int>(drain.fill * drain.scorePerFill), 0, drain.score) : 0;
}

// It moves up and shrinks to leave room for a score to beat.
void DrawScore(Graphics* g, const GameBoard& board) {
    const bool ranked = GameBoard::GetTopScoreCount() > 0;
    const bool alone = !ranked && board.setup.bestScore <= 0;
    // These cases mirror the choice in DrawTopScore, which writes a standing or a best score at 51
    // and nothing when there is neither. Change the two together, or the lines may collide.
    const int y = alone ? 28 : ranked ? 15 : 17;
    const int score = IsDraining(board) ? DrainedScore(board.attempt.drain) : board.hud.shownScore;
    // Passing -1 switches the pop off while the score runs down.
    const auto bump = Bumped(g, board, IsDraining(board) ? -1 : board.hud.scoreBump, y + 12);
    const ScopedColor cream(g, {255, 255, 176});
    WriteCentered(g, FONT__OINGO_40, alone ? 1 : 0.85f, gPlayerProfile.FormatNumber(score), kMiddleX, y);
}

void DrawLevelNumber(Graphics* g, const LevelSetup& setup) {
    // Both indices count from zero, hence the 1 added for display.
    const int index = gPlayerProfile.LevelPack() == kAchievementWorld ? setup.achievementLevel : setup.levelIndex;
    WriteCentered(g, FONT__OINGO_40, 0.8f, std::to_string(index + 1), 55, 45);
}

void DrawCoins(Graphics* g, int coins) {
    const bool inThousands = coins >= 100'000;
    // Rounds to the nearest thousand, with halves going up: 100,499 gives 99 + 1 = 100k and
    // 100,500 gives 100 + 1 = 101k.
    const std::string text =
        inThousands ? FormatString("%dk", (coins - 500) / 1000 + 1) : gPlayerProfile.FormatNumber(coins);
    // Only amounts from 1000 to 99,999 are shrunk; shorter ones and the "k" form fit at full size.
    WriteCentered(g, FONT__OINGO_24, coins >= 1000 && !inThousands ? 0.85f : 1, text, 132, 62);
}

void DrawGoal(Graphics* g, const GameBoard& board) {
    constexpr int kHourglasses = 3;
    const auto draw = [g](const PCImage* glow, const PCImage* icon, int x, int collected, int needed) {
        for (const PCImage* image : {glow, icon}) g->DrawImage(image, 478, Board::GetTopInset());
        WriteCentered(g, FONT__OINGO_24, 1, FormatString("%d/%d", collected, needed), x, 62);
    };
    // Levels of other modes get no counter here.
    if (board.setup.mode == LevelMode::Time) {
        draw(IMAGE__GAME_INTERFACE_HOUR_GLASS_GLOW, IMAGE__GAME_INTERFACE_HOUR_GLASS, 510,
             board.attempt.hourglassesCollected, kHourglasses);
    } else if (board.setup.mode == LevelMode::SmallKeys) {
        draw(IMAGE__GAME_INTERFACE_MINI_KEY_GLOW, IMAGE__GAME_INTERFACE_MINI_KEY, 516, board.attempt.smallKeysCollected,
             board.setup.smallKeys);
    }
}

}  // namespace

void DrawTimeGlow(Graphics* g, const GameBoard& board) {
    const LevelClock& clock = board.attempt.clock;
    if (board.setup.mode != LevelMode::Time || clock.glow <= 0) return;
    // The glow's strength multiplies the pulse, so the pulsing dims with it until the check above
    // stops the drawing.
    const ScopedTint tint(g, Faded(clock.glow * Pulse(clock.glowPhase, 63, 192)));
    g->DrawImageScaledTL(IMAGE__GAME_INTERFACE_TIME_GLOW, 0, Board::GetTopInset() + 70, 2, 2);
}

void DrawTopScore(Graphics* g, const GameBoard& board) {
    // Held to the end of the function so that it scales whichever of the two lines is drawn.
    const auto bump = Bumped(g, board, board.hud.topScoreBump, 58);
    if (GameBoard::GetTopScoreCount() > 0) {
        DrawStanding(g, NextRival(board.hud.shownScore));
    } else if (board.setup.bestScore > 0) {
        WriteCentered(g, FONT__OINGO_24, 0.8f, gPlayerProfile.FormatNumber(board.setup.bestScore), kMiddleX, 51);
    }
}

void DrawLevelRing(Graphics* g, const GameBoard& board) {
    if (board.setup.mode != LevelMode::Time) {
        return DrawRing(g, IMAGE__GAME_INTERFACE_LEVEL_PROGRESS, 14, board.attempt.progress);
    }
    const LevelClock& clock = board.attempt.clock;
    const float timeLeft = clock.shown / clock.total;
    // A tick mark of 1 or more means the pop is over, so the ring is drawn unscaled. Below 1, the
    // ring swells about its own centre.
    if (clock.tickMark >= 1) return DrawRing(g, IMAGE__GAME_INTERFACE_TIMER_FILL, 15, timeLeft);

    const Point scale = board.layout.timerPop.evaluate(clock.tickMark);
    const ScopedScale ticking(g, scale.x, scale.y, 56, Board::GetTopInset() + 56);
    DrawRing(g, IMAGE__GAME_INTERFACE_TIMER_FILL, 14, timeLeft);
}

void DrawStarBar(Graphics* g, const GameBoard& board) {
    const PCImage* bar = IMAGE__GAME_INTERFACE_STAR_PROGRESS;
    const int top = Board::GetTopInset();
    const auto width = static_cast<float>(bar->GetWidth());
    const float length = width - kStarBarTip;
    const float share = IsDraining(board) ? board.attempt.drain.fill : board.setup.StarBarShare(board.hud.shownScore);
    // Cut to whole pixels and capped at the picture's width, because it also serves as the width
    // of the source rectangle. The third star stands at length, not width, so a share above 1 can
    // still fill the tip.
    const float filled = std::min(std::trunc(share * length), width);

    g->DrawImage(IMAGE__GAME_INTERFACE_STAR_PROGRESS_BACKGROUND, kStarBarX, top + 66);
    if (filled > 0) g->DrawImage(bar, kStarBarX, top + 66, {0, 0, filled, static_cast<float>(bar->GetHeight())});
    g->DrawImage(IMAGE__GAME_INTERFACE_STAR_PROGRESS_OVERLAY, 171, top + 58);
    // The stars come last so that they lie on top of the bar and its overlay.
    for (int star = 1; star <= kMaxStars; ++star) DrawStar(g, board, star, length, filled);
}

void DrawCounters(Graphics* g, const GameBoard& board) {
    DrawScore(g, board);
    DrawLevelNumber(g, board.setup);
    DrawCoins(g, board.hud.shownCoins);
    DrawGoal(g, board);
}
