#pragma once

#include <string_view>

// The few integers kept outside the player profile, in "ud.bin" in the data folder.
// Keys have at most 8 characters. Nothing is cached: every call goes to the file.

// 0 for a key that was never stored.
int UDGetInteger(std::string_view key);
bool UDKeyExists(std::string_view key);
void UDSetInteger(std::string_view key, int value);
