#pragma once

// The screens that others look up on the stack, with Board::GetBoard and its kin.
enum ScreenId {
    kSelectWorldBoardId = 16,
    kMapBoardId = 17,
    kGameBoardId = 76,
    kMainMenuBoardId = 104,
    kOptionsBoardId = 64321,
    kLevelStartDialogId = 937162,
    kLoaderBoardId = 937163,
};
