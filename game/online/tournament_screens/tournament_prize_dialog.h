#pragma once

#include "game/assets/atlas.h"
#include "game/online/common/banner_dialog.h"

// Shows the prize that the player's final place has won. Closing it grants the prize and ends the contest for them.
class TournamentPrizeDialog : public PausedDialog {
public:
    enum class Button { Ok = 1 };

    TournamentPrizeDialog(int tier, float pauseTicks);

    // A finger that slides onto the button presses it.
    void TouchMoved(int x, int y, unsigned touchId) override;

private:
    void Update(float ticks) override { wobble_.Update(ticks); }
    void OnButton(IntCode /*button*/) override { Collect(); }
    void OnBack() override { Collect(); }
    void DrawContent(Graphics* g) override;

    void Collect();
    // Scaled about its centre; `offset` leads from the corner of the background to its own.
    void DrawPiece(Graphics* g, std::string_view name, IntPoint offset, Point scale);

    Atlas atlas_{"graphics/tournament_prize_atlas"};
    int tier_;
    IntPoint corner_;
    BannerWobble wobble_;
};
