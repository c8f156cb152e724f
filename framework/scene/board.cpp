// Board's touch handlers and its forwards to the scene.

#include "framework/scene/board.h"

#include "framework/scene/board_scene.h"

namespace {

// Neither helper tests the scene pointer. Functions that use them without testing mBoardScene
// first, such as SetBoard and the sweep calls, need a live scene.
ScreenStack& Screens() { return Board::GetBoardScene()->Screens(); }
PageSweep& Sweep() { return Board::GetBoardScene()->Sweep(); }

}  // namespace

void Board::TouchBegan(int x, int y, unsigned /*touchId*/) { NoteTouch(true, x, y); }
void Board::TouchMoved(int x, int y, unsigned /*touchId*/) { NoteTouch(true, x, y); }
void Board::TouchEnded(int x, int y, unsigned /*touchId*/) { NoteTouch(false, x, y); }

// Began and Moved both pass true, so the finger counts as down until TouchEnded, which still
// records where it was lifted.
void Board::NoteTouch(bool down, int x, int y) {
    touchDown_ = down;
    touchX_ = x;
    touchY_ = y;
}

void Board::SetBoard(std::unique_ptr<Board> board) { Screens().setBoard(std::move(board)); }
void Board::PushBoard() { Screens().pushBoard(); }
void Board::PopBoard(IntCode message) { Screens().popBoard(message); }
bool Board::SilentPopBoard() { return Screens().silentPopBoard(); }
bool Board::PopAllBoards() { return Screens().popAllBoards(); }

// The profile and the bridges look for screens and announce things even when there is no scene.
Board* Board::GetTopBoard() { return mBoardScene ? Screens().topBoard() : nullptr; }
Board* Board::GetBoard(int boardId) { return mBoardScene ? Screens().getBoard(boardId) : nullptr; }
// Zero is a real level, that of the current screen, so a missing scene has to answer -1, like an
// absent screen.
int Board::GetBoardLevel(int boardId) { return mBoardScene ? Screens().getBoardLevel(boardId) : -1; }
bool Board::BoardExists(const Board* board) { return mBoardScene && Screens().BoardExists(board); }
// Relies on the guard in GetBoard, which is null without a scene, so the answer is then false.
bool Board::BoardExists(int boardId) { return GetBoard(boardId) != nullptr; }
int Board::GetFPS() { return mBoardScene ? mBoardScene->getFPS() : 0; }

// Takes ownership in either case: without a scene the banner is destroyed when the call ends.
void Board::AddNotification(std::unique_ptr<Notification> banner) {
    if (mBoardScene) mBoardScene->addNotification(std::move(banner));
}

void Board::AddOverlayBoard(std::unique_ptr<Board> overlay) {
    if (mBoardScene) mBoardScene->addOverlayBoard(std::move(overlay));
}

// Needs a live scene, unlike the two functions above.
FadeTransition* Board::GetTransition() { return mBoardScene->getTransition(); }

void Board::SetSweepEnabled(bool enabled, bool freeHorizontal, bool freeVertical) {
    Sweep().SetEnabled(enabled, freeHorizontal, freeVertical);
}

void Board::InitSweep(int hPages, int vPages, bool paging, float spring) {
    Sweep().Init(hPages, vPages, paging, spring);
}

void Board::SetSweepPage(int hPage, int vPage) {
    Sweep().Horizontal().JumpTo(hPage);
    Sweep().Vertical().JumpTo(vPage);
}

// Page numbers grow to the right and downward, so left and up are steps of -1.
void Board::SweepLeft() { Sweep().Horizontal().TurnPage(-1); }
void Board::SweepRight() { Sweep().Horizontal().TurnPage(1); }
void Board::SweepUp() { Sweep().Vertical().TurnPage(-1); }
void Board::SweepDown() { Sweep().Vertical().TurnPage(1); }
void Board::AbortSweep() { Sweep().Abort(); }
bool Board::HasSweep() { return Sweep().IsSweeping(); }
float Board::SweepX() { return Sweep().Horizontal().Offset(); }
float Board::SweepY() { return Sweep().Vertical().Offset(); }
int Board::SweepHPage() { return Sweep().Horizontal().NearestPage(); }
// Not the nearest page, as for the horizontal: at 1.7 pages down the nearest is 2, but the top
// edge still lies in page 1.
int Board::SweepVPage() { return Sweep().Vertical().LeadingPage(); }
float Board::SweepHPageF() { return Sweep().Horizontal().FractionalPage(); }
float Board::SweepVPageF() { return Sweep().Vertical().FractionalPage(); }
int Board::SweepHPages() { return Sweep().Horizontal().Pages(); }
int Board::SweepVPages() { return Sweep().Vertical().Pages(); }
