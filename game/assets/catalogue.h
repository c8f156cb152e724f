#pragma once

// Creates and releases the shared assets in whole sets. The handles are in menu_assets.h, playfield_assets.h and
// sounds.h.
//
// The two image sets count their users: the first creates the set and the last releases it. With `reload` a set that
// is in use is created or released in place, and its count stays as it is.

void LoadResources(bool reload = false);
void DeleteResources(bool reload = false);
bool Resources();

void LoadGameBoardResources(bool reload = false);
void DeleteGameBoardResources(bool reload = false);
bool GameBoardResources();

void LoadSyncSounds();
void DeleteSounds();

void DeleteAllResources();

// Frees and re-creates the images of the sets in use; whoever holds a handle's address follows along.
void Unload();
void Reload();
