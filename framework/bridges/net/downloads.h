#pragma once

// The download queue, the game's only way to the network: one GET at a time, first in, first out.

#include <string_view>

class Board;

// Gets the body, NUL-terminated and alive only during the call, or (nullptr, 0) on any failure.
using DownloadCallback = void (*)(const char* body, int length);

// Both give false, and queue nothing, when the device is offline or the address is empty or too long.
bool Download(std::string_view url, DownloadCallback callback, int id);
// The answer goes to DidReceiveDataFromURL or DidNotReceiveDataFromURL, if the screen still exists.
bool Download(std::string_view url, Board* board, int id);

// A cancelled request is never answered. True when any request matched.
bool CancelDownload(Board* board, int id);
bool CancelDownload(Board* board);
bool CancelDownload(DownloadCallback callback);

// Starts the next request unless one is under way.
void UpdateDownloads();
// The id of the request being answered; 0 when the queue is empty.
int GetDownloadID();
// Drops every request, the one under way too.
void ResetDownloads();

// Requests whose answer nobody waits for.
bool SendHTTP_(std::string_view base, std::string_view query);
bool SendBetaDataHTTP_(std::string_view url);

// Opens the page in the system's browser.
void OpenURL_(std::string_view url);
