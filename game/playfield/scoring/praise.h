#pragma once

#include "framework/util/geometry.h"

class GameBoard;
class PCImage;
struct FlyingTexts;

// The words, from "Nice" to "Marbelous", that a shot earns by removing many marbles. One shows at a time.

constexpr float kPraiseDrop = 86;  // How far below the marbles the word appears.

// Shows nothing for fewer than six marbles.
void ShowPraise(GameBoard& board, int marbles, Point point, int extraPause);

bool IsPraise(PCImage** image);
bool IsPraiseShowing(FlyingTexts& texts);
