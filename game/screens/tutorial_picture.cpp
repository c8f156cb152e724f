#include "game/screens/tutorial_picture.h"

#include "framework/bridges/device.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "game/actors/bosses/boss_portraits.h"
#include "game/assets/playfield_assets.h"
#include "game/board_ids.h"
#include "game/playfield/game_board.h"
#include "game/screens/common/button_screen.h"

namespace {

void DrawPart(Graphics* g, const PCImage* image, Point at, float scale, int cel = 0) {
    if (image) g->DrawImageScaledTLF(image, at.x, at.y, scale, scale, image->GetCelRect(cel));
}

void DrawWingedBomb(Graphics* g, Point at) {
    const float scale = TabletScale();
    const Point left = at + Point{14, 33} * scale;
    const Point right = at + Point{51, 33} * scale;
    DrawPart(g, IMAGE__GAME_GRENADE_BALL, at, scale);
    g->DrawImageRotatedAndScaledF(IMAGE__GAME_GRENADE_BALL_LEFT_WING, left.x, left.y, 45, scale, scale, 13, -3);
    g->DrawImageRotatedAndScaledF(IMAGE__GAME_GRENADE_BALL_RIGHT_WING, right.x, right.y, -45, scale, scale, -22, -3);
}

void DrawGhostMarble(Graphics* g, Point at, float scale, float phase) {
    constexpr int kBlue = 5;
    const ScopedTint faint(g,
                           kWhite.WithAlpha(isTablet() ? g->GetAlpha() / 2 : static_cast<int>(0.8f * g->GetAlpha())));
    DrawPart(g, IMAGE__GAME_BLUE_MARBLE, at, scale);
    if (const auto* field = dynamic_cast<const GameBoard*>(Board::GetBoard(kGameBoardId))) {
        field->DrawGhostMarbleEffect(g, at + Point{33, 33}, kBlue, 1, 1, phase);
    }
}

}  // namespace

void TutorialPicture::Draw(Graphics* g, int x, int top, int bandHeight) const {
    const float device = TabletScale();
    const auto cornerAt = [&](float drawnScale) {
        const int y = top + (bandHeight - static_cast<int>(drawnScale * (*handle)->GetCelHeight())) / 2;
        return Point{static_cast<float>(x), static_cast<float>(y)};
    };
    const Point at = cornerAt(scale);

    if (handle == &IMAGE__GAME_GRENADE_BALL) return DrawWingedBomb(g, cornerAt(device));
    // The ghost marble has no picture of its own; the green marble's handle asks for it.
    if (handle == &IMAGE__GAME_GREEN_MARBLE) return DrawGhostMarble(g, at, scale, ghostPhase);

    const bool spikey = handle == &IMAGE__BOSS_SPIKEY_SPIKES_OUT;
    DrawPart(g, *handle, at, spikey ? device : scale, cel);
    if (spikey) {
        DrawPart(g, IMAGE__BOSS_SPIKEY_EYE, at + Point{65, 77} * device, 0.8f);
    } else if (handle == &IMAGE__GAME_KEY) {
        DrawPart(g, IMAGE__GAME_EMPTY_BUBBLE, at - Point{7, 7} * device, scale);
    } else if (handle == &IMAGE__GAME_SMALL_KEY) {
        DrawPart(g, IMAGE__GAME_EMPTY_BUBBLE, at - Point{17, 16} * device, scale);
    } else if (handle == &IMAGE__BOSS_FOAMY) {
        const auto eye = [&](float dx, float dy) {
            return at + Point{static_cast<float>(static_cast<int>(dx * scale)),
                              static_cast<float>(static_cast<int>(dy * scale))};
        };
        DrawPart(g, IMAGE__BOSS_FOAMY_EYE, eye(54, 66), scale);
        DrawPart(g, IMAGE__BOSS_FOAMY_EYE, eye(126, 66), scale);
    }
}
