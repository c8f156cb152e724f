#pragma once

#include <array>

#include "framework/graphics/color.h"
#include "framework/util/geometry.h"
#include "game/playfield/model/cell_type.h"

class PCImage;

// How one cell type is drawn.
struct CellImage {
    PCImage** handle = nullptr;  // The catalogue's handle, so that the picture can be reloaded under us.
    int cel = 0;
    Point offset;  // From the cell's top left.

    PCImage* Image() const { return handle ? *handle : nullptr; }
};

// The picture of each cell type.
class CellImages {
public:
    void MapMarbleImages();
    void MapMarbleImage(CellType type, PCImage** handle, int cel, Point offset);

    // An entry without a picture for a type that has none.
    const CellImage& operator[](CellType type) const;
    const CellImage& operator[](ShotKind kind) const { return (*this)[CellOf(kind)]; }

private:
    static constexpr int kTypes = 100;
    static bool Covers(CellType type) { return Code(type) >= 0 && Code(type) < kTypes; }

    std::array<CellImage, kTypes> images_{};
};

// By colour index.
constexpr std::array<Color, kMarbleColors> sGhostBallColors{
    {{197, 6, 7}, {6, 197, 184}, {197, 184, 6}, {19, 197, 6}, {197, 6, 159}, {6, 108, 197}, {197, 108, 6}}};
constexpr std::array<Color, kMarbleColors> sColorMineColors{
    {{255, 64, 64}, {32, 128, 255}, {255, 200, 16}, {64, 255, 64}, {255, 32, 255}, {64, 64, 255}, {255, 200, 32}}};
