#pragma once

#include "framework/particles/particle_manager.h"

class ScreenLayout;
class StarReveal;

// The coins that a level's stars pay the first time that they are won. They fly to the play field's counter as the
// stars land; what has not arrived when the screen goes is paid then.
class StarBonus {
public:
    StarBonus(int stars, int previousStars);
    ~StarBonus();
    StarBonus(const StarBonus&) = delete;
    StarBonus& operator=(const StarBonus&) = delete;

    // `from` is on the screen.
    void SendCoins(int star, Point from);
    void Update(float ticks) { flights_.update(ticks); }

    // What each place that is still empty would pay.
    void DrawLabels(Graphics* g, const ScreenLayout& layout, const StarReveal& stars) const;
    void DrawFlights(Graphics* g) { flights_.draw(g); }

private:
    bool Pays(int star) const { return worldPays_ && star >= previousStars_; }

    int stars_;
    int previousStars_;
    bool worldPays_;
    int coinTarget_;
    ParticleManager flights_;
};

// Where coins land in the play field's interface.
Point CoinCounterPosition();
