#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/actors/obstacle_kind.h"
#include "game/playfield/model/grid_pos.h"

class BallFallParticle;
class GameBoard;
class Graphics;
class LevelFailedBallParticle;
class PCParticle;

// The cells that an obstacle covers. The base cell is the first of the top row.
enum class Shape {
    Single = 0,
    Pair = 1,
    OneOverTwo = 2,
    TwoOverOne = 3,
    Diamond = 4,
    Pyramid = 5,
    Funnel = 6,
    Hexagon = 7,
    HexagonCenter = 8,  // Only the middle of the hexagon with the same base.
};

// An actor that holds one or more cells of the grid. It never removes itself: it answers true, and the board does.
class BigObstacle {
public:
    BigObstacle(GameBoard& board, ObstacleKind kind, Shape shape, GridPos base);
    virtual ~BigObstacle() = default;
    BigObstacle(const BigObstacle&) = delete;
    BigObstacle& operator=(const BigObstacle&) = delete;

    // The cells that PossessBalls takes; some may lie outside the grid.
    virtual std::vector<GridPos> Footprint() const { return GeneratePossessionList(shape_, base_); }
    virtual void PossessBalls(bool popFirst);
    virtual Point GetCenterScreen() const;
    virtual bool UpdateF(float ticks);  // True when it is to be removed.
    virtual void Draw(Graphics* g);
    // True when it is destroyed. `from` is where the marble landed, or kNoCell.
    virtual bool Hit(HitType hit, bool force, GridPos from);
    virtual std::unique_ptr<BallFallParticle> GetBallFallParticle();
    virtual std::unique_ptr<PCParticle> GetBallMeltParticle();
    virtual std::unique_ptr<LevelFailedBallParticle> GetLevelFailedBallParticle(Point velocity);
    virtual void Revive() {}
    // It has been taken off the field, and will be deleted at the end of the frame.
    virtual void LeaveField() {}

    // The marble that counts as its colour when balls are dealt, or Empty.
    virtual CellType MarbleColor() const;

    // One blast or landing strikes an obstacle once, however many of its cells it touches.
    void ResetHitTest() { wasHit_ = false; }
    void HitLater(HitType hit, float delay, bool force);
    void PopLater(float delay, int chain, bool melt);

    // The mean wobble of its cells.
    Point GetDrawOffset() const;

    ObstacleKind Kind() const { return kind_; }
    Shape GetShape() const { return shape_; }
    GridPos Base() const { return base_; }
    int GetGridBaseX() const { return base_.col; }
    int GetGridBaseY() const { return base_.row; }
    GameBoard& GetGameBoard() const { return board_; }
    std::span<const GridPos> GetGridTraverser() const { return cells_; }

    static int GridToInt(GridPos pos) { return pos.Index(); }
    static GridPos IntToGrid(int index) { return GridPos::FromIndex(index); }
    static std::vector<GridPos> GeneratePossessionList(Shape shape, GridPos base);
    // Reserves the shape's cells if they are all empty or plain, and at least one is plain.
    static bool CouldBePlaced(GameBoard& board, GridPos base, Shape shape);

    bool thrown = false;  // It has been thrown off the field of a lost level.

protected:
    // Whether a hit counts: it is forced, or the first since ResetHitTest.
    bool AcceptHit(bool force);

    GameBoard& board_;
    ObstacleKind kind_;
    Shape shape_;
    GridPos base_;
    std::vector<GridPos> cells_;
    bool wasHit_ = false;

private:
    void Pop();

    float hitCountdown_ = -1;
    HitType laterHit_ = HitType::None;
    float popCountdown_ = -1;
    int popChain_ = -1;
    bool popMelts_ = false;
};
