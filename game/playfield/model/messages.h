#pragma once

// What the screens that open over the play field answer it with.
enum PlayFieldMessage : int {
    MSG_RESUME = 0,
    MSG_NEXT_LEVEL = 1,
    MSG_REPLAY_AFTER_WIN = 2,
    MSG_REPLAY = 3,
    MSG_TO_MAP = 4,
    MSG_TO_WORLD_SELECTION = 5,
    MSG_CONTINUE = 6,
    MSG_DECLINE_CONTINUE = 7,
    MSG_CONTINUE_AFTER_VIDEO = 8,
};
