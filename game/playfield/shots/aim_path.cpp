/*
 * Works out the dots of the aim line by flying a ball that does not exist. UpdateAimPath2 empties
 * the path and has it filled in one of two ways: a steel ball follows its own simple line, while
 * other kinds are rehearsed frame by frame with the collision helpers from flight.h. March then
 * shifts the finished dots a little. The path's count is rebuilt on each call, but its marchFrame
 * lives on between calls and drives the animation.
 */
#include <cmath>

#include "game/playfield/shots/flight.h"

namespace {

constexpr float kTicksPerFrame = 1.666667f;
constexpr int kBouncesShown = 2;
constexpr float kNarrowGap = 32;  // Across and along, summed.

bool IsFull(const AimPath& path) { return path.count == std::ssize(path.points); }

// Flies a copy of the shot, and lets the field descend meanwhile, so that the dots end where the ball would.
class Rehearsal {
public:
    // Copies clearPath from the board's shot, so UpdateAimPath2 must have set it before.
    Rehearsal(GameBoard& board, ShotKind kind, Point start, Point direction)
        : board_(board),
          scroll_(board.descent.scroll),
          ball_{.kind = kind, .position = start, .velocity = direction, .clearPath = board.shot.clearPath} {}
    // The collision helpers read the scroll from the board itself, so the rehearsal moves the real
    // one and puts it back here. The object must be gone before anything else looks at the scroll.
    ~Rehearsal() { board_.descent.scroll = scroll_; }

    // The frame that brings the second counted bounce adds no dot.
    void Trace(AimPath& path) {
        while (!IsFull(path) && FlyFrame() && bounces_ < kBouncesShown) path.points[path.count++] = ball_.position;
    }

private:
    // False when the ball has stuck.
    bool FlyFrame() {
        // A speed of 3 moves the field 5 pixels in a frame.
        const float descent = board_.descent.speed * kTicksPerFrame;
        // The scroll drops for the whole frame at once, while the ball takes its share in each
        // sub-step. By the end both have moved alike, so the descent alone does not change the
        // ball's row.
        board_.descent.scroll -= descent;
        ball_.clearPath.y += descent;
        for (int step = 0; step < Shot::kSubSteps; ++step) {
            if (!SubStep(descent / Shot::kSubSteps)) return false;
        }
        return true;
    }

    bool SubStep(float descent) {
        ball_.position += ball_.velocity * kTicksPerFrame + Point{0, descent};
        if (const int side = ReflectAtWalls(ball_.position, ball_.velocity)) {
            // The clear path holds for the straight line from the launcher, which ends at the
            // first wall.
            ball_.clearPath.active = false;
            if (CountBounce()) ball_.position.x = lastBounce_.x = WallX(side);
        }
        ball_.cell = CollisionCell(board_, ball_.position);
        const auto stops = [this](GridPos pos) { return board_.gridBallTest2(pos); };
        const Contact contact = FindContact(board_, ball_, /*testSide=*/bounces_ < kBouncesShown, stops);
        if (contact == Contact::Bank) {
            ball_.velocity.x = -ball_.velocity.x;
            CountBounce();
        }
        return contact != Contact::Land;
    }

    // A rattle in a narrow gap counts once.
    bool CountBounce() {
        // With 20 across and 10 along, the sum of 30 is within the gap and does not count; 25 and
        // 10 do. The last bounce is remembered even when it did not count, so a long rattle stays
        // a single bounce.
        const Point gap = ball_.position - lastBounce_;
        const bool counts = bounces_ == 0 || std::abs(gap.x) + std::abs(gap.y) > kNarrowGap;
        lastBounce_ = ball_.position;
        bounces_ += counts;
        return counts;
    }

    GameBoard& board_;
    const float scroll_;
    Shot ball_;
    int bounces_ = 0;
    Point lastBounce_;
};

// Tests the corners of a box 60 wide and 52 high around the ball, then the top of the field. Other
// marbles do not stop the line.
bool StopsSteelBall(const GameBoard& board, Point ball) {
    for (const Point corner : {Point{-30, -26}, Point{30, -26}, Point{-30, 26}, Point{30, 26}}) {
        const GridPos pos = board.toGrid(Point{std::trunc(ball.x), std::trunc(ball.y)} + corner);
        if (board.gridType(pos) == CellType::Unbreakable || IsBoss(board.GetBigObstacleType(pos))) return true;
    }
    return board.descent.ToField(ball).y <= 0;
}

void TraceSteelLine(const GameBoard& board, Point ball, Point direction, AimPath& path) {
    constexpr int kStepsPerDot = 4;
    Point stride = direction * 8;
    for (int step = 1; !IsFull(path); ++step) {
        // The dot is set before the ball moves on, so the first one lies three strides, or 24
        // pixels, from the start, and the next ones 32 pixels apart.
        if (step % kStepsPerDot == 0) path.points[path.count++] = ball;
        ball += stride;
        if (StopsSteelBall(board, ball)) return;
        // Mirrors the overshoot instead of cutting it off: at the left wall, 45, a ball at 41 goes
        // to 49.
        if (const int side = ReflectAtWalls(ball, stride)) ball.x = 2 * WallX(side) - ball.x;
    }
}

// The dots march toward the target.
void March(AimPath& path) {
    constexpr int kFramesPerDot = 32;
    path.marchFrame = (path.marchFrame + 1) % kFramesPerDot;
    const float share = static_cast<float>(path.marchFrame) / kFramesPerDot;
    // Going up the list, each dot is blended with a neighbour that has not moved yet. The last dot
    // has none and stays put. At frame 16 the others are halfway.
    for (int i = 0; i + 1 < path.count; ++i) path.points[i] = Blend(path.points[i], path.points[i + 1], share);
}

}  // namespace

void GameBoard::UpdateAimPath2(ShotKind kind) {
    const Point from = LoadedBallCenter();
    const Point start = from + Point{kMuzzleX, 0};
    const Point direction = (launcher.aim.Target() - from).Normalized();
    // Written to the real shot, because the rehearsal takes its copy from there.
    shot.clearPath.active = BeKind(from, launcher.aim.Target());

    AimPath& path = launcher.path;
    path.count = 0;
    if (kind == ShotKind::SteelBall) {
        TraceSteelLine(*this, start, direction, path);
    } else {
        Rehearsal(*this, kind, start, direction).Trace(path);
    }
    March(path);
}
