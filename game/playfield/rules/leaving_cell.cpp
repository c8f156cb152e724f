/*
 * Works out, from a cell that is still occupied, the picture, frame and field position for the
 * particle that replaces it, and counts the missions a small key can earn on leaving.
 */
#include "game/playfield/rules/leaving_cell.h"

#include "framework/graphics/pc_image.h"
#include "framework/util/random.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"

LeavingLook LookOfLeavingCell(const GameBoard& board, GridPos pos) {
    const GridPiece& piece = board.cells[pos];
    const CellImage& picture = board.cellImages[piece.type];
    LeavingLook look{picture.handle, picture.cel, pos.TopLeft() + piece.SlideOffset() + picture.offset};

    // The offsets of these two lead to their centres.
    if (IsOneOf(piece.type, CellType::FireBubble, CellType::Spinner)) {
        const PCImage& image = *picture.Image();
        look.fieldTopLeft -=
            Point{static_cast<float>(image.GetCelWidth()), static_cast<float>(image.GetCelHeight())} / 2;
        if (piece.type == CellType::FireBubble) look.cel = Rand(image.GetCelCount());
    }
    return look;
}

// The increment stands in the condition, so missionKeys grows only for an unfaded key while
// SteadyControl is active. With smallKeys at 3 and a count starting from 0, the third such key
// earns the mission. An alpha of exactly 127 already counts as faded.
void CountSmallKey(GameBoard& board, const GridPiece& key) {
    constexpr int kFadedAlpha = 127;
    if (key.alpha <= kFadedAlpha) {
        CountMission(MissionId::Keysaver);
    } else if (gPlayerProfile.HasActiveDailyMission(MissionId::SteadyControl) &&
               ++board.attempt.missionKeys >= board.setup.smallKeys) {
        CountMission(MissionId::SteadyControl);
    }
}
