#pragma once

// The five-pointed star that sparkles follow when something has been won.

#include "framework/particles/tail_particle.h"

class ParticleManager;
class PCImage;

// A random point on the outline of a star of the usual size about the origin.
Point RandomPointOnStar();

// A golden outline that grows from that size and falls apart into `spark`s.
CurvePoofParticle& AddGrowingStar(ParticleManager& layer, Point center, PCImage** spark);
