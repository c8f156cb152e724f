#pragma once

#include <functional>

#include "framework/curves/bezier.h"
#include "framework/particles/pc_particle.h"
#include "game/actors/reward_type.h"

class GameBoard;
class ParticleManager;
class PCImage;

// A coin, orb, small key or hourglass that flies to its counter, trailing stars, and reports its arrival.
class TokenParticle : public PCParticle {
public:
    // The kinds of the sharp stars in its trail.
    static constexpr int kSharpOrbStar = 10;
    static constexpr int kCoinStar = 11;

    // These two report to the board, which may be null. The second sets off along `direction`.
    TokenParticle(GameBoard* board, ParticleManager* trail, Point from, Point to, RewardType type);
    TokenParticle(GameBoard* board, ParticleManager* trail, Point from, Point to, RewardType type, Point direction);
    // For the menus, which name their receiver below.
    TokenParticle(ParticleManager* trail, RewardType type, Point from, Point to, Point control);
    TokenParticle(const TokenParticle&) = delete;
    ~TokenParticle() override;

    bool update(float dt) override;
    void draw(Graphics* g) override;

    void SetCurvePoint(int index, Point point) { path_.setPoint(index, point); }
    void SetSpeed(float progressPerTick) { speed_ = progressPerTick; }
    void SetType(RewardType type);

    // A screen that gets GotOrb(RewardType) on arrival. It must outlive the token.
    void SetDialogBoard(auto* dialog) { ReportTo(dialog); }
    void SetAchWorldDialogBoard(auto* dialog) { ReportTo(dialog); }
    void SetLevelFailedBoard(auto* screen) { ReportTo(screen); }
    void SetDailyRewardDialog(auto* dialog) { ReportTo(dialog); }
    // The flight also starts at this store's GetTokenX(), wherever that moves.
    void SetPowerupStoreBoard(auto* store) {
        ReportTo(store);
        startX_ = [store] { return static_cast<float>(store->GetTokenX()); };
    }
    // The flight ends at this store's GetTokenX(). The store is told nothing.
    void SetCoinStoreBoard(auto* store) {
        endX_ = [store] { return static_cast<float>(store->GetTokenX()); };
    }

    static int LiveHourGlasses() { return sLiveHourGlasses; }
    // The picture of a reward on the play field, or in the menus; null for a bare trail.
    static const PCImage* ImageOf(RewardType type, bool onField);

    int coinValue = 0;

private:
    void ReportTo(auto* screen) {
        onArrival_ = [screen](RewardType type) { screen->GotOrb(type); };
    }

    const PCImage* Image() const { return ImageOf(type_, board_ != nullptr); }
    bool IsAnimated() const { return type_ == RewardType::Coins || type_ == RewardType::SmallKey; }
    PCImage** StarImage(bool sharp) const;
    void Animate(float dt);
    void FollowCounter();
    void Fly(float dt);
    void Arrive() const;
    void LeaveTrail(float dt);
    void AddOrbStar() const;
    void AddCoinStar() const;

    static inline int sLiveHourGlasses = 0;

    GameBoard* board_ = nullptr;
    ParticleManager* trail_;
    std::function<void(RewardType)> onArrival_;
    std::function<float()> startX_;
    std::function<float()> endX_;
    RewardType type_ = RewardType::Coins;
    CubicBezierCurve path_;
    float progress_ = 0;
    float speed_ = 0.0075f;
    int cel_ = 0;
    float celTimer_ = 0;
    float spin_ = 0;  // Degrees.
    float alpha_ = 1;
    float trailTimer_ = 0;
};
