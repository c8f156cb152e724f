#pragma once

#include <optional>

#include "game/playfield/model/cell_type.h"
#include "game/playfield/model/grid_pos.h"
#include "game/profile/power_up.h"
#include "game/profile/tutorial_flags.h"

class GameBoard;
class ImageFont;
class IntroDialog;
class PCImage;

// A dialog that explains one thing on the play field, once.
struct Tutorial {
    using Pointer = void (*)(GameBoard&, IntroDialog&);

    TutorialFlag flag;
    const char* headline;
    const char* text;
    PCImage** image = nullptr;
    Pointer pointAt = nullptr;  // Puts the hand on the thing explained.
    int cel = 0;
    float imageScale = 1.15f;
    int textWidth = 320;  // Beside a picture.
    float headlineScale = 0.85f;
    ImageFont** font = nullptr;
    bool closedByShot = false;  // No OK button: the player has to fire where the hand points.
};

// The flag must be one of the play field's.
const Tutorial& GetTutorial(TutorialFlag flag);
// Advises a flying bomb or a steel ball.
const Tutorial& GetBossWarning(PowerUp advice);

// Opens the dialog over the board unless the player has seen it, and answers whether it did.
bool ShowTutorial(GameBoard& board, const Tutorial& tutorial);
inline bool ShowTutorial(GameBoard& board, TutorialFlag flag) { return ShowTutorial(board, GetTutorial(flag)); }

// The first cell in view that holds a type, or carries it as its pass-through special.
std::optional<GridPos> FindInView(const GameBoard& board, CellType type);

// After orbs have filled a meter: explains it the first time, and later reminds of an unused power-up.
void ShowMeterTutorial(GameBoard& board, PowerUp powerUp);
