#pragma once

// The general-purpose bridge: who and what the device is, its text input, share sheet and mail composer.

#include <string>

class Board;

// Starts the bridge and forgets the server's date.
void InitKSink();
void PauseKSink();
void ResumeKSink();
void ResetKSink();

// Seeds the random numbers and gives Board its folders, ids, country and language.
void SetupBoardStatics();

bool HasConnection();
bool isTablet();
bool isOtherMusicPlaying();
const char* GetOSVersion();
const char* GetHardware();

// The answer goes to board->InputEnded(id, text), without a text for a cancel. A new request replaces the last.
void ShowInputDialog(Board* board, int id, const char* title, const char* defaultText);
void Share(const char* title, const char* text);
void EMail(const char* recipient, const char* subject, const char* body);

// 32 hexadecimal digits, or "bad_stuff" when the host can't tell.
std::string GetMD5Hash(const std::string& text);
