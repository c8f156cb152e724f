/*
 * Launches the coins of a payment one behind another and picks random points in a square around a
 * centre.
 */
#include "game/screens/common/coins/coin_flight.h"

#include "framework/particles/particle_manager.h"
#include "framework/util/random.h"
#include "game/actors/particles/flights/token_particle.h"

TokenParticle& AddFlyingCoin(ParticleManager& flights, int index, Point from, Point to, Point control) {
    auto& coin = flights.add<TokenParticle>(&flights, RewardType::Coins, from, to, control);
    coin.SetSpeed(0.02f);
    // Places 0 to 4 pause for 0, 10, 20, 30 and 40, so the coins leave in a row.
    coin.setPause(10 * index);
    return coin;
}

Point Scattered(Point center, float reach) {
    const float x = center.x - reach + Rand(2 * reach);
    const float y = center.y - reach + Rand(2 * reach);
    return {x, y};
}
