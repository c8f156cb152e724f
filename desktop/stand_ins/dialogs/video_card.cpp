/*
 * Runs a three-second card with a hopping star and a progress bar, all timed by SecondsShown().
 * Update answers true when the time is up, and the Skip button answers false.
 */
#include "desktop/stand_ins/dialogs/video_card.h"

#include <cmath>

namespace desktop {
namespace {

constexpr float kRunningSeconds = 3;
constexpr float kHopsPerSecond = 1.7f;
constexpr float kHopHeight = 56;

}  // namespace

VideoCard::VideoCard(DialogKind kind, Answer answer)
    : Dialog(kind, kMediumPanel, kind == DialogKind::RewardedVideo ? "Video" : "Short Break"),
      answer_(std::move(answer)) {
    AddButton(DialogButton::Cancel, Slot::Middle, "Skip");
}

void VideoCard::Update(float seconds) {
    Dialog::Update(seconds);
    if (SecondsShown() >= kRunningSeconds) Finish(std::bind_front(answer_, true));
}

void VideoCard::DrawContent(Canvas& canvas) {
    // Each half wave of the sine is one hop, so a hop lasts 1 / 1.7, or about 0.59 seconds.
    const float hop = std::abs(std::sin(SecondsShown() * kHopsPerSecond * kPi));
    // Strongest on the ground, with scales of 1.1 and 0.9. The cube makes it fade fast: halfway up
    // it is only 0.1 * 0.125 = 0.0125.
    const float squash = 0.1f * std::pow(1 - hop, 3.0f);
    canvas.Piece("cinema", {0, 212});
    canvas.Piece("star_turn", {0, 244 - hop * kHopHeight}, 1 + squash, 1 - squash);
    canvas.ProgressBar({0, 362}, SecondsShown() / kRunningSeconds);
    canvas.Line("This card stands in for a video.", {0, 410});
    const bool rewarded = Kind() == DialogKind::RewardedVideo;
    canvas.Line(rewarded ? "Let it finish to earn your reward!" : "The game goes on in a moment.", {0, 450},
                {.scale = 0.9f, .color = kHighlight});
}

void VideoCard::OnButton(DialogButton) { Finish(std::bind_front(answer_, false)); }

}  // namespace desktop
