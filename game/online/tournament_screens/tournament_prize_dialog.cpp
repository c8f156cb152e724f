/*
 * Shows the picture of the prize won over a wobbling headline. The button and the back key both
 * end in Collect, which grants the prize, dismisses the results and closes.
 */
#include "game/online/tournament_screens/tournament_prize_dialog.h"

#include "framework/graphics/graphics.h"
#include "framework/util/strings.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/prize_tiers.h"
#include "game/screens/common/button_makers.h"

namespace {

constexpr char kBackground[] = "tournament_your_prize_background";
// Tops below the background's corner, indexed by tier minus one.
constexpr int kPictureTops[kPrizeTiers] = {53, 53, 53, 56, 80, 61};

}  // namespace

TournamentPrizeDialog::TournamentPrizeDialog(int tier, float pauseTicks)
    : PausedDialog(pauseTicks), tier_(tier >= 1 && tier <= kPrizeTiers ? tier : kNoPrize) {
    const PCImage* background = atlas_.Piece(kBackground);
    corner_ = {(mWidth - background->GetWidth()) / 2, (mHeight - background->GetHeight()) / 2 - 64};
    AddButton(buttons_, Button::Ok, atlas_.Handle("tournament_your_prize_ok_button"), corner_.x + 213, corner_.y + 241);
}

// Passes the move on as a fresh touch, in content coordinates. Moves during the opening pause are
// dropped.
void TournamentPrizeDialog::TouchMoved(int x, int y, unsigned) {
    if (Paused()) return;
    const IntPoint at = ToContent(x, y);
    buttons_.TouchBegan(at.x, at.y);
}

void TournamentPrizeDialog::Collect() {
    // Granted first and dismissed second, the same order as in
    // TournamentResultsDialog::AwardPrize.
    TournamentManager::GrantPrizeAndZap(tier_);
    TournamentManager::DismissResults();
    Close();
}

void TournamentPrizeDialog::DrawContent(Graphics* g) {
    g->DrawImage(atlas_.Piece(kBackground), corner_.x, corner_.y);
    if (tier_ != kNoPrize) {
        const PCImage* prize = atlas_.Piece(FormatString("tournament_your_prize_%d", tier_));
        g->DrawImage(prize, (mWidth - prize->GetWidth()) / 2, corner_.y + kPictureTops[tier_ - 1]);
    }
    DrawPiece(g, "tournament_your_prize_headline_background", {87, -105}, wobble_.BannerScale());
    DrawPiece(g, "tournament_your_prize_headline_text", {76, -26}, wobble_.TitleScale());
    buttons_.Draw(g);
}

void TournamentPrizeDialog::DrawPiece(Graphics* g, std::string_view name, IntPoint offset, Point scale) {
    const PCImage* piece = atlas_.Piece(name);
    // The position passed on is the piece's centre: its corner plus half its size.
    g->DrawImageScaledF(piece, corner_.x + offset.x + piece->GetWidth() / 2,
                        corner_.y + offset.y + piece->GetHeight() / 2, scale.x, scale.y);
}
