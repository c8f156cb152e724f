/*
 * Shows the coin packs and sells them through the platform's in-app purchases. Two constant tables
 * describe the wares; the constructor picks the deals that suit the player's profile and pairs
 * them with live buttons and price texts. A tap goes through OnButton to Buy, which puts up a wait
 * board, and the result comes back later through ProductPurchased or ProductPurchaseFailed, which
 * take it down. A starter pack, when there is one on offer, hides the first three rows until it is
 * bought. The video button runs beside this, with its state kept in video_.
 */
#include "game/screens/stores/coin_store_board.h"

#include <algorithm>

#include "engine/settings.h"
#include "framework/bridges/ad_manager.h"
#include "framework/bridges/analytics.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/util/random.h"
#include "framework/util/strings.h"
#include "framework/widgets/wait_board.h"
#include "framework/widgets/wobble_button.h"
#include "game/actors/particles/flights/token_particle.h"
#include "game/assets/menu_assets.h"
#include "game/assets/sounds.h"
#include "game/profile/offers/starter_pack.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/coins/coin_flight.h"
#include "game/screens/stores/power_up_store_board.h"
#include "game/screens/stores/price_text.h"
#include "game/screens/stores/purchase_confirmation_dialog.h"

// A pack of coins as the store shows it.
struct CoinDeal {
    const char* productId;
    CoinStoreBoard::Button button;
    int row;  // From 1, as the layout counts.
    // Measured from the button's top, for the amount and the price alike.
    int textY;
    std::optional<int> stickerY;  // Only the packs that remove the ads have one.
    const char* badge = nullptr;  // A layout element.
    const char* panel = nullptr;  // Drawn in place of the button's own picture,
    IntPoint panelOffset;         // this far from it.
};

// A starter pack as the store shows it.
struct StarterDeal {
    const char* productId;
    CoinStoreBoard::Button button;
    const char* piece;
    const char* tapName;  // How the analytics services name it, when tapped and when bought.
    const char* boughtName;
    bool writesAmount = true;  // Else its picture has it.
};

namespace {

using Button = CoinStoreBoard::Button;

// Two deals share row 3 and its button, and two share row 5, but the constructor puts just one of
// each pair on the board. The deals of row 3 both have a panel, so one can replace the other on
// the same button.
constexpr CoinDeal kCoinDeals[] = {
    {kProductCoins25000, Button::Coins25000, 1, 46, -12, "best"},
    {kProductCoins12000, Button::Coins12000, 2, 38, -21},
    {kProductCoins5750, Button::Coins5750, 3, 46, -12, "hot", "coins_panel_large"},
    {kProductSalePack, Button::Coins5750, 3, 46, -12, "super", "coins_panel_large_sale", {-15, -17}},
    {kProductCoins3300, Button::Coins3300, 4, 38},
    {kProductCoins1000, Button::Coins1000, 5, 38},
    {kProductCoins2150, Button::Coins2150, 5, 38},
};

constexpr StarterDeal kStarterDeals[] = {
    {kProductStarterPack, Button::StarterPack, "coins_starter_pack_small", "starterpacksmall", "starterpacksmall"},
    {kProductLargeStarterPack, Button::StarterPack, "coins_starter_pack_large", "starterpacklarge", "starterpacklarge"},
    {kProductGoldStarterPack, Button::GoldStarterPack, "coins_starter_pack_gold_small", "starterpackcoins",
     "starterpackgold", /*writesAmount=*/false},
};

// Counts from the start of rows_, so it relies on the constructor adding the largest packs first.
constexpr int kRowsUnderStarterPack = 3;
constexpr Color kStarterAmountColor{255, 233, 31};

// Compares the ids by their text, not by pointer, so an id that comes from the purchase listener
// is found too. Gives null for a product that is not in the table.
template <typename Deal, std::size_t count>
const Deal* FindDeal(const Deal (&deals)[count], std::string_view productId) {
    const Deal* found = std::ranges::find(deals, productId, &Deal::productId);
    return found == std::end(deals) ? nullptr : found;
}

// Until the starter pack is opened the gold one takes its place, unless it has been bought
// already. After that the small or the large pack is offered, until one is bought. Null means that
// the rows stay uncovered.
const StarterDeal* StarterDealOnOffer() {
    if (!StarterPackOpened()) {
        return GoldStarterPackBought() ? nullptr : FindDeal(kStarterDeals, kProductGoldStarterPack);
    }
    if (StarterPackBought()) return nullptr;
    return FindDeal(kStarterDeals,
                    gPlayerProfile.UseLargeStarterPack() ? kProductLargeStarterPack : kProductStarterPack);
}

// Without a bought starter pack there is no sale. With one, the sale holds until the sale pack is
// bought, and after that just while the super sale has time left: bought with 0 left gives the
// ordinary pack.
bool MiddlePackOnSale() {
    return StarterPackBought() &&
           (!gPlayerProfile.purchases.salePackBought || gPlayerProfile.SuperSaleOfferTimeLeft() > 0);
}

// Row 3 gives "deal_3_coins", so deals that share a row also share the picture of the heap.
std::string HeapElement(const CoinDeal& deal) { return FormatString("deal_%d_coins", deal.row); }

std::string AmountText(const char* productId) { return gPlayerProfile.FormatNumber(CoinsInProduct(productId)); }

void ReportPurchased(const char* name) { IwAnalytics::SendEvent(FormatString("purchased:%s", name).c_str()); }

}  // namespace

