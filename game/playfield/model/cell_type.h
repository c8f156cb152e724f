#pragma once

// What a grid cell holds, what the launcher fires, and what strikes an obstacle. Level files store these codes.

constexpr int kMarbleColors = 7;

enum class CellType : int {
    Outside = -1,  // Only ever an answer: beyond the grid, or taken by a pass-through special.
    Empty = 0,
    Red = 1,
    Cyan,
    Yellow,
    Green,
    Magenta,
    Blue,
    Orange,
    MarbleMine = 8,
    Bomb = 9,
    Rainbow = 10,
    Wood = 11,
    RedColorMine = 12,  // The other colours follow in marble order.
    OrangeColorMine = 18,
    GrenadeOrb = 19,
    Hourglass = 20,
    Coin = 21,
    SteelOrb = 22,
    FireInTheHole = 23,
    Times2 = 24,
    Times3 = 25,
    SteelBall = 26,
    EmptyBubble = 27,
    SmallKey = 28,
    Key = 29,
    Brick = 30,
    RedColorizer = 31,
    OrangeColorizer = 37,
    BumperOrb = 38,
    FireBubble = 40,
    Ice = 41,
    LightningOrb = 42,
    Spinner = 54,
    RedGhost = 55,
    OrangeGhost = 61,
    DoubleLightningOrb = 62,
    ColorLine = 63,
    Skull = 64,
    MoleHole = 65,
    Unmatchable = 66,
    Unbreakable = 67,
    HiddenUnbreakable = 68,
    Obstacle = 2000,  // Owned and drawn by a big obstacle or a boss.
    Reserved = 5000,  // Held while an obstacle is being placed.
};

// A ball that can land is numbered one below the cell it becomes.
enum class ShotKind : int {
    None = -1,
    Red = 0,
    Cyan,
    Yellow,
    Green,
    Magenta,
    Blue,
    Orange,
    Bomb = 8,
    Rainbow = 9,
    SteelBall = 25,
    RedGhost = 54,
    OrangeGhost = 60,
    FireBall = 237,
    ExplodingBall = 238,
    FlyingBomb = 239,
};

// A landed marble strikes with its cell type (see HitBy); the rest are named here.
enum class HitType : int {
    None = 0,
    Bomb = 9,
    Rainbow = 10,
    SteelBall = 26,
    Brick = 30,
    Lightning = 42,
    FireBall = 237,
    FlyingBomb = 239,
    Bump = 1999,
};

constexpr int Code(CellType type) { return static_cast<int>(type); }
constexpr int Code(ShotKind kind) { return static_cast<int>(kind); }
constexpr int Code(HitType hit) { return static_cast<int>(hit); }

constexpr CellType CellOf(ShotKind kind) { return CellType{Code(kind) + 1}; }
constexpr ShotKind ShotOf(CellType type) { return ShotKind{Code(type) - 1}; }
constexpr HitType HitBy(CellType type) { return HitType{Code(type)}; }

template <typename T, typename... Others>
constexpr bool IsOneOf(T value, Others... others) {
    return ((value == others) || ...);
}

constexpr bool IsMarble(CellType type) { return type >= CellType::Red && type <= CellType::Orange; }
constexpr bool IsColorMine(CellType type) {
    return type >= CellType::RedColorMine && type <= CellType::OrangeColorMine;
}
constexpr bool IsColorizer(CellType type) {
    return type >= CellType::RedColorizer && type <= CellType::OrangeColorizer;
}
constexpr bool IsLightningOrb(CellType type) {
    return IsOneOf(type, CellType::LightningOrb, CellType::DoubleLightningOrb);
}
constexpr bool IsUnbreakable(CellType type) {
    return IsOneOf(type, CellType::Unbreakable, CellType::HiddenUnbreakable);
}
constexpr bool IsPowerUpOrb(CellType type) {
    return IsOneOf(type, CellType::GrenadeOrb, CellType::SteelOrb, CellType::BumperOrb);
}

// Sits on an empty cell and acts on the shot that flies through it.
constexpr bool IsPassThrough(CellType type) {
    return IsColorizer(type) ||
           IsOneOf(type, CellType::FireInTheHole, CellType::Times2, CellType::Times3, CellType::MoleHole);
}

// A harmless bubble: a shot bursts it and flies on.
constexpr bool IsBubble(CellType type) {
    return IsPowerUpOrb(type) ||
           IsOneOf(type, CellType::Hourglass, CellType::Coin, CellType::EmptyBubble, CellType::SmallKey, CellType::Key);
}

// Everything that a shot bursts instead of sticking to.
constexpr bool IsCollectible(CellType type) { return IsBubble(type) || type == CellType::FireBubble; }

constexpr bool IsMarble(ShotKind kind) { return kind >= ShotKind::Red && kind <= ShotKind::Orange; }
constexpr bool IsGhost(ShotKind kind) { return kind >= ShotKind::RedGhost && kind <= ShotKind::OrangeGhost; }

// Colour indexes run from 0 (red) to 6 (orange).
constexpr CellType MarbleOfColor(int color) { return CellType{Code(CellType::Red) + color}; }
constexpr CellType ColorMineOfColor(int color) { return CellType{Code(CellType::RedColorMine) + color}; }
constexpr CellType ColorizerOfColor(int color) { return CellType{Code(CellType::RedColorizer) + color}; }
constexpr ShotKind ShotOfColor(int color) { return ShotKind{color}; }
constexpr ShotKind GhostOfColor(int color) { return ShotKind{Code(ShotKind::RedGhost) + color}; }

// The colour index of a marble, colour mine or colorizer.
constexpr int ColorOf(CellType type) {
    if (IsColorizer(type)) return Code(type) - Code(CellType::RedColorizer);
    return Code(type) - Code(IsColorMine(type) ? CellType::RedColorMine : CellType::Red);
}

// The colour index of a marble or ghost marble.
constexpr int ColorOf(ShotKind kind) { return Code(kind) - Code(IsGhost(kind) ? ShotKind::RedGhost : ShotKind::Red); }
