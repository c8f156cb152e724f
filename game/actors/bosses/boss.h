#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/graphics/color.h"
#include "game/actors/big_obstacle.h"

// A big obstacle with a life of its own: hit points, a bar that shows them, a hurt flash and a death explosion.
class Boss : public BigObstacle {
public:
    Boss(GameBoard& board, BossId id, Shape shape, GridPos base, int hitPoints);
    ~Boss() override;

    static int LiveBosses() { return static_cast<int>(sLiveBosses.size()); }
    static std::span<Boss* const> BossTraverser() { return sLiveBosses; }  // Newest first.
    static const char* GetName(BossId id);

    void Draw(Graphics* g) override;
    bool Hit(HitType hit, bool force, GridPos from) override;
    void LeaveField() override;

    // Asked when its cells have lost their hold: true takes it off the field without a death.
    virtual bool Dropped() { return true; }
    // A floating boss holds up the marbles connected to it, as the ceiling does.
    virtual bool CanFloat() const { return true; }
    virtual int hoverBaseX() const { return FirstCell().col; }
    virtual int hoverBaseY() const { return FirstCell().row; }
    virtual bool IsMiniBoss() const { return false; }
    virtual bool ShouldCauseEarlySlowdown() const { return false; }
    virtual void AddDeathEffect();

    // Whether it throws off a ball that has reached `cell`; some bosses carry a bumper or a shield.
    struct Deflection {
        Point direction;
        float finalScale = 1;  // Of the ball as it flies out of the picture.
    };
    virtual std::optional<Deflection> Deflect(GridPos /*cell*/, ShotKind /*kind*/, Point /*ball*/, Point /*velocity*/) {
        return std::nullopt;
    }
    // Told of every blast, whether or not it reaches one of its cells.
    virtual void Explosion(GridPos /*center*/, float /*radius*/) {}

    BossId Id() const { return BossOf(kind_); }
    int HitPoints() const { return hitPoints_; }

protected:
    void BecameVisible();
    void Hurt() { hurtFlash_ = 1; }
    void UpdateHurt(float ticks);
    void ApplyHurtColor(Graphics* g, Color color = kWhite) const;
    void DrawHPBar(Graphics* g, Point topCenter) const;

    const int maxHitPoints_;
    int hitPoints_;
    float hurtFlash_ = 0;
    bool becameVisible_ = false;

private:
    GridPos FirstCell() const { return cells_.empty() ? base_ : cells_.front(); }

    static inline std::vector<Boss*> sLiveBosses;
};
