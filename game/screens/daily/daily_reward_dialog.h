#pragma once

#include <array>
#include <string_view>

#include "framework/particles/particle_manager.h"
#include "game/actors/reward_type.h"
#include "game/assets/atlas.h"
#include "game/screens/common/coins/coin_counter.h"
#include "game/screens/common/dialog.h"
#include "game/screens/daily/reward_ladder.h"
#include "game/screens/daily/treasure_chest.h"

// The week of daily treasures. Building it pays today's; it then opens the chest, and closes with MSG_CLOSED.
class DailyRewardDialog : public Dialog {
public:
    enum class Button { Ok = 1 };

    DailyRewardDialog();

    static bool ShouldShow() { return RewardLadder::RewardIsDue(); }

    // A flight has reached its counter.
    void GotOrb(RewardType type);
    void Finalize();

    Board* UpdateF(float ticks) override;
    void UpdateIdleF(float ticks) override;
    void MenuButtonPressed() override { BackButtonPressed(); }

private:
    void OnButton(IntCode /*button*/) override { Finalize(); }
    void OnBack() override { Finalize(); }
    void Update(float ticks) override;
    void Animate(float ticks);
    void SendRewardsToCounters();

    PCImage** Handle(std::string_view name);
    PCImage* Piece(std::string_view name) { return *Handle(name); }
    PCImage** Chest(int day);
    Point PanelCenter(int day);

    void DrawContent(Graphics* g) override;
    void DrawPanel(Graphics* g, int day);
    void DrawChest(Graphics* g, int day);
    void DrawTreasure(Graphics* g, int day);
    void DrawLabel(Graphics* g, int day);
    void DrawCounters(Graphics* g) const;

    Atlas atlas_{"graphics/daily_treasure_atlas"};
    Point origin_;
    RewardLadder ladder_;
    TreasureChest chest_;
    ParticleManager particles_;
    // The counters show the reward only once it has flown to them.
    CoinCounter coins_;
    bool countingCoins_ = false;
    std::array<int, kPowerUpCount> shownStock_{};
    float angle_ = 0;
};
