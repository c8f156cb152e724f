#include "game/actors/bad_faller.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

void GameBoard::AddBadFaller(Point point, float radians) {
    actors.lavaBlobs.push_back(std::make_unique<BadFaller>(*this, descent.ToField(point), Heading(radians)));
    PlaySound(SOUND_METEORITE_LAUNCH);
    BGAdditiveFlash(0.3f, 0.02f);
}

// A fire bubble only throws lava that the player has a chance to shoot.
void GameBoard::CheckBadFallers() {
    if (!attempt.IsPlaying()) return;
    for (GridPos pos : Grid::All()) {
        if (cells[pos].type == CellType::FireBubble) cells[pos].fired = CanFallFree(pos);
    }
}
