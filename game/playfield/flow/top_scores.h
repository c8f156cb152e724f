#pragma once

#include <string_view>

class PCImage;

// Moves the player's entry, known by its portrait, to where a new best score belongs on GameBoard's top-score strip.
void PlacePlayerInTopScores(int score, std::string_view name, PCImage* portrait);
