#pragma once

#include <optional>

#include "framework/graphics/image_font.h"
#include "game/screens/common/coins/power_up_shop.h"
#include "game/screens/results/result_mascot.h"
#include "game/screens/results/result_screen.h"

// The screen after a lost level: how far the player got, and power-ups for the next try. It closes with MSG_REPLAY or
// MSG_TO_MAP.
class LevelFailedBoard : public ResultScreen {
public:
    enum class Button {
        Levels = 1,
        Replay = 2,
        SteelBall = 4,
        Bumper = 5,
        FlyingBomb = 6,
        Coins = 7,
        StarterPack = 8,
    };

    // `level` counts from 1. With `targetMissed` it shows the one-star score in place of the progress in percent.
    LevelFailedBoard(int level, int progress, bool targetMissed, int targetScore);

    void Popped(IntCode message) override;
    void FadeOutCompleted(IntCode button) override;

    const PowerUpShop& Shop() const { return shop_; }

private:
    // Why the screen has gone out.
    enum class Exit { Fade = 0, CoinStore = 3, SuperSale = 4 };

    void Update(float ticks) override;
    void DrawContent(Graphics* g) override;
    void OnButton(IntCode button) override;
    void OnClosed(IntCode exit) override;

    PowerUpShop::Design ShopDesign();
    void AddStarterPackButton();
    void RemoveStarterPackButton();
    void SpreadLeavingButtons(int distance);
    void Buy(PowerUp powerUp);
    void Leave(IntCode button);
    void DrawPanel(Graphics* g) const;
    void DrawResult(Graphics* g) const;
    void DrawStarterPackGlow(Graphics* g) const;
    void DrawReminder(Graphics* g) const;

    int progress_;
    std::optional<int> missedScore_;
    float shownProgress_ = 0;
    SighingMascot mascot_;
    ImageFont badgeFont_{"fonts/oingo24_trans.fnt"};
    PowerUpShop shop_;
    WobbleButton* starterPack_ = nullptr;
    float starterPackPhase_ = 0;
    std::optional<PowerUp> reminder_;  // Its button glows.
    float reminderPhase_ = kPi / 2;
    IntCode leavingButton_;
};
