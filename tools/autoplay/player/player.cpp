#include "tools/autoplay/player/player.h"

#include "game/screens/intro_dialog.h"
#include "tools/autoplay/field.h"
#include "tools/autoplay/player/planner.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

constexpr int kLongestAttemptFrames = 10 * 60 * kFramesPerSecond;

std::optional<Ending> EndingOf(const GameBoard& board) {
    const Attempt& attempt = board.attempt;
    if (IsOneOf(attempt.state, GameState::Intro, GameState::Playing, GameState::Won)) return std::nullopt;
    switch (attempt.endReason) {
        case LevelEndReason::Completed: return Ending::Won;
        case LevelEndReason::CrossedLine: return Ending::CrossedLine;
        case LevelEndReason::SmallKeyLost: return Ending::SmallKeyLost;
        default: return Ending::TooFewPoints;
    }
}

// Within one frame, so that the field is still as it was when the shot was planned.
void Touch(Driver& driver, Point at) {
    driver.Press(at.x, at.y);
    driver.Release(at.x, at.y);
}

}  // namespace

const char* Describe(Ending ending) {
    constexpr const char* kTexts[] = {"won",   "crossed the line",   "lost a small key", "too few points",
                                      "stuck", "refused by the game"};
    return kTexts[static_cast<int>(ending)];
}

PlayResult Player::Play(const GameBoard& board) {
    PlayResult result;
    const std::int64_t start = driver_.FramesRun();
    std::int64_t nextShot = start;
    int framesPlayed = 0;
    while (!EndingOf(board) && driver_.FramesRun() - start < kLongestAttemptFrames) {
        if (Board::GetTopBoard() != &board) {
            DismissDialog();
        } else if (board.attempt.state == GameState::Intro) {
            nextShot = driver_.FramesRun() + FramesToNextShot();
        } else if (driver_.FramesRun() >= nextShot && IsReadyToShoot(board)) {
            Shoot(board);
            ++result.shots;
            nextShot = driver_.FramesRun() + FramesToNextShot();
        }
        framesPlayed += board.attempt.IsPlaying();
        driver_.Step();
    }
    result.ending = EndingOf(board).value_or(Ending::Stuck);
    result.score = board.scoring.score;
    result.stars = result.Won() ? board.setup.StarsFor(result.score) : 0;
    result.seconds = framesPlayed / kFramesPerSecond;
    return result;
}

void Player::DismissDialog() {
    const auto* dialog = Current<IntroDialog>();
    if (!dialog || !ScreenIsReady()) return;
    if (dialog->GetType() == IntroDialog::Type::PassThrough) {
        if (const auto spot = dialog->HotSpotCenter()) driver_.Tap(spot->x, spot->y);
    } else if (!TapButton(driver_, IntroDialog::Button::Ok)) {
        driver_.Back();
    }
}

void Player::Shoot(const GameBoard& board) {
    const Plan plan = PlanShot(board, skill_, random_);
    if (beforeShot) beforeShot(plan);
    if (plan.swap) Touch(driver_, board.layout.LauncherCenter());
    Touch(driver_, plan.tap);
}

int Player::FramesToNextShot() {
    const float seconds = skill_.leastWait + std::uniform_real_distribution<float>(0, skill_.extraWait)(random_);
    return static_cast<int>(seconds * kFramesPerSecond);
}

}  // namespace autoplay
