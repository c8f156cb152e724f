// The HUD: the frame around the field, and the order of everything that is set into it.

#include <string>

#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/drawing/launcher_view.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/drawing/top_bar.h"
#include "game/playfield/game_board.h"

// In these tables y counts from the bottom of the playable area.
namespace {

// A power-up's button. Its fill slides in behind the frame, through a window that reaches down to the bottom.
struct MeterLook {
    // Pictures are held as the addresses of their global pointers, so the table can be constexpr
    // and the picture is looked up only when it is drawn.
    PCImage** background;
    Point backgroundAt;
    PCImage** fill;
    // The fill picture does not stretch. It travels from emptyAt to fullAt as the meter goes from
    // 0 to 1.
    Point emptyAt;
    Point fullAt;
    // Top left of the window. Its y is negative, and its size without the sign is also the
    // window's height.
    IntPoint windowAt;
    int windowWidth;
    PCImage** overlay;
    Point overlayAt;
    Point stockAt;
    // Tilts the stock number.
    float stockDegrees;
};

// clang-format off
constexpr MeterLook kMeters[kPowerUpCount] = {
    {&IMAGE__GAME_INTERFACE_BUMPER_BACKGROUND, {13, -156},
     &IMAGE__GAME_INTERFACE_BUMPER_PROGRESS, {167, -61}, {9, -163}, {0, -156}, 188,
     &IMAGE__GAME_INTERFACE_BUMPER_OVERLAY, {6, -164}, {150, -70}, -24},
    {&IMAGE__GAME_INTERFACE_GRENADE_BACKGROUND, {380, -91},
     &IMAGE__GAME_INTERFACE_GRENADE_PROGRESS, {235, -66}, {352, -102}, {380, -93}, 124,
     &IMAGE__GAME_INTERFACE_GRENADE_OVERLAY, {372, -99}, {466, -71}, 24},
    {&IMAGE__GAME_INTERFACE_STEELBALL_BACKGROUND, {511, -156},
     &IMAGE__GAME_INTERFACE_STEELBALL_PROGRESS, {376, -92}, {484, -156}, {511, -156}, 116,
     &IMAGE__GAME_INTERFACE_STEELBALL_OVERLAY, {503, -164}, {584, -133}, 38},
};
// clang-format on

// One step of the combo lights a star on each side of the launcher.
struct LightPair {
    PCImage** left;
    PCImage** right;
    int leftX;
    int rightX;
    int y;
};

// The order is that of hud.comboBars, which DrawComboLights reads by the same index. From the
// first pair to the last, the stars lie further out and higher up.
constexpr LightPair kLights[] = {
    {&IMAGE__GAME_INTERFACE_LEFT_STAR_1, &IMAGE__GAME_INTERFACE_RIGHT_STAR_1, 233, 365, -128},
    {&IMAGE__GAME_INTERFACE_LEFT_STAR_2, &IMAGE__GAME_INTERFACE_RIGHT_STAR_2, 195, 395, -140},
    {&IMAGE__GAME_INTERFACE_LEFT_STAR_3, &IMAGE__GAME_INTERFACE_RIGHT_STAR_3, 150, 433, -158},
    {&IMAGE__GAME_INTERFACE_LEFT_STAR_4, &IMAGE__GAME_INTERFACE_RIGHT_STAR_4, 101, 472, -183},
    {&IMAGE__GAME_INTERFACE_LEFT_STAR_5, &IMAGE__GAME_INTERFACE_RIGHT_STAR_5, 61, 512, -219},
};

// The result must be kept in a named local, or the shift ends at once. With playHeight at 900, a
// table y of -156 lands at 744.
ScopedTranslate FromBottom(Graphics* g, const GameBoard& board) {
    return {g, 0, static_cast<float>(board.layout.playHeight)};
}

void DrawMeters(Graphics* g, const GameBoard& board) {
    const ScopedTranslate origin = FromBottom(g, board);
    for (PowerUp powerUp : kPowerUps) {
        // The rows of kMeters must stay in the order that IndexOf gives.
        const MeterLook& look = kMeters[IndexOf(powerUp)];
        DrawAt(g, *look.background, look.backgroundAt);
        const auto [x, y] = look.windowAt;
        // The clip is given in screen coordinates and does not rely on the translation, so
        // playHeight is added by hand. At 900 with y at -156, it starts at 744 and is 156 high,
        // which ends right at 900. It lasts for one turn of the loop, so the next background is
        // not cut off by it.
        const ScopedClip window(g, x, board.layout.playHeight + y, look.windowWidth, -y);
        // A half full bumper meter draws its fill at {88, -112}, midway between {167, -61} and {9,
        // -163}.
        DrawAt(g, *look.fill, Blend(look.emptyAt, look.fullAt, board.hud.meters[IndexOf(powerUp)].fill));
    }
}

// Apart from DrawMeters because the frame has to come between the two: over the fills, but under
// these overlays.
void DrawMeterOverlays(Graphics* g, const GameBoard& board) {
    const ScopedTranslate origin = FromBottom(g, board);
    for (const MeterLook& look : kMeters) DrawAt(g, *look.overlay, look.overlayAt);
}

void DrawStocks(Graphics* g, const GameBoard& board) {
    g->SetFont(FONT__OINGO_32);
    for (PowerUp powerUp : kPowerUps) {
        const MeterLook& look = kMeters[IndexOf(powerUp)];
        // Adds playHeight itself, since this function sets no translation. Adding one as well
        // would shift the numbers twice.
        g->WriteStringRotated(std::to_string(PowerUpStock(powerUp)), look.stockAt.x,
                              board.layout.playHeight + look.stockAt.y, look.stockDegrees);
    }
}

void DrawComboLights(Graphics* g, const GameBoard& board) {
    const ScopedTranslate origin = FromBottom(g, board);
    for (std::size_t i = 0; i < std::size(kLights); ++i) {
        // The bar's value is the opacity of both its stars, so a step can light up gradually.
        const ScopedTint tint(g, Faded(board.hud.comboBars[i] * kFullAlpha));
        g->DrawImage(*kLights[i].left, kLights[i].leftX, kLights[i].y);
        g->DrawImage(*kLights[i].right, kLights[i].rightX, kLights[i].y);
    }
}

void DrawFrameCorner(Graphics* g, const PCImage* corner, int x) {
    // Measured from the bottom of the screen, not of the playable area. The extra 1 pushes the
    // last row of pixels over the edge: a corner 100 high on a screen of 1000 starts at 901.
    g->DrawImage(corner, x, Board::mHeight - corner->GetHeight() + 1);
}

// A post stands on the bowl. It is stretched on a tall screen, and runs out of the clip on a short one.
void DrawFramePost(Graphics* g, const PCImage* post, float x, float top, float bottom) {
    // With the top at 325 and a post 400 high, a bottom at 844 stretches it to 519. A bottom at
    // 644 leaves room for only 319, so it keeps its 400 and starts at 244, where the clip hides
    // the excess.
    const float length = std::max<float>(bottom - top, post->GetHeight());
    g->DrawImageScaledTLF(post, x, bottom - length, 1, length / post->GetHeight());
}

void DrawFrame(Graphics* g, const GameBoard& board) {
    constexpr int kOverlap = 2;  // Of the top piece past its clip, so that no seam shows.
    const int width = Board::mWidth;
    const int postsTop = Board::GetTopInset() + 325;
    const int bowlTop = board.layout.playHeight - 256;
    g->DrawImage(IMAGE__GAME_INTERFACE_BOTTOM, 0, bowlTop);
    DrawFrameCorner(g, IMAGE__GAME_INTERFACE_BOTTOM_LEFT_CORNER, 0);
    DrawFrameCorner(g, IMAGE__GAME_INTERFACE_BOTTOM_RIGHT_CORNER,
                    width - IMAGE__GAME_INTERFACE_BOTTOM_RIGHT_CORNER->GetWidth());

    // Holds the posts below the top piece. DrawFramePost depends on it, as a short screen makes
    // the posts start higher than postsTop.
    const ScopedClip belowTopPiece(g, 0, postsTop, width, Board::mHeight - postsTop);
    DrawFramePost(g, IMAGE__GAME_INTERFACE_LEFT, 0, postsTop, bowlTop);
    DrawFramePost(g, IMAGE__GAME_INTERFACE_RIGHT, width - IMAGE__GAME_INTERFACE_RIGHT->GetWidth(), postsTop, bowlTop);
    // Swaps to the other side of the same edge, so the top piece and the posts meet at postsTop
    // without covering each other. It must come after both posts.
    g->FlipClipRect();
    g->DrawImage(IMAGE__GAME_INTERFACE_TOP, 0, postsTop + kOverlap - IMAGE__GAME_INTERFACE_TOP->GetHeight());
}

}  // namespace

void GameBoard::DrawInterface(Graphics* g) {
    const ScopedColor white(g, kWhite);
    // While the bump runs the score is drawn late, over the counters and stocks. Otherwise it goes
    // in right after the frame. The two tests are opposites, so it is drawn exactly once.
    const bool topScoreInFront = hud.topScoreBump >= 0;

    // What slides behind the frame has to come before DrawFrame: the ball at rest, the aim and the
    // meter fills. A ball still on its way is drawn by DrawLauncherOverFrame, after the frame.
    DrawLauncherBehindFrame(g, *this);
    DrawMeters(g, *this);
    DrawFrame(g, *this);
    DrawTimeGlow(g, *this);
    if (!topScoreInFront) DrawTopScore(g, *this);
    DrawLevelRing(g, *this);
    DrawMeterOverlays(g, *this);
    DrawComboLights(g, *this);
    DrawStarBar(g, *this);
    buttons.Draw(g);
    DrawLauncherOverFrame(g, *this);
    DrawCounters(g, *this);
    DrawStocks(g, *this);
    if (topScoreInFront) DrawTopScore(g, *this);
    if (swapAvailable) DrawSwapButton(g, *this);
}
