/*
 * Keeps a bare pointer to the running delegate, with an idle one to fall back on.
 */
#include "framework/scene/game_delegate.h"

#include "framework/scene/board.h"

namespace {

GameDelegate* sRunning = nullptr;

}  // namespace

GameDelegate& GameDelegate::Get() {
    static GameDelegate idle;
    return sRunning ? *sRunning : idle;
}

void GameDelegate::SetRunning(GameDelegate* delegate) { sRunning = delegate; }

GameDelegate::~GameDelegate() {
    // Another delegate may have been set since, and must stay registered.
    if (sRunning == this) sRunning = nullptr;
}

std::unique_ptr<Board> GameDelegate::CreateFirstBoard() { return std::make_unique<Board>(); }