// The rows go in from 1 to 5, because CelebrateCoins finds a row at its number less one. The
// starter pack has to come after them, since showing it hides rows_[0] to rows_[2].
CoinStoreBoard::CoinStoreBoard(PurchaseSource source, bool returnToPowerupStore)
    : StoreDialog("graphics/coin_store.bin", "coin_store", source),
      returnToPowerupStore_(returnToPowerupStore),
      video_("admob rew", [this](bool enabled) { buttons_.SetDisabled(!enabled); }) {
    ++sLiveStores;
    // The former value is already kept in dialogBelowHasVideoButton_, whose initializer runs
    // before this body. The destructor puts it back for the dialog underneath.
    RewardedVideo::dialogHasButton = true;
    AddDecoration("coins");
    AddDecoration("logo");

    videoButton_ = &buttons_.add<WobbleButton>(Button::Video, layout_.Element("video_button"));
    buttons_.add<WobbleButton>(Button::Ok, layout_.Element("ok_button"));
    AddRow(kProductCoins25000);
    AddRow(kProductCoins12000);
    AddRow(MiddlePackOnSale() ? kProductSalePack : kProductCoins5750);
    AddRow(kProductCoins3300);
    // The fifth row has the larger of its two packs for a player who has bought something before.
    AddRow(gPlayerProfile.HasBoughtSomething() ? kProductCoins2150 : kProductCoins1000);
    AddStarterPack();

    // From here on purchase results reach this board, until the destructor withdraws it.
    IAPManager::SetProductListener(this);
    if (gPlayerProfile.TimeToLoadRewardedAd())
        AdManager::StartLoadRewardedAd(engine::settings().rewardedUnitId.c_str());
}

CoinStoreBoard::~CoinStoreBoard() {
    --sLiveStores;
    RewardedVideo::dialogHasButton = dialogBelowHasVideoButton_;
    IAPManager::RemoveProductListener(this);
}

// The product must be in kCoinDeals, as the result of the search is used unchecked.
void CoinStoreBoard::AddRow(const char* productId) {
    const CoinDeal* deal = FindDeal(kCoinDeals, productId);
    AlphaButton& button = AddRowButton(deal->button, FormatString("deal_%d_button", deal->row));
    // DrawRow draws the panel itself, so the button's own picture has to be left out or both would
    // appear.
    button.setLetManagerDraw(!deal->panel);
    rows_.push_back({deal, &button, PriceText(productId)});
}

// With nothing on offer starterPack_ stays empty, which the purchase and drawing code test for.
void CoinStoreBoard::AddStarterPack() {
    const StarterDeal* deal = StarterDealOnOffer();
    if (!deal) return;
    AlphaButton& button = AddRowButton(deal->button, "starter_pack");
    button.setImage(layout_.Handle(deal->piece));
    button.setPadding(64, 64, -64, -64);
    starterPack_ = {deal, &button, PriceText(deal->productId)};
    ShowStarterPack(true);
}

