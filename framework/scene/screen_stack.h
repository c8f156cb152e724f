#pragma once

#include <memory>
#include <vector>

#include "framework/scene/board.h"

class Transition;

// Owns the current screen, those stacked under it, and those that have left play but may still be running.
// Board's statics of the same names say what each operation does.
class ScreenStack {
public:
    // `transition` is told of every screen that is deleted.
    explicit ScreenStack(Transition& transition) : transition_(transition) {}

    void setBoard(std::unique_ptr<Board> board);
    void pushBoard();
    void popBoard(IntCode message);
    bool silentPopBoard();
    bool popAllBoards();

    Board* topBoard() const { return current_.get(); }
    Board* getBoard(int id) const;
    int getBoardLevel(int id) const;
    bool BoardExists(const Board* board) const;

    void Update(float ticks);
    // Draws the current screen over as many stacked ones as show through.
    void Draw(Graphics* graphics);

    // Neither may be called from inside a screen's handler.
    void DeleteRetired();
    void DeleteAll();

private:
    void RetireCurrent();
    void UpdateCurrent(float ticks);
    // A copy, so that the screens may change the stack while it is walked.
    std::vector<Board*> StackedFromTop() const;

    Transition& transition_;
    std::unique_ptr<Board> current_;               // Null between a push and the next set.
    std::vector<std::unique_ptr<Board>> stacked_;  // The top is last.
    std::vector<std::unique_ptr<Board>> retired_;
};
