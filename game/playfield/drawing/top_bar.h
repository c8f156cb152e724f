#pragma once

class GameBoard;
class Graphics;

// The parts of the HUD along the top of the screen.
void DrawTimeGlow(Graphics* g, const GameBoard& board);
void DrawTopScore(Graphics* g, const GameBoard& board);
void DrawLevelRing(Graphics* g, const GameBoard& board);
void DrawStarBar(Graphics* g, const GameBoard& board);
void DrawCounters(Graphics* g, const GameBoard& board);  // The score, the level, the coins and the level's goal.