// Swaps the pack and the rows beneath it, so that one or the other can be seen and tapped. Needs
// starterPack_ to be set and the rows to be in place.
void CoinStoreBoard::ShowStarterPack(bool shown) {
    const auto show = [](AlphaButton& button, bool visible) {
        button.setVisible(visible);
        button.setDisabled(!visible);
    };
    show(*starterPack_->button, shown);
    for (int row = 0; row < kRowsUnderStarterPack; ++row) show(*rows_[row].button, !shown);
}

void CoinStoreBoard::OnButton(IntCode button) {
    if (button == Button::Ok) return Close();
    if (button == Button::Video) {
        IwAnalytics::SendEvent("button:video");
        return video_.Request(MSG_PLAY_STORE_VIDEO);
    }
    // The product comes from the deal that the row holds now, not from the button's number. Button
    // Coins5750 therefore sells the sale pack at first, and the ordinary pack once CelebrateCoins
    // has changed the row.
    for (const Row& row : rows_) {
        if (button == row.deal->button) return Buy(row.deal->productId, row.deal->productId);
    }
    // Of the buttons added here just the starter pack's is left, and it exists only if
    // starterPack_ is set.
    Buy(starterPack_->deal->productId, starterPack_->deal->tapName);
}

// The back key is ignored while a gift for a video is still to be shown.
void CoinStoreBoard::OnBack() {
    if (!video_.GiftPending()) Close();
}

void CoinStoreBoard::OnClosed(IntCode) {
    if (returnToPowerupStore_) {
        SetBoard<PowerupStoreBoard>(source_);
    } else {
        PopBoard(MSG_COIN_STORE_CLOSED);
    }
}

// The video starts when the message that OnButton handed to Request comes back, not at the tap
// itself.
void CoinStoreBoard::Popped(IntCode message) {
    StoreDialog::Popped(message);
    if (message == MSG_PLAY_STORE_VIDEO) video_.Play();
}

void CoinStoreBoard::Update(float ticks) {
    StoreDialog::Update(ticks);
    // While a pending gift is being shown the button's picture stays as it is.
    if (video_.ShowPendingGift(/*popWithZero=*/false)) return;
    // Chosen anew on each such update, so the picture changes by itself when the countdown starts
    // or runs out.
    videoButton_->replaceImages(
        layout_.Handle(TimeUntilNextVideo() ? "coins_button_watch_video_timer" : "coins_button_watch_video"));
}

// The tap is reported before the purchase is tried, so taps that lead to no purchase count as
// well. If a wait board of ours is already up, a second one is not pushed, which lets
// CloseWaitBoard close just one.
void CoinStoreBoard::Buy(const char* productId, const char* reportName) {
    IwAnalytics::SendEvent(FormatString("button:%s", reportName).c_str());
    if (!IAPManager::BuyProduct(productId) || waiting_) return;
    waiting_ = true;
    Push<WaitBoard>("Please wait ...");
}

void CoinStoreBoard::CloseWaitBoard() {
    // Clears the flag and tests its old value in one step, so a result that arrives with no wait
    // board of ours up closes nothing.
    if (std::exchange(waiting_, false)) WaitBoard::Close();
}

// Looks for the product among the coin packs first, then among the starter packs. One that is in
// neither table merely takes the wait board down.
void CoinStoreBoard::ProductPurchased(std::string_view productId) {
    CloseWaitBoard();
    if (const CoinDeal* deal = FindDeal(kCoinDeals, productId)) {
        ReportPurchased(deal->productId);
        CelebrateCoins(*deal);
    } else if (const StarterDeal* pack = FindDeal(kStarterDeals, productId)) {
        ReportPurchased(pack->boughtName);
        // The product may be reported while this board has no starter pack, and then there is no
        // button for the coins to fly from.
        if (!starterPack_) return;
        AddCoinEffect(starterPack_->button->touchRect().Center());
        ShowStarterPack(false);
    }
}

void CoinStoreBoard::ProductPurchaseFailed(std::string_view productId, int error) {
    CloseWaitBoard();
    ExplainPurchaseFailure(productId, error);
}

// Once the sale pack is bought its row turns into the ordinary pack. Row 3 is rows_[2]; its button
// can stay, since both deals have the same button id and both draw a panel.
void CoinStoreBoard::CelebrateCoins(const CoinDeal& deal) {
    AddCoinEffect(PointOn(HeapElement(deal), {0.5f, 0.6f}));
    // Comparing addresses works because the caller passes an element of kCoinDeals itself, not a
    // copy.
    if (&deal != FindDeal(kCoinDeals, kProductSalePack)) return;
    Row& row = rows_[deal.row - 1];
    row.deal = FindDeal(kCoinDeals, kProductCoins5750);
    row.price = PriceText(kProductCoins5750);
}

