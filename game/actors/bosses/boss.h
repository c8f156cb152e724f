#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/graphics/color.h"
#include "game/actors/big_obstacle.h"
#include "game/actors/bosses/parts/figure.h"
#include "game/profile/tutorial_flags.h"

class Atlas;
class SoundEffect;

// Explains a boss, once, to a player who keeps hitting it in the wrong way.
struct BossHint {
    TutorialFlag flag;
    const char* headline;
    const char* text;
    int misses = 3;
    int minHitPoints = 3;  // Whoever has brought it lower has understood.
};

// A big obstacle with a life of its own: hit points, a bar that shows them, a hurt flash and a death explosion.
class Boss : public BigObstacle {
public:
    // The hit points and the atlas come from the boss table.
    Boss(GameBoard& board, BossId id, GridPos base, Shape shape = Shape::Hexagon);
    ~Boss() override;

    static int LiveBosses() { return static_cast<int>(sLiveBosses.size()); }
    static std::span<Boss* const> BossTraverser() { return sLiveBosses; }  // Newest first.
    static const char* GetName(BossId id);

    bool UpdateF(float ticks) override;  // Runs the delayed hit and pop, and fades the hurt flash.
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
    // It left of its own accord, so its removal is no victory.
    virtual bool HasGivenUp() const { return false; }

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
    static constexpr float kInViewY = 100;         // Clear of the top bar.
    static constexpr float kBarDrop = 86;          // From the centre of a hexagon to the top of its bar.
    static constexpr float kEasedDescent = 0.75f;  // Of the field's speed, under the bosses that take longest to hurt.

    // How it looks right now.
    virtual Figure Look() const = 0;
    // How it breaks up; most break up as they are drawn.
    virtual Figure Remains() const { return Look(); }
    // Where the ten bonuses of its death scatter from.
    virtual Point BonusCenter() const { return GetCenterScreen(); }
    // What it has put on the field, which takes no part in the implosion.
    virtual void DrawBehind(Graphics*) const {}
    virtual void DrawInFront(Graphics*) const {}

    PCImage** Piece(std::string_view name) const;
    // One of the pieces named `stem` and a number from 1 to `count`.
    PCImage** RandomPiece(std::string_view stem, int count) const;

    bool IsPlaying() const;
    float ScreenY() const;  // Of its base row.
    // Both move with the wobble of its cells.
    Point DrawnTopLeft() const;  // Of its base cell.
    Point DrawnCenter() const { return GetCenterScreen() + GetDrawOffset(); }
    Point BelowCenter(float drop = kBarDrop) const { return GetCenterScreen() + Point{0, drop}; }
    // The colour marbles up to `reach` rows and columns from its middle, from the bottom right.
    std::vector<GridPos> MarblesWithin(int reach) const;

    // Announces it once play has brought it below `y`. True only that once.
    bool AnnounceWhenBelow(float y = kInViewY);
    void BecameVisible();

    static int DamageOf(HitType hit);
    // Counts the damage, flashes, and answers whether that was the end of it.
    bool TakeDamage(int damage, const SoundEffect* sound = nullptr);
    bool IsDead() const { return hitPoints_ <= 0; }
    void CountMiss(const BossHint& hint);

    void Hurt() { hurtFlash_ = 1; }
    void UpdateHurt(float ticks);
    Color HurtColor(Color color = kWhite) const { return Flushed(color, hurtFlash_); }
    void ApplyHurtColor(Graphics* g, Color color = kWhite) const;
    void DrawHPBar(Graphics* g, Point topCenter) const;

    void AwardDeathBonus(Point center);
    void AddDeathExplosion();

    const int maxHitPoints_;
    int hitPoints_;
    float hurtFlash_ = 0;

private:
    GridPos FirstCell() const { return cells_.empty() ? base_ : cells_.front(); }

    Atlas& atlas_;
    bool becameVisible_ = false;
    int misses_ = 0;

    static inline std::vector<Boss*> sLiveBosses;
};
