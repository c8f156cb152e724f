/*
 * Builds the row of top scores with the player's new result in it and animates the player's climb
 * past the others. The rows are sorted into their final order at once, while startPlaces_
 * remembers where each stood before. Climb blends between the two orders after StartRise has
 * released it. Without a gained place there is no climb, and the player's figure just follows the
 * counted score.
 */
#include "game/screens/results/top_score_ladder.h"

#include <algorithm>
#include <functional>

#include "framework/curves/bezier.h"
#include "game/assets/playfield_assets.h"
#include "game/map/map_board.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/game_board.h"
#include "game/screens/common/screen_layout.h"

namespace {

using Row = ScoreStrip::Row;

constexpr int kMedalPlaces = 3;

constexpr ScoreStrip::Design kDesign{.firstRow = {109, 556},
                                     .window = {58, 538, 492, 80},
                                     .dragArea = {70, 520, 470, 80},
                                     .fade = {55, 534},
                                     .previousArrow = {35, 561},
                                     .nextArrow = {540, 561},
                                     .previousReach = 235,
                                     .cropsPlayerName = false};

ScoreStrip::Pictures PicturesOf(const ScreenLayout& layout) {
    return {.medals = {layout.Piece("level_selection_prepare_status_top_1_medallion"),
                       layout.Piece("level_selection_prepare_status_top_2_medallion"),
                       layout.Piece("level_selection_prepare_status_top_3_medallion")},
            .placeBadge = layout.Piece("level_selection_prepare_status_top_10"),
            .previousArrow = layout.Piece("level_selection_prepare_status_top_5_previous"),
            .nextArrow = layout.Piece("level_selection_prepare_status_top_5_next"),
            .fade = layout.Piece("level_complete_topscore_fade")};
}

}  // namespace

TopScoreLadder::TopScoreLadder(const ScreenLayout& layout, int score, int previousBest, ParticleManager& sparkles)
    : origin_(layout.Position("level_completed_background")),
      strip_(origin_, kDesign, PicturesOf(layout)),
      sparkles_(sparkles),
      score_(score),
      previousBest_(previousBest) {
    // The order matters: sorting needs the new score, and ScrollAt needs the places that sorting
    // records. Only then does the player's row get the old best back, to be shown until the score
    // moves.
    CollectRows();
    SortRows();
    if (playerRow_ < startPlaces_[playerRow_]) rise_ = Rise::Waiting;
    strip_.SetScroll(ScrollAt(0));
    strip_.rows[playerRow_].score = previousBest;
}

void TopScoreLadder::CollectRows() {
    const PCImage* player = MapBoard::GetPlayerImage();
    for (int i = GameBoard::GetTopScoreCount() - 1; i >= 0; --i) {
        const PCImage* portrait = GameBoard::GetTopScoreImage(i);
        // The player's own entry is recognised by its portrait being the same image object.
        strip_.AddRow(GameBoard::GetTopScore(i), std::string(GameBoard::GetTopScoreName(i)), portrait,
                      portrait == player);
    }
    const auto listed = std::ranges::find_if(strip_.rows, &Row::isPlayer);
    // A player who is not listed gets a row at the end. A listed one keeps the better of the old
    // and new scores.
    Row& own = listed != strip_.rows.end() ? *listed : strip_.AddRow(score_, "", player, /*isPlayer=*/true);
    own.name = TournamentManager::GetTheDamnedNameToUse();
    own.score = std::max(own.score, score_);
}

void TopScoreLadder::SortRows() {
    // Stable, so a player who only ties with the row ahead does not pass it.
    std::ranges::stable_sort(strip_.rows, std::greater{}, &Row::score);
    for (const Row& row : strip_.rows) {
        if (row.isPlayer) playerRow_ = static_cast<int>(startPlaces_.size());
        // row.place is still the place before the sort. Scores 900, 700, 500 and the player's 300
        // raised to 800 give start places 0, 3, 1, 2 and playerRow_ 1.
        startPlaces_.push_back(row.place);
    }
}

// From place 3 to 2 counts, from 2 to 0 does not, as that player already had a medal.
bool TopScoreLadder::EntersTopThree() const {
    return startPlaces_[playerRow_] >= kMedalPlaces && playerRow_ < kMedalPlaces;
}

float TopScoreLadder::ScrollAt(float progress) const {
    // A start beyond the strip's last place scrolls from that last place.
    const int from = std::min(startPlaces_[playerRow_], ScoreStrip::kPlaces - 1);
    return ScoreStrip::kRowWidth * Blend<float>(from, playerRow_, progress);
}

void TopScoreLadder::StartRise() {
    if (RisePending()) rise_ = Rise::Running;
}

void TopScoreLadder::Update(float ticks, int shownScore) {
    // The strip is held still until the pending rise has been started.
    if (!RisePending()) strip_.Update(ticks);
    if (Rising()) Climb(ticks);
    // Only for a player who gained no place; a climbing row gets its score from Climb. The figure
    // never drops below the previous best.
    if (playerRow_ >= startPlaces_[playerRow_]) strip_.rows[playerRow_].score = std::max(shownScore, previousBest_);
}

void TopScoreLadder::Climb(float ticks) {
    // x lifts the player's row and y swells its portrait.
    constexpr CubicBezierCurve kLeap{{0, 1}, {32, 1.25f}, {32, 1.25f}, {0, 1}};

    const int placesGained = startPlaces_[playerRow_] - playerRow_;
    // Longer climbs run slower: one place takes about 69 ticks, ten places take 100.
    progress_ = MoveTowards(progress_, 1, (0.015f - 0.0005f * placesGained) * ticks);
    const bool arrived = progress_ >= 1;

    // The scroll and the player's row move by the same amount unless the start was capped, so that
    // row holds its position while the others slide past.
    strip_.SetScroll(ScrollAt(progress_));
    for (int place = 0; place < std::ssize(strip_.rows); ++place) {
        Row& row = strip_.rows[place];
        const float between = Blend<float>(startPlaces_[place], place, progress_);
        row.x = ScoreStrip::kRowWidth * between;
        // The player's number changes during the climb, cut down to a whole place, so 2.5 shows as
        // 2. The others keep their old number until the arrival.
        if (arrived || row.isPlayer) row.place = static_cast<int>(between);
    }
    Row& own = strip_.rows[playerRow_];
    // The exact score is set on arrival, so no rounding of the blend remains.
    own.score = arrived ? score_ : static_cast<int>(Blend<float>(previousBest_, score_, progress_));
    // Halfway the row is 24 up and its portrait 1.1875 times as large; at the end both are back to
    // normal.
    own.lift = kLeap.x(progress_);
    own.portraitScale = kLeap.y(progress_);
    if (!arrived) return;

    rise_ = Rise::None;
    // A fixed spot will do, since the final scroll equals the x of the player's row.
    sparkles_.addPoffEffect(origin_.x + 131, origin_.y + 546, &IMAGE__GAME_INTERFACE_PARTICLE_STAR_SHARP, /*count=*/64,
                            /*power=*/2, 255, 255, 255, 0, 0, /*radius=*/32, /*rotating=*/false, /*additive=*/true);
}
