// The grid: its cells, and the actors that stand on them.

#include <algorithm>

#include "game/actors/bad_faller.h"
#include "game/actors/big_obstacle.h"
#include "game/actors/changer.h"
#include "game/actors/teleporter.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/game_board.h"
#include "game/playfield/rules/marble_laser.h"

namespace {

// Draws one cell, layer by layer, at its place on screen.
class CellPainter {
public:
    // Keeps references into the board, so a painter must not outlive it. DrawCells makes one for
    // each cell and drops it at once.
    CellPainter(Graphics* g, const GameBoard& board, GridPos pos)
        : g_(g),
          board_(board),
          cell_(board.cells[pos]),
          look_(board.cellImages[cell_.type]),
          topLeft_(board.GetDrawPos(pos)) {}

    void Draw() const {
        // Optional, so that the scale is set up only when needed yet still holds for all the
        // drawing below, past the end of the `if`.
        std::optional<ScopedScale> scaled;
        // Differences too small to see are skipped: a cell at 1.02 is drawn unscaled, one at 1.03
        // is scaled about its centre.
        if (std::abs(cell_.scale - 1) > 0.025f) {
            const Point center = topLeft_ + kCellCenter;
            scaled.emplace(g_, cell_.scale, cell_.scale, center.x, center.y);
        }
        // A saved type above Empty means that the cell is changing its look. Otherwise the current
        // type is drawn alone.
        if (cell_.savedType <= CellType::Empty) return DrawType();

        // The old look fades out as the new one fades in: at a new alpha of 64 the old one has
        // 191. A negative recolor counts as 0, so only the old look shows until it rises above
        // that.
        const int newAlpha = std::max(ToAlpha(cell_.recolor), 0);
        const ScopedTint fadingOut(g_, kWhite.WithAlpha(255 - newAlpha));
        DrawPlain(board_.cellImages[cell_.savedType]);
        const ScopedTint fadingIn(g_, kWhite.WithAlpha(newAlpha));
        DrawType();
    }

private:
    void DrawType() const {
        const Effects& effects = board_.effects;
        // Orbs are tested first because they are a group of types that share one look. Types
        // without a case of their own get their plain picture, and DrawGlow then adds light to the
        // few that have any.
        if (IsPowerUpOrb(cell_.type)) return DrawFadingBubble(look_);
        switch (cell_.type) {
            case CellType::Spinner: return;  // In a pass of its own, over its neighbours.
            case CellType::EmptyBubble: return DrawSquashed(Bubble());
            case CellType::Coin: return DrawTremblingPrize(effects.coinCel.cel);
            case CellType::SmallKey: return DrawTremblingPrize(effects.keyCel.cel);
            case CellType::Key: return DrawKey();
            case CellType::FireBubble: return DrawFireBubble();
            default: DrawPlain(look_); return DrawGlow();
        }
    }

    const CellImage& Bubble() const { return board_.cellImages[CellType::EmptyBubble]; }

    void DrawPlain(const CellImage& look) const { DrawAt(g_, look.Image(), topLeft_ + look.offset, look.cel); }

    void DrawSquashed(const CellImage& look, Point shift = {}) const {
        const PCImage* image = look.Image();
        const Point corner = topLeft_ + look.offset + shift;
        // The null test comes before the picture is measured below. Without a glint there is
        // nothing to squash.
        if (!image || cell_.glint <= 0) return DrawAt(g_, image, corner, look.cel);

        const auto [across, down] = board_.layout.squash.evaluate(cell_.glint);
        // The centre of the pixels, not of the edges: a cel 61 wide has its centre 30 to the right
        // of the corner.
        const Point center = corner + Point{image->GetCelWidth() - 1.0f, image->GetCelHeight() - 1.0f} / 2;
        // Width follows the cosine and height the sine, so the bubble wobbles rather than just
        // growing. With `across` at 0.4 and the angle at 0, it is 1.1 times as wide and of normal
        // height.
        const Point scale{1 + across * std::cos(cell_.pulseAngle) / 4, 1 - down * std::sin(cell_.pulseAngle) / 4};
        DrawCentered(g_, image, center, scale, look.cel);
    }

