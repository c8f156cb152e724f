#pragma once

// The steps that the files of this folder ask of one another. Those that answer a bool and may open a screen answer
// true when they have: the frame then ends, so that nothing acts on a covered board.

class GameBoard;

// ---- actor_step.cpp

void UpdateChangers(GameBoard& board, float ticks);
void UpdateMarbleLasers(GameBoard& board, float ticks);
void UpdateLavaBlobs(GameBoard& board, float ticks);
void UpdateLightnings(GameBoard& board, float ticks);
void FlyShot(GameBoard& board, float ticks);

// ---- banners.cpp

void UpdateIntroBanners(GameBoard& board, float ticks);
void UpdateLevelEndBanners(GameBoard& board, float ticks);

// ---- cell_step.cpp

void UpdateCells(GameBoard& board, float ticks);

// ---- field_movement.cpp

void ChooseTargetSpeed(GameBoard& board);
void EaseSpeed(GameBoard& board, float ticks);
void MoveField(GameBoard& board, float ticks);
void PanOverLevel(GameBoard& board, float ticks);
bool IntroIsOver(const GameBoard& board);
void StartPlay(GameBoard& board);
void ResumeDescent(GameBoard& board);
void FindFirstVisibleRow(GameBoard& board);

// ---- game_over.cpp

void EaseDifficultyAfterLoss(const GameBoard& board);

// ---- hud_step.cpp

void CountCoins(GameBoard& board, float ticks, bool paused);
void UpdateSwapButton(GameBoard& board, float ticks);

// ---- launcher_fire.cpp

void UpdateComboFire(GameBoard& board, float ticks);
void BurnBombFuse(GameBoard& board);

// ---- launcher_step.cpp

void UpdateAimGlow(GameBoard& board, float ticks);
void RefreshAimPath(GameBoard& board);
void UpdateGhostHighlight(GameBoard& board, float ticks);
void UpdateSpring(GameBoard& board, float ticks);
bool ArmAndLoadLauncher(GameBoard& board, float ticks);

// ---- level_end.cpp

void FinishLevelWhenAtRest(GameBoard& board, float ticks);
void ReportCollectedCoins(GameBoard& board);

// ---- level_modes.cpp

void FillClock(GameBoard& board, float ticks);
void CheckLevelGoal(GameBoard& board, float ticks);
void BurstShot(GameBoard& board, bool sound);

// ---- screen_messages.cpp

void OpenContinueOffer(GameBoard& board);
void LeaveForMap(const GameBoard& board, bool centerOnNextLevel);
