#pragma once

#include "framework/util/geometry.h"

class ParticleManager;
class TokenParticle;

// A payment is shown as this many coins, whatever its amount.
inline constexpr int kCoinsPerFlight = 5;

// Adds the coin that sets off in place `index` of such a flight.
TokenParticle& AddFlyingCoin(ParticleManager& flights, int index, Point from, Point to, Point control);
// A random point up to `reach` from `center` on each axis.
Point Scattered(Point center, float reach);