    void DrawFadingBubble(const CellImage& look, Point shift = {}) const {
        const ScopedTint tint(g_, kWhite.WithAlpha(cell_.alpha));
        DrawSquashed(look, shift);
    }

    // The bubble follows its contents half way.
    void DrawTremblingPrize(int cel) const {
        const Point shift = cell_.jitter * cell_.shake;
        // The contents go first so that the bubble lies over them. When they are 4 pixels off, the
        // bubble is 2 off.
        DrawAt(g_, look_.Image(), topLeft_ + look_.offset + shift, cel);
        DrawFadingBubble(Bubble(), shift / 2);
    }

    // Unlike the small key and the coin, this one neither trembles nor fades its bubble with the
    // cell's alpha.
    void DrawKey() const {
        DrawAt(g_, look_.Image(), topLeft_ + look_.offset, board_.effects.keyCel.cel);
        DrawSquashed(Bubble());
    }

    // The flame swells as its next lava blob comes due.
    void DrawFireBubble() const {
        const float due = 1 - ClampToUnit(cell_.countdown / GridPiece::kFireBubblePeriod);
        // The first part grows from 0 to 0.5 and stays flat at both ends: nothing until a sixth of
        // the period has passed, all of it from five sixths on. Halfway through, due is 0.5, which
        // gives 0.5 and then 0.25. The pulse is added on top, so the flame never rests.
        const float size = ClampToUnit(due * 1.5f - 0.25f) / 2 + Pulse(cell_.turnAngle, 0.075f, 0.5f);
        const ScopedTint opaque(g_, kWhite);
        // The offset of this look leads to the flame's centre, not to its top left corner as for
        // plain cells.
        DrawCentered(g_, look_.Image(), topLeft_ + look_.offset, {size, size}, board_.effects.fireBubbleCel.cel);
        DrawSquashed(Bubble());
    }

    void DrawGlow() const {
        const Point corner = topLeft_ + look_.offset;
        // The phase belongs to the cell, so mines need not pulse together.
        const auto mineLight = [this](Color color) { return Faded(Pulse(cell_.pulseAngle, 100, 155), color); };
        if (cell_.type == CellType::MarbleMine) {
            DrawTinted(g_, IMAGE__GAME_MARBLE_MINE_GLOW, corner + Point{4, 4}, mineLight({255, 128, 64}));
        } else if (IsColorMine(cell_.type)) {
            DrawGlowing(g_, IMAGE__GAME_INTERFACE_COLOR_MINE_GLOW, corner + Point{4, 4},
                        mineLight(sColorMineColors[ColorOf(cell_.type)]));
        } else if (cell_.type == CellType::Unbreakable && cell_.pulseAngle > 0) {
            DrawGlowing(g_, IMAGE__GAME_UNBREAKABLE_BLOCK_GLOW, corner + Point{1, 3},
                        Faded(std::sin(cell_.pulseAngle) * kFullAlpha));
        }
    }

