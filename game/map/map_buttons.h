#pragma once

#include <memory>
#include <string>

#include "framework/graphics/pc_image.h"
#include "game/screens/common/corner_buttons.h"

struct MapArt;

// The buttons round the edge of a map: which there are, where they stand, and their labels.
class MapButtons {
public:
    MapButtons(AlphaButtonManager& buttons, MapArt& art, bool bonusMap);

    // Looks again at what the player has to claim.
    void RefreshClaims();
    bool HasMissionToClaim() const { return missionToClaim_ && buttons_.HasButton(CornerButton::Missions); }
    bool HasAchievementToClaim() const { return achievementToClaim_; }
    void OpenNews() const;

    // Call it once the screen's effect has positioned the buttons.
    void Update(float ticks);
    // In the current colour.
    void Draw(Graphics* g);

private:
    // Answers its size: zero when there is no news.
    IntPoint AddNewsButton();
    void AddBonusMapButtons(IntPoint news);
    void AddWorldMapButtons(IntPoint news);
    void DrawTournamentLabel(Graphics* g) const;

    AlphaButtonManager& buttons_;
    MapArt& art_;
    CornerButtons corners_;
    std::unique_ptr<PCImage> newsPicture_;
    PCImage* newsHandle_ = nullptr;
    std::string newsLink_;
    bool achievementToClaim_ = false;
    bool missionToClaim_ = false;
};
