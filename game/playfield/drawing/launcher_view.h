#pragma once

class GameBoard;
class Graphics;

// The launcher comes in three layers, with other parts of the HUD between them.
void DrawLauncherBehindFrame(Graphics* g, const GameBoard& board);
void DrawLauncherOverFrame(Graphics* g, const GameBoard& board);
void DrawSwapButton(Graphics* g, const GameBoard& board);
