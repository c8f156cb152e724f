/*
 * Moves screens between the current place, the stack under it and a retired list. A screen that
 * leaves play is retired instead of destroyed, because the change may come from its own handler;
 * DeleteRetired destroys it later, outside any handler. An update runs the current screen first
 * and then the stacked ones downwards, while drawing goes upwards from the lowest screen that
 * shows.
 */
#include "framework/scene/screen_stack.h"

#include <algorithm>

#include "framework/scene/transition.h"

namespace {

// Just enough time for a new screen to place its parts before it is first drawn.
constexpr float kFirstUpdateTicks = 0.01f;

std::unique_ptr<Board> TakeLast(std::vector<std::unique_ptr<Board>>& boards) {
    std::unique_ptr<Board> last = std::move(boards.back());
    boards.pop_back();
    return last;
}

}  // namespace

void ScreenStack::setBoard(std::unique_ptr<Board> board) {
    RetireCurrent();
    current_ = std::move(board);
    // The answer is dropped here, so a successor is taken up only by UpdateCurrent.
    if (current_) current_->UpdateF(kFirstUpdateTicks);
}

void ScreenStack::pushBoard() {
    if (current_) stacked_.push_back(std::move(current_));
}

void ScreenStack::popBoard(IntCode message) {
    // When the last screen is popped, no screen is left to receive the message.
    if (silentPopBoard()) current_->Popped(message);
}

bool ScreenStack::silentPopBoard() {
    // Happens even with nothing stacked, which leaves no current screen.
    RetireCurrent();
    if (stacked_.empty()) return false;
    current_ = TakeLast(stacked_);
    return true;
}

bool ScreenStack::popAllBoards() {
    // With nothing stacked the current screen stays in play; otherwise it is retired along with
    // all the others.
    if (stacked_.empty()) return false;
    while (!stacked_.empty()) silentPopBoard();
    RetireCurrent();
    return true;
}

Board* ScreenStack::getBoard(int id) const {
    const int level = getBoardLevel(id);
    if (level < 0) return nullptr;
    // Level 1 is the back of the vector: with three stacked screens it is index 2.
    return level == 0 ? current_.get() : stacked_[stacked_.size() - level].get();
}

int ScreenStack::getBoardLevel(int id) const {
    if (current_ && current_->BoardId() == id) return 0;
    int level = 0;
    for (auto board = stacked_.rbegin(); board != stacked_.rend(); ++board) {
        ++level;
        if ((*board)->BoardId() == id) return level;
    }
    return -1;
}

// Compares addresses without reading through `board`, so a pointer to a deleted screen may be
// asked about. Retired screens do not count.
bool ScreenStack::BoardExists(const Board* board) const {
    if (!board) return false;
    return board == current_.get() ||
           std::ranges::any_of(stacked_, [board](const auto& stacked) { return stacked.get() == board; });
}

void ScreenStack::Update(float ticks) {
    UpdateCurrent(ticks);
    for (Board* board : StackedFromTop()) {
        // An earlier update may have retired a screen from the copied list or made it current.
        // Retired ones are not yet deleted, so the copied pointers still hold.
        if (board != current_.get() && BoardExists(board)) board->UpdateIdleF(ticks);
    }
}

void ScreenStack::Draw(Graphics* graphics) {
    if (!current_) return;
    std::size_t lowest = stacked_.size();
    for (const Board* above = current_.get(); lowest > 0 && above->DrawsBoardsBelow();) {
        above = stacked_[--lowest].get();
    }
    for (std::size_t i = lowest; i < stacked_.size(); ++i) stacked_[i]->Draw(graphics);
    if (current_) current_->Draw(graphics);
}

// One at a time and off the list first, as a destructor may call back into the stack.
void ScreenStack::DeleteRetired() {
    while (!retired_.empty()) {
        const std::unique_ptr<Board> board = TakeLast(retired_);
        // The screen is destroyed at the end of this pass, after the transition has dropped its
        // pointer.
        transition_.Forget(board.get());
    }
}

// From the top down, as a dialog may use the pictures of the screen under it.
void ScreenStack::DeleteAll() {
    DeleteRetired();
    while (current_ || !stacked_.empty()) {
        silentPopBoard();
        // Needed after each pop: TakeLast works from the back, so a list filled first would lose
        // the bottom screen first.
        DeleteRetired();
    }
}

void ScreenStack::RetireCurrent() {
    if (current_) retired_.push_back(std::move(current_));
}

void ScreenStack::UpdateCurrent(float ticks) {
    if (!current_) return;
    // Stays valid if UpdateF replaces the current screen, as that only moves the owning pointer to
    // the retired list.
    Board& board = *current_;
    const Board* next = board.UpdateF(ticks);
    // Null, or a screen other than its own successor, changes nothing here.
    if (next && next == board.successor_.get()) {
        RetireCurrent();
        current_ = std::move(board.successor_);
    }
}

std::vector<Board*> ScreenStack::StackedFromTop() const {
    std::vector<Board*> boards;
    for (auto board = stacked_.rbegin(); board != stacked_.rend(); ++board) boards.push_back(board->get());
    return boards;
}
