#pragma once

// What the menus' dialogs close with. A level-start dialog closes with its level's number instead, and the screens
// over the play field with a PlayFieldMessage.
enum ScreenMessage : int {
    MSG_CLOSED = 0,
    MSG_OK = 1,
    MSG_DISMISSED = -1,
    MSG_RESTART_CONFIRMED = -2,
    MSG_RESTART_DECLINED = -1,
    MSG_PLAY_STORE_VIDEO = 4,
    MSG_PLAY_VIDEO = 300,
    MSG_COIN_STORE_CLOSED = 81589,
    MSG_POWERUP_STORE_CLOSED = 81631,
    MSG_DAILY_MISSIONS_CLOSED = 93786,
    MSG_CONTEST_JOINED = 589317,
    MSG_TO_CONTEST_MAP = 589318,
    MSG_TO_TICKET_LEVEL = -589319,
    MSG_TO_BONUS_LEVELS = -589320,
    MSG_TO_CONTEST_AREA = -589321,
};