// The coins start scattered around the given point and end near the coin counter. The handle of
// each curve stays at the x of that point, three quarters of the way to the end's height: from y
// 400 to y 40 it lies at 100 + 30 = 130.
void CoinStoreBoard::AddCoinEffect(Point from) {
    const float counterY = PointOn("ply_coins", {0, 0.5f}).y;
    for (int i = 0; i < kCoinsPerFlight; ++i) {
        const Point start = Scattered(from, 8);
        const Point end{static_cast<float>(GetTokenX()), counterY - 8 + Rand(16.0f)};
        AddFlyingCoin(flights_, i, start, end, {from.x, 0.25f * start.y + 0.75f * end.y}).SetCoinStoreBoard(this);
    }
    PlaySoundDelayed(SOUND_TOKEN_PAY, /*delayTicks=*/50);
}

// The heaps, prices and stickers are not part of the buttons, so a hidden row has to be skipped
// here as well. The starter pack comes last and thus lies on top.
void CoinStoreBoard::DrawWares(Graphics* g) {
    g->SetFont(FONT__OINGO_24);
    for (const Row& row : rows_) {
        if (row.button->visible()) DrawRow(g, row);
    }
    if (const auto wait = TimeUntilNextVideo()) DrawVideoTimer(g, *wait);
    if (starterPack_ && starterPack_->button->visible()) DrawStarterPack(g);
}

// Places everything from the button's drawn position, and goes from back to front: panel, heap,
// badge, texts, sticker.
void CoinStoreBoard::DrawRow(Graphics* g, const Row& row) const {
    const CoinDeal& deal = *row.deal;
    const int x = row.button->drawX();
    const int y = row.button->drawY();
    if (deal.panel) g->DrawImage(layout_.Piece(deal.panel), x + deal.panelOffset.x, y + deal.panelOffset.y);
    DrawOnRow(g, HeapElement(deal), *row.button);
    if (deal.badge) DrawOnRow(g, deal.badge, *row.button);
    g->WriteString(AmountText(deal.productId), x + row.button->width() / 2 - 20, y + deal.textY, Align::Center);
    g->WriteString(row.price, x + 342, y + deal.textY, Align::Center);
    // The sticker goes as soon as the profile has the ads turned off, even while the store is
    // open.
    if (deal.stickerY && gPlayerProfile.purchases.adsEnabled) {
        g->DrawImage(layout_.Piece("coins_sticker_removes_ads"), x + 388, y + *deal.stickerY);
    }
}

// The caller makes sure that starterPack_ is set.
void CoinStoreBoard::DrawStarterPack(Graphics* g) const {
    const auto& [deal, button, price] = *starterPack_;
    const int middle = button->drawX() + 268;
    if (deal->writesAmount) {
        // The inner block limits the yellow to the amount; the price below is written without it.
        const ScopedColor yellow(g, kStarterAmountColor.WithAlpha(Alpha()));
        g->SetFont(FONT__OINGO_40);
        g->WriteString(AmountText(deal->productId), middle, button->drawY() + 201, Align::Center);
    }
    g->SetFont(FONT__OINGO_24);
    g->WriteString(price, middle, button->drawY() + 263, Align::Center);
}

void CoinStoreBoard::DrawVideoTimer(Graphics* g, const Countdown& wait) const {
    const Point banner{videoButton_->DrawX() - 2, videoButton_->DrawY() + 46};
    const bool hours = wait.hours > 0;
    // With hours the text is longer, so the hourglass moves from 38 to 48 left of the banner's
    // middle.
    const Point hourglass = banner + (hours ? Point{-48, 4} : Point{-38, 8});
    g->DrawImageCenteredF(layout_.Piece("coins_button_watch_video_timer_banner_top"), banner.x, banner.y);
    g->DrawImageCenteredF(layout_.Piece("coins_button_watch_video_timer_hour_glas"), hourglass.x, hourglass.y);
    g->WriteStringF(wait.Text(), banner.x + (hours ? 2 : 4), banner.y, Align::Center);
}
