#pragma once

#include "framework/util/geometry.h"

// The closed outlines that fireworks and unlock effects follow. Once prepared they are centred on the origin and one
// unit high, apart from the circle, which stays about 82 across.
extern Point STAR_POLYGON[10];
extern Point LOCKER_POLYGON[15];
extern Point CIRCLE_POLYGON[9];
extern Point HEART_POLYGON[9];
extern Point LIGHTNING_POLYGON[6];
extern Point DIAMOND_POLYGON[4];
extern Point MOON_POLYGON[10];
extern Point SWIRL_POLYGON[14];
extern Point KEYHOLE_POLYGON[14];

// Part of loading the menu set. Running it again changes nothing.
void PrepareShapeOutlines();
