/*
 * Holds the traced outlines and converts them in place, so the arrays contain raw picture
 * coordinates until PrepareShapeOutlines has run. Most go through FitToUnitHeight, which evens out
 * their size, restores their proportions and moves them to the origin; the circle is only moved.
 * The array sizes are repeated in the header, so adding or removing a point means changing both.
 */
#include "game/assets/shape_outlines.h"

#include <span>

#include "framework/curves/spline.h"

// Traced in picture coordinates.
// clang-format off
Point STAR_POLYGON[] = {{82, 0}, {108, 51}, {164, 59}, {123, 99}, {132, 155}, {82, 129}, {32, 155}, {41, 99},
    {0, 59}, {46, 51}};
Point LOCKER_POLYGON[] = {{109, 64}, {126, 72}, {138, 98}, {142, 135}, {115, 159}, {76, 171}, {46, 151}, {26, 124},
    {28, 99}, {8, 66}, {8, 44}, {32, 17}, {60, 6}, {86, 16}, {102, 38}};
// The last point repeats the first, as it does in the heart; the other outlines stop at their last
// distinct corner. Both x and y span about 82 units, from 22 to 104 and from 17 to 98.
Point CIRCLE_POLYGON[] = {{63, 17}, {91, 28}, {104, 58}, {93, 85}, {64, 98}, {34, 86}, {22, 57}, {34, 28},
    {63, 17}};
Point HEART_POLYGON[] = {{212, 56}, {309, 1}, {423, 120}, {293, 321}, {212, 375}, {132, 321}, {0, 120}, {120, 1},
    {212, 56}};
Point LIGHTNING_POLYGON[] = {{57, 37}, {113, 64}, {83, 94}, {97, 127}, {41, 98}, {71, 69}};
Point DIAMOND_POLYGON[] = {{78, 30}, {115, 78}, {78, 126}, {42, 78}};
Point MOON_POLYGON[] = {{86, 26}, {123, 47}, {133, 80}, {119, 116}, {80, 133}, {46, 122}, {26, 82}, {62, 100},
    {90, 88}, {102, 59}};
Point SWIRL_POLYGON[] = {{74, 131}, {34, 115}, {23, 80}, {39, 38}, {82, 19}, {123, 38}, {136, 76}, {101, 114},
    {73, 91}, {96, 99}, {113, 77}, {85, 52}, {53, 76}, {56, 110}};
Point KEYHOLE_POLYGON[] = {{12, 9}, {16, 10}, {18, 13}, {18, 18}, {15, 22}, {17, 26}, {19, 30}, {12, 30},
    {5, 30}, {7, 26}, {9, 22}, {6, 18}, {6, 13}, {8, 10}};
// clang-format on

namespace {

// The span refers to the caller's array, so the points themselves are rewritten. The width is the
// wanted ratio of width to height.
void FitToUnitHeight(std::span<Point> outline, float width = 1) {
    ccurveNormalize(outline);
    // Only x is scaled, which leaves the height set by the step before. Normalising has to come
    // first, since it also undoes the width of an earlier run; otherwise a second run would narrow
    // the outline again.
    ccurveScale(outline, width, 1);
    // Centring comes last because scaling can move the middle of the outline.
    ccurveCenter(outline);
}

}  // namespace

void PrepareShapeOutlines() {
    FitToUnitHeight(STAR_POLYGON);
    FitToUnitHeight(LOCKER_POLYGON, 0.82f);
    ccurveCenter(CIRCLE_POLYGON);
    FitToUnitHeight(HEART_POLYGON);
    FitToUnitHeight(LIGHTNING_POLYGON, 0.78f);
    // The traced diamond is 73 wide (42 to 115) and 96 high (30 to 126), a ratio of 0.76, which
    // the width of 0.77 brings back.
    FitToUnitHeight(DIAMOND_POLYGON, 0.77f);
    FitToUnitHeight(MOON_POLYGON);
    FitToUnitHeight(SWIRL_POLYGON);
    FitToUnitHeight(KEYHOLE_POLYGON, 0.8f);
}
