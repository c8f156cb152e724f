#pragma once

#include <optional>

#include "game/actors/obstacles/pictured_obstacle.h"
#include "game/actors/reward_type.h"

// A chest of coins and power-up orbs. One hit opens it and the next sends its contents to the HUD.
class TreasureChestObstacle : public PicturedObstacle {
public:
    // Without a fixed orb, each is drawn from the power-ups that the player knows.
    TreasureChestObstacle(GameBoard& board, GridPos pos, std::optional<RewardType> fixedOrb = {});

    bool UpdateF(float ticks) override;
    void Draw(Graphics* g) override;
    bool Hit(HitType hit, bool force, GridPos from) override;
    std::unique_ptr<BallFallParticle> GetBallFallParticle() override;
    std::unique_ptr<LevelFailedBallParticle> GetLevelFailedBallParticle(Point velocity) override;

    void SendOrbs() const;

private:
    // Something that tumbles about inside the open chest.
    struct Item {
        RewardType type = RewardType::Coins;
        float angle = 0;
        float speed = 0;
        int cel = 0;
    };

    CellImage Picture() const override;
    ShotKind LandingKind() const override { return ShotOf(CellType::Wood); }

    void FillWithOrbs(std::optional<RewardType> fixedOrb);
    void FillWithCoins();
    void GiveUpContents() const;
    static void Tumble(std::span<Item> items, float ticks);
    Point PlaceOf(std::span<const Item> items, std::size_t index, float width) const;
    Point OrbPlace(std::size_t index) const { return PlaceOf(orbs_, index, 12); }
    Point CoinPlace(std::size_t index) const { return PlaceOf(coins_, index, 16); }

    std::vector<Item> orbs_;
    std::vector<Item> coins_;
    float celTimer_ = 0;
    bool open_ = false;
};
