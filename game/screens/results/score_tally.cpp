/*
 * Runs a level's score up from 0 to its final value, marks a record and draws the banner with its
 * figures. Count moves the shown figure on in fixed steps and reports a beaten best once, with a
 * burst of sparks over the number. StampRecord reads the figure that Count leaves behind, so Count
 * has to run for the stamp to start. The drawing methods change nothing and work from the figure,
 * the pulse and the stamp's progress.
 */
#include "game/screens/results/score_tally.h"

#include "framework/curves/bezier.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/particles/fading_particles.h"
#include "framework/util/numbers.h"
#include "framework/util/random.h"
#include "framework/util/scatter.h"
#include "game/assets/menu_assets.h"
#include "game/assets/sounds.h"
#include "game/profile/player_profile.h"
#include "game/screens/results/result_screen.h"
#include "game/screens/results/star_reveal.h"

namespace {

constexpr const char* kBanner = "level_completed_highscore_banner";
constexpr float kTicksPerStep = 2;
constexpr int kPointsPerSound = 5;  // The count is heard whenever it steps onto a multiple of this.
constexpr int kRecordSparks = 100;

}  // namespace

ScoreTally::ScoreTally(const ScreenLayout& layout, int score, int previousBest, ParticleManager& sparkles)
    : layout_(layout),
      sparkles_(sparkles),
      banner_(layout.Position(kBanner)),
      score_(score),
      previousBest_(previousBest) {
    // The figures, the stamp and the burst are all placed from banner_, so this shift moves them
    // together.
    banner_.y -= 16;
}

// The timer starts at -50, so with two ticks to a step the first step comes after 52 ticks. A long
// update takes several steps, and the remainder is carried over to the next.
bool ScoreTally::Count(float ticks) {
    bool reachedRecord = false;
    if (!counted_) {
        for (timer_ += ticks; timer_ >= kTicksPerStep && !counted_; timer_ -= kTicksPerStep) {
            const int next = numberFlip(shown_, score_);
            // Only a step from a non-multiple onto a multiple is heard: 4 to 5 plays the sound, 5
            // to 10 does not.
            if (shown_ % kPointsPerSound != 0 && next % kPointsPerSound == 0) {
                Board::PlaySound(SOUND_SCORE_COUNT_UP, 0.25f);
            }
            shown_ = next;
            counted_ = shown_ == score_;
        }
        // Once counted_ is set this block is skipped, so a record is reported in one update only.
        // A score equal to the best is no record.
        reachedRecord = counted_ && score_ > previousBest_;
        if (reachedRecord) Burst();
    }
    // The figure starts to pulse in the update in which it is reached.
    if (counted_) pulse_ = MoveTowards(pulse_, 1, 0.025f * ticks);
    return reachedRecord;
}

void ScoreTally::Burst() {
    // Measured on the final score, so that the sparks start along the full width of the centred
    // number.
    const float width = FONT__OINGO_40->StringWidth(gPlayerProfile.FormatNumber(score_));
    for (int i = 0; i < kRecordSparks; ++i) {
        const Point at{Rand(width) + (Board::mWidth - width) / 2, banner_.y + 122.0f};
        RMFParticle& spark = AddGoldenSpark(sparkles_, at, 0.2f);
        const Point heading = RandomHeading();
        spark.setSrcVector(heading * 2);
        spark.setDstVector(heading);
        spark.setRandomCel();
        SetGoldenSparkSpeed(spark);
        spark.setPause(Rand(25.0f));
    }
}

// It may begin before the count ends, as soon as the shown figure reaches the previous best. At
// 0.02 per tick it takes 50 ticks, and the early return then keeps the sound from playing again.
void ScoreTally::StampRecord(float ticks) {
    if (shown_ < previousBest_ || stamp_ >= 1) return;
    stamp_ = MoveTowards(stamp_, 1, 0.02f * ticks);
    if (stamp_ >= 1) Board::PlaySound(SOUND_NEW_BEST_SCORE);
}

void ScoreTally::DrawBanner(Graphics* g) const { g->DrawImage(layout_.Element(kBanner).Image(), banner_.x, banner_.y); }

void ScoreTally::DrawFigures(Graphics* g, bool withHighScore) const {
    // Without a previous best the very first point would already be a high score, so that case
    // waits for the end of the count. With a best of 200, the upper figure follows the count from
    // 201 on. Just one of the two figures pulses.
    const bool newHighScore = withHighScore && (previousBest_ > 0 ? shown_ > previousBest_ : counted_);
    if (withHighScore) {
        DrawCaption(g, "MY HIGH SCORE", banner_.y + 196);
        DrawFigure(g, FONT__OINGO_32, newHighScore ? shown_ : previousBest_, banner_.y + 222, newHighScore);
    }
    DrawCaption(g, "SCORE", banner_.y + 96);
    DrawFigure(g, FONT__OINGO_40, shown_, banner_.y + 126, !newHighScore);
}

void ScoreTally::DrawFigure(Graphics* g, ImageFont* font, int figure, int y, bool pulses) const {
    // x is the scale and y the lift. Both ends are the plain size at no lift, so 0 stands for a
    // figure at rest; halfway the figure is 1.75 times as large and 9 higher.
    constexpr CubicBezierCurve kPulse{{1, 0}, {3, -24}, {1, 0}, {1, 0}};
    const auto [scale, lift] = kPulse.evaluate(pulses ? pulse_ : 0);
    const ScopedFont scaled(g, font, scale);
    g->WriteStringF(gPlayerProfile.FormatNumber(figure), Board::mWidth / 2, y + lift, Align::Center);
}

void ScoreTally::DrawRecordStamp(Graphics* g) const {
    // Falls from 1 to 0 as the stamp comes down: it starts at scale 4.8, turned by 45 degrees and
    // transparent, and ends upright at 0.8.
    const float height = QuadraticBezierCurve1D::oneToZero(stamp_);
    const float scale = 0.8f + 4 * height;
    const ScopedTint fade(g, kWhite.WithAlpha(static_cast<int>(stamp_ * g->GetAlpha())));
    g->DrawImageRotatedAndScaledF(layout_.Piece("level_completed_new_highscore"), banner_.x + 460, banner_.y + 66,
                                  -45 * height, scale, scale);
}
