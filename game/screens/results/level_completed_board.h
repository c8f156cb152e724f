#pragma once

#include <optional>

#include "game/screens/results/result_mascot.h"
#include "game/screens/results/result_screen.h"
#include "game/screens/results/score_tally.h"
#include "game/screens/results/star_bonus.h"
#include "game/screens/results/star_reveal.h"
#include "game/screens/results/top_score_ladder.h"

// The celebration of a won level. It closes with MSG_NEXT_LEVEL, MSG_REPLAY_AFTER_WIN, MSG_TO_MAP or
// MSG_TO_WORLD_SELECTION.
class LevelCompletedBoard : public ResultScreen {
public:
    enum class Button { Continue = 1, Levels = 2, Replay = 3, NextScores = 10, PreviousScores = 11 };

    // `level` counts from 1. The profile already holds this attempt's result.
    LevelCompletedBoard(int level, int stars, int score, int previousBest, bool worldCompleted, int previousStars,
                        bool contest);

    void FadeOutCompleted(IntCode button) override;

    // Null for a level without top scores.
    const ScoreStrip* Strip() const { return ladder_ ? &ladder_->Strip() : nullptr; }

private:
    void Update(float ticks) override;
    void DrawContent(Graphics* g) override;
    void DrawOverlay(Graphics* g) override { bonus_.DrawFlights(g); }
    void OnPress(IntPoint at, IntCode button) override;
    void OnMove(IntPoint at, IntCode button) override;
    void OnRelease(IntPoint at, IntCode button) override;
    void OnButton(IntCode button) override;

    void OfferTicket();
    void HighscoreSetup(int score, int previousBest);
    void AddButtons(bool contest);
    void CountMissions(int score, bool contest) const;
    void OnStarLanded(int star);
    void BurstTicket();
    void CreditStars();
    void Leave(IntCode button);
    // Null while there is no strip that the player may move.
    ScoreStrip* MovableStrip();
    Point TicketPosition() const;
    void DrawPanel(Graphics* g) const;

    int stars_;
    int starsToCredit_;
    bool worldCompleted_;
    bool ticketShown_ = false;
    ParticleManager sparkles_;
    ParticleManager ticketBurst_;  // Over the buttons.
    CheeringMascot mascot_;
    StarReveal reveal_;
    StarBonus bonus_;
    ScoreTally tally_;
    std::optional<TopScoreLadder> ladder_;
};
