#include "game/screens/stores/reward_dialog.h"

#include "framework/bridges/analytics.h"
#include "framework/bridges/device.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"
#include "game/assets/menu_assets.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/messages.h"

namespace {

struct Gift {
    int coins;
    const char* amountPiece;
    int amountY;  // From the top of the panel.
    float delayTicks;
    const char* reportName;
};

// By RewardDialog::Type.
constexpr Gift kGifts[] = {
    {100, "your_gift_100_coins", 180, 0, "coin_reward100"},
    {500, "your_gift_500_coins", 178, 100, "coin_reward500"},
    {1000, "your_gift_1000_coins", 174, 0, "coin_reward1000"},
};

const Gift& GiftOf(RewardDialog::Type type) { return kGifts[static_cast<int>(type)]; }

void DrawMidScreen(Graphics* g, const PCImage* image, int top) {
    g->DrawImage(image, (Board::mWidth - image->GetWidth()) / 2, top);
}

}  // namespace

// The 500 coins begin to come in within the update in which their delay runs out.
RewardDialog::RewardDialog(Type type)
    : Dialog({.delay = GiftOf(type).delayTicks, .delayEndsIdle = false}), type_(type) {
    // The button does not shrink with the panel: a tablet gets a smaller one, placed on the shrunken panel's foot.
    fullSizeButtons_ = true;
    const PCImage& ok = *IMAGE__PERM_DIALOG_OK_BUTTON;
    const int x = (mWidth - ok.GetWidth()) / 2;
    if (!isTablet()) {
        AddButton(buttons_, Button::Ok, &IMAGE__PERM_DIALOG_OK_BUTTON, x,
                  panel_.y + IMAGE__PERM_DIALOG->GetHeight() - ok.GetHeight() / 2 - 36);
        return;
    }
    WobbleButton& button = AddButton(buttons_, Button::Ok, &IMAGE__PERM_DIALOG_OK_BUTTON, x + 4, panel_.y + 222);
    button.setScale(TabletScale(), TabletScale());
    button.SetEffectScale(0.75f, 0.75f);
}

void RewardDialog::OnClosed(IntCode) {
    const Gift& gift = GiftOf(type_);
    gPlayerProfile.IncTokens(gift.coins);
    gPlayerProfile.Save();
    IwAnalytics::SendResourceGained("reward", gift.reportName, "coin", gift.coins);
    PopBoard(popWithZero ? MSG_CLOSED : MSG_DISMISSED);
}

void RewardDialog::DrawContent(Graphics* g) {
    const Gift& gift = GiftOf(type_);
    g->DrawImage(IMAGE__PERM_DIALOG, panel_.x, panel_.y);
    g->DrawImageCentered(atlas_.Piece("your_gift_headline"), mWidth / 2, panel_.y + 30);
    DrawMidScreen(g, atlas_.Piece("your_gift_piles_of_coins"), panel_.y + 36);
    DrawMidScreen(g, atlas_.Piece(gift.amountPiece), panel_.y + gift.amountY);
}

void RewardDialog::DrawOverlay(Graphics* g) {
    const ScopedState state(g);
    effect_.Execute(g);
    buttons_.Draw(g);
    g->ResetScale();
}
