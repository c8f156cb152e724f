/*
 * Flies marbles from a boss to their cells and hands them to the board on arrival. Add fixes the
 * step from the distance at that moment, while Draw looks up the cell's position anew, so the path
 * follows a moving board.
 */
#include "game/actors/bosses/mini/spat_marbles.h"

#include <algorithm>

#include "game/actors/bosses/parts/boss_geometry.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/game_board.h"

void SpatMarbles::Add(const Spit& spit) {
    marbles_.push_back({spit, FlightStep(spit.from, board_.GetDrawPos(spit.to), spit.speed)});
}

void SpatMarbles::Update(float ticks) {
    for (Marble& marble : marbles_) {
        marble.delay = std::max(marble.delay - ticks, 0.0f);
        if (marble.delay > 0) continue;
        marble.progress += marble.step;
        // Grows four times as fast as it flies: from 0.05 with a step of 0.05, it is full size
        // after five updates.
        marble.size = std::min(marble.size + 4 * marble.step, 1.0f);
        if (marble.progress >= 1) board_.PutBossBall(marble.type, marble.to);
    }
    // Removes what has landed before the next update, so no marble is put on the board twice.
    std::erase_if(marbles_, [](const Marble& marble) { return marble.progress >= 1; });
}

void SpatMarbles::Draw(Graphics* g) const {
    for (const Marble& marble : marbles_) {
        if (marble.delay > 0) continue;
        const CellImage& look = board_.cellImages[marble.type];
        const Point center = Blend(marble.from, board_.GetDrawPos(marble.to), marble.progress) + kCellCenter;
        const float scale = ArcScale(marble.progress) * marble.size;
        DrawCentered(g, look.Image(), center, {scale, scale}, look.cel);
    }
}
