#pragma once

#include <array>
#include <optional>
#include <span>

#include "framework/util/geometry.h"
#include "game/playfield/model/cell_type.h"
#include "game/playfield/model/grid_pos.h"

class BigObstacle;

constexpr int kNoChain = -1;

// The jelly motion of one cell: its offset eases toward target * strength while the strength decays.
struct Wobble {
    static constexpr float kEasing = 0.1f;  // Per frame.

    Point offset;
    Point target;         // While the continue offer is pending, the marble's velocity.
    float strength = -1;  // Above 1 it only waits, so that a wave starts later far from its origin.
    float speed = 0;      // Strength lost per tick.

    void Step(float ticks);
    // Lowers a strength that only waits while it is above 1, and answers how much of it acts now.
    static float Decay(float& strength, float loss);
};

// One cell of the field.
struct GridPiece {
    // Saved type of a lightning orb that will fire when it pops.
    static constexpr CellType kArmed{-42};
    static constexpr float kFireBubblePeriod = 500;  // Ticks between two lava blobs.

    CellType type = CellType::Empty;
    CellType special = CellType::Empty;    // The pass-through special standing on an empty cell.
    CellType savedType = CellType::Empty;  // Fades out while a recolouring runs.
    float recolor = 0;                     // Progress of that fade; below 0 it waits.
    BigObstacle* owner = nullptr;

    bool visited = false;  // Scratch marks of the floods and spreads.
    bool marked = false;

    float popTimer = -1;  // Ticks until it pops; below 0 the cell is settled.
    int chain = kNoChain;
    float pendingBounce = -1;  // Strength of the bounce that its pop sends out.
    bool melts = false;
    bool loud = false;   // A marble mine set off by a shot that popped nothing.
    bool fired = false;  // A colour mine or colour line has gone off; a fire bubble has a free way down.
    bool meteorLaunched = false;

    Wobble wobble;
    Point moveOffset;        // Where a moved marble slides in from...
    float moveProgress = 0;  // ...and how much of that way is left.
    float scale = 1;         // Below 0 it waits before growing in.
    float pulseScale = 1;
    float pulseProgress = -1;
    int alpha = 255;

    float countdown = 0;   // Ticks until a bubble glints, fades or throws lava.
    float glint = -1;      // Progress of a bubble's squash; -1 when idle.
    float pulseAngle = 0;  // Radians of a glow or squash; for a spinner, the degrees it is turning toward.
    float turnAngle = 0;   // Radians of a bubble or orb; for a spinner, the degrees it is drawn at.
    float turnTimer = 0;   // Until a spinner's next turn.
    int hitCount = 0;      // A fire bubble's hits left; a spinner's direction (1 is clockwise).
    float colorCycleTimer = 0;

    float shake = 0;  // A small key trembles before it escapes.
    Point jitter;
    Point jitterTarget;

    bool IsOccupied() const { return type > CellType::Empty; }
    bool IsPopping() const { return popTimer >= 0; }
    bool IsSettled() const { return IsOccupied() && !IsPopping(); }
    bool IsSettled(CellType wanted) const { return type == wanted && IsSettled(); }
    bool HasSpecial() const { return special != CellType::Empty; }

    void Settle(CellType newType) {
        type = newType;
        popTimer = -1;
    }

    void Vacate() {
        Settle(CellType::Empty);
        chain = kNoChain;
        melts = false;
    }

    void StartPop(float delay, int scoreChain) {
        popTimer = delay;
        chain = scoreChain;
    }

    // The old look fades into the new one, once the fade has climbed from `start` to 0.
    void Recolor(CellType newType, float start = 0) {
        savedType = type;
        type = newType;
        recolor = start;
    }

    void ArmFireBubble() {
        hitCount = 3;
        countdown = kFireBubblePeriod;
    }

    Point SlideOffset() const {
        return moveProgress > 0 ? moveOffset * (moveProgress < 1 ? moveProgress : 1) : Point{};
    }
    Point DrawOffset() const { return SlideOffset() + wobble.offset; }
};

// The cells of the field and the searches over them. It knows nothing of the screen.
class Grid {
public:
    // Every position of rows `first` to `last`, top to bottom and left to right. Rows outside are left out.
    static std::span<const GridPos> Rows(int first, int last);
    static std::span<const GridPos> Row(int row) { return Rows(row, row); }
    static std::span<const GridPos> All() { return Rows(0, kGridRows - 1); }

    // The position must be inside; Find answers null when it is not.
    GridPiece& operator[](GridPos pos) { return pieces_[pos.Index()]; }
    const GridPiece& operator[](GridPos pos) const { return pieces_[pos.Index()]; }
    GridPiece* Find(GridPos pos) { return pos.IsInside() ? &(*this)[pos] : nullptr; }
    const GridPiece* Find(GridPos pos) const { return pos.IsInside() ? &(*this)[pos] : nullptr; }

    // Both answer Empty outside.
    CellType TypeAt(GridPos pos) const { return pos.IsInside() ? (*this)[pos].type : CellType::Empty; }
    CellType SettledTypeAt(GridPos pos) const { return IsSettled(pos) ? (*this)[pos].type : CellType::Empty; }
    bool IsSettled(GridPos pos) const { return pos.IsInside() && (*this)[pos].IsSettled(); }

    // 0 when nothing is settled.
    int LowestSettledRow() const;

    std::optional<GridPos> SettledNeighbor(GridPos pos, CellType type) const;

    void ClearVisited();
    void ClearMarks();  // Both scratch marks.

private:
    std::array<GridPiece, kGridColumns * kGridRows> pieces_{};
};

// How many cells of each type the grid held when it was last counted.
struct Census {
    static constexpr int kTypes = 200;

    int total = 0;
    std::array<int, kTypes> byType{};

    int Count(CellType type) const { return byType[Code(type)]; }

    // Types beyond the table count only toward the total.
    void Add(CellType type) {
        ++total;
        if (Code(type) < kTypes) ++byType[Code(type)];
    }
};