    Graphics* g_;
    const GameBoard& board_;
    // Must stay declared before look_, which is initialised from the cell's type.
    const GridPiece& cell_;
    const CellImage& look_;
    Point topLeft_;
};

// The last row is the one that still shows at least a sliver. With a pitch of 50, a bottom at 1000
// gives row 19, which ends right there, and a bottom at 1001 gives row 20.
std::span<const GridPos> CellsInView(const GameBoard& board) {
    const float bottom = board.descent.scroll + board.layout.playHeight;
    return Grid::Rows(board.descent.firstVisibleRow, static_cast<int>(std::ceil(bottom / kRowPitch)) - 1);
}

// Sines of unrelated periods, so that the motion never seems to repeat.
Point ShakeOffset(const GameBoard& board) {
    // A negative time means that nothing shakes.
    if (board.effects.shakeTime < 0) return {};
    const float phase = board.effects.shakePhase;
    const Point swing{(std::cos(phase) + std::sin(-1.43f * phase)) * 40,
                      (std::cos(-1.74f * phase) + std::sin(0.97f * phase)) * 30};
    // Each axis adds two waves, so before the curve scales it the swing can reach 80 pixels
    // sideways and 60 up or down.
    return swing * board.layout.shake.x(board.effects.shakeTime);
}

void DrawCells(Graphics* g, const GameBoard& board) {
    for (GridPos pos : CellsInView(board)) {
        const GridPiece& cell = board.cells[pos];
        // Relies on the order of CellType: types from Obstacle on are left out of this pass. Cells
        // shrunk to nothing are skipped too.
        if (cell.IsOccupied() && cell.type < CellType::Obstacle && cell.scale > 0) CellPainter(g, board, pos).Draw();
    }
}

void DrawSpinners(Graphics* g, const GameBoard& board) {
    const CellImage& look = board.cellImages[CellType::Spinner];
    // Goes on to the last row of the grid rather than stopping at the last one in view.
    for (GridPos pos : Grid::Rows(board.descent.firstVisibleRow, kGridRows - 1)) {
        const GridPiece& cell = board.cells[pos];
        if (cell.type != CellType::Spinner) continue;
        // As with the fire bubble, the offset leads to the centre, about which the pictures turn.
        // Shadow and body share the cell's own angle, while the spiral between them follows one
        // angle common to all spinners.
        const auto [x, y] = board.GetDrawPos(pos) + look.offset;
        g->DrawImageRotatedF(IMAGE__GAME_SPINNER_SHADOW, x + 4, y + 4, cell.turnAngle);
        g->DrawImageRotatedF(IMAGE__GAME_SPINNER_SPIRAL, x, y, -board.effects.spiralAngle);
        g->DrawImageRotatedF(look.Image(), x, y, cell.turnAngle);
    }
}

// Marks the marbles that a ghost marble will not fly through.
void DrawGhostHighlights(Graphics* g, const GameBoard& board) {
    const Effects& effects = board.effects;
    // Below this strength the highlight would hardly show, so the walk over the grid is saved. A
    // negative colour means that there is no ghost to mark for.
    if (effects.ghostHighlight <= 0.05f || effects.ghostColor < 0) return;
    for (GridPos pos : CellsInView(board)) {
        if (board.cells[pos].type != board.GridGhostType()) continue;
        board.DrawGhostMarbleEffect(g, board.GetDrawPos(pos) + Point{31, 31}, effects.ghostColor,
                                    effects.ghostHighlight, 1, 0);
    }
}

void DrawActors(Graphics* g, GameBoard& board) {
    // Changers show only in these states; the other actors are drawn in every state.
    if (IsOneOf(board.attempt.state, GameState::Intro, GameState::Playing, GameState::ContinueOffer)) {
        for (const auto& changer : board.actors.changers) changer->Draw(g);
    }
    for (const auto& obstacle : board.actors.obstacles) obstacle->Draw(g);
    for (const auto& laser : board.actors.lasers) laser->Draw(g);
    if (board.setup.teleporterInterval > 0) board.DrawTeleporters(g);
}

}  // namespace

void GameBoard::DrawGrid(Graphics* g) {
    // The height is reduced by the same 4 as the top, so the clip ends exactly at playHeight.
    g->SetClipRect(0, 4, mWidth, layout.playHeight - 4);
    {
        const Point shake = ShakeOffset(*this);
        const ScopedTranslate shaken(g, shake.x, shake.y);
        DrawCells(g, *this);
        DrawSpinners(g, *this);
        DrawGhostHighlights(g, *this);
        DrawActors(g, *this);
    }
    for (const auto& blob : actors.lavaBlobs) blob->Draw(g);
    // Sets the full screen instead of bringing back an earlier clip. That fits GameBoard::Draw,
    // whose own clip is the same rectangle.
    g->SetClipRect(0, 0, mWidth, mHeight);
}

void GameBoard::DrawTeleporters(Graphics* g) {
    for (const Teleporter& teleporter : actors.teleporters) teleporter.Draw(g);
}
