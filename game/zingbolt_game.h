#pragma once

#include "framework/scene/game_delegate.h"

// The game as the framework sees it. To run it, launch an AppDelegate that holds one.
// When it goes, the profile, the tournaments and the shared assets go with it.
class ZingboltGame : public GameDelegate {
public:
    ~ZingboltGame() override;

    std::unique_ptr<Board> CreateFirstBoard() override;
    void SecondPlayed() override;
    void ReturnedToForeground(std::int64_t awayMs) override;
    void ConsentSettled() override;
    void GameServicesSignedIn() override;
    void AchievementLoaded(std::string_view id, int steps, int state) override;
};
