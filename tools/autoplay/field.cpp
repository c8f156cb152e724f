/*
 * Turns levels written as text into play fields and plays them by touch. SketchLevel makes the
 * level, OpenField hands a board with it to the game, and the remaining functions wait on that
 * board's state by running the driver's frames.
 */
#include "tools/autoplay/field.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace autoplay {
namespace {

int CodeOf(const std::string& cell) {
    if (cell == ".") return Code(CellType::Empty);
    const std::size_t color = std::string_view("RCYGMBO").find(cell);
    // "C" is found at index 1 and becomes the marble of colour 1; "20" is not found and is read as
    // a level code.
    return color == std::string_view::npos ? std::stoi(cell) : Code(MarbleOfColor(static_cast<int>(color)));
}

}  // namespace

LevelFile SketchLevel(std::initializer_list<std::string_view> rows, std::string_view firstBalls) {
    LevelFile level{.colorLetters = std::string(firstBalls)};
    int row = 0;
    for (std::string_view text : rows) {
        std::istringstream cells{std::string(text)};
        for (std::string cell; cells >> cell;) level.codes.push_back(CodeOf(cell));
        // Pads a short row and cuts a long one. With rows of ten and nine cells the list holds 10
        // codes, then 19, so each row starts at its right place.
        level.codes.resize(Grid::Rows(0, row++).size());
    }
    return level;
}

LevelInfo QuietLevelInfo() { return {.oneStarScore = 0, .speed = 0}; }

GameBoard& OpenField(const LevelFile& level, const LevelInfo& info) {
    auto board = std::make_unique<GameBoard>(/*tournament=*/false);
    // Taken before ownership moves to Board; the object itself stays where it is, so the reference
    // remains good.
    GameBoard& opened = *board;
    board->LoadLevel(level, info);
    Board::SetBoard(std::move(board));
    return opened;
}

bool IsReadyToShoot(const GameBoard& board) {
    const auto popping = [&](GridPos pos) { return board.cells[pos].IsOccupied() && board.cells[pos].IsPopping(); };
    // The pointers are compared first, so nothing is read from a board that is no longer on top.
    return Board::GetTopBoard() == &board && board.attempt.IsPlaying() && board.tutorials.pendingIntro == TUT_NONE &&
           !board.shot.IsFlying() && board.launcher.IsLoaded() && std::ranges::none_of(Grid::All(), popping);
}

bool WaitUntilReady(Driver& driver, const GameBoard& board) {
    return driver.RunUntil([&] { return IsReadyToShoot(board); }, 30 * kFramesPerSecond);
}

void ShootAt(Driver& driver, const GameBoard& board, GridPos pos) {
    const Point target = board.CellCenter(pos);
    driver.Tap(target.x, target.y);
    driver.RunUntil([&] { return !board.shot.IsFlying(); });
}

}  // namespace autoplay
