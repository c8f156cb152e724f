#pragma once

// The score server's calendar, which keeps a wound-on device clock from earning daily rewards. Dates are YYYYMMDD.

// False when offline, or when the last request is still unanswered.
bool FetchServerDateAndTime();
void date_and_time_callback(const char* body, int length);

// Both are 0 until the server has answered.
int GetServerDate();
int GetServerTime();  // HHMMSS

// Forgets the last answer; a request under way still counts.
void ClearServerDateAndTime();
void ResetServerTime();

int DayBefore(int date);
int DayAfter(int date);
