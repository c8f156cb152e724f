#pragma once

#include <string_view>

class Atlas;
class PCImage;

// The flag of a lower-case country code; null for an unknown code, and while the menu set is not loaded.
PCImage* GetFlagImage(std::string_view code);

// Cuts the flags from `atlas`, which keeps them.
void BindFlags(Atlas& atlas);
