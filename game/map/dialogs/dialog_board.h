#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/map/dialogs/level_start_dialog.h"
#include "game/map/map_board.h"
#include "game/screens/common/score_strip.h"

// The dialog before a level of a regular world. It ranks the player among ten rivals, and hands out the first of each
// power-up for free.
class DialogBoard : public LevelStartDialog {
public:
    using Scores = std::vector<MapBoard::LevelScores>;

    // `level` is a level of the current world, from 1. One that is not `playable` can only be looked at.
    // Without a `playerPortrait` the mascot stands in.
    DialogBoard(int level, const Scores& scores, Atlas& atlas, bool playable, PCImage* playerPortrait,
                ImageFont* counterFont);

    // Ranks these scores together with the player's and the rivals'.
    void SetScoreInfo(Scores scores);
    void UpdatePlayerImage(PCImage* portrait);
    // The rival and the score on a step of the level's ladder, 1 to 10.
    const char* GetFakeName(int step) const;
    int GetFakeScore(int step) const;
    const ScoreStrip& Strip() const { return strip_; }

    void FadeOutCompleted(IntCode message) override;

private:
    // A free power-up is announced, then taken by a tap on its button.
    struct Gift {
        PowerUp powerUp;
        bool announced = false;
    };

    ScoreStrip::Pictures StripPictures() const;
    void ShuffleRivals();
    void PrepareGift();
    void AnnounceGift();
    void GiveGift();
    void OrbLanded(PowerUp powerUp);

    void ShowPendingOffer() override;
    void OnPlay() override;
    void OnPowerUp(PowerUp powerUp) override;
    void DrawExtras(Graphics* g) override;
    void Update(float ticks) override;
    void OnPress(IntPoint at, IntCode button) override;
    void OnMove(IntPoint at, IntCode button) override;
    void OnRelease(IntPoint at, IntCode button) override;
    void OnButton(IntCode button) override;
    void OnBack() override;
    void OnClosed(IntCode message) override;

    ScoreStrip strip_;
    Scores ranking_;
    std::array<int, ScoreStrip::kPlaces> rivalOrder_{};
    PCImage* playerPortrait_ = nullptr;
    bool ticketLevel_;
    std::optional<Gift> gift_;
};
