#pragma once

#include <optional>
#include <string_view>

#include "framework/particles/particle_manager.h"
#include "game/assets/atlas.h"
#include "game/screens/common/coins/coin_counter.h"
#include "game/screens/common/dialog.h"
#include "game/screens/common/progress_medal.h"

// Today's three missions; a tap on a finished one claims its coins. It closes with MSG_DAILY_MISSIONS_CLOSED.
class DailyMissionDialog : public Dialog {
public:
    enum class Button { Row1 = 1, Row2 = 2, Row3 = 3, Help = 4, Ok = 5 };

    // It behaves alike whether the player (1) or the game (0) opened it.
    explicit DailyMissionDialog(int openedByPlayer = 0);

    // Whether a finished mission still holds its reward.
    static bool Claimable();

    void Popped(IntCode message) override;

private:
    enum class Intro { None, Missions, ClaimHint };

    void AddButtons();
    void PlanIntro();
    void ShowIntro();
    void Claim(int slot);

    void OnButton(IntCode button) override;
    void OnBack() override;
    void Update(float ticks) override;

    PCImage** Handle(std::string_view name);
    Point MedalCorner(int slot) const;

    void DrawContent(Graphics* g) override;
    void DrawPiece(Graphics* g, std::string_view name, Point corner);
    void DrawCounters(Graphics* g);
    void DrawMedal(Graphics* g, int slot);
    void DrawMission(Graphics* g, int slot);

    Atlas atlas_{"graphics/daily_missions_atlas"};
    Point origin_;
    ProgressMedal medal_;
    ParticleManager particles_;
    CoinCounter coins_;
    float countDelay_ = 0;  // Ticks until claimed coins reach the counter.
    Intro intro_ = Intro::None;
    std::optional<int> handSlot_;
    float headlineAngle_ = 0;
    float handAngle_ = 0;
};
