#pragma once

#include "framework/util/geometry.h"

// Where a ray from the centre of the unit square leaves it. Angles are radians, clockwise on the screen from the right.

enum class SquareEdge { Right, Bottom, Left, Top };

SquareEdge EdgeFromAngle(float radians);
Point EdgeUVFromAngle(float radians);
