/*
 * Lays out the buttons round a map once, at construction, and then refreshes, slides and draws
 * them each frame. The news picture is placed first, because its size pushes the other corner
 * buttons aside, and a size of zero lets the same sums serve a map without news. The buttons
 * themselves live in the manager shared with the screen, while this class keeps the news picture
 * and the cached claim flags that decide on markers and that the prompts also read.
 */
#include "game/map/map_buttons.h"

#include "framework/graphics/draw_scopes.h"
#include "game/assets/menu_assets.h"
#include "game/map/map_board.h"
#include "game/map/scene/map_art.h"
#include "game/online/contest_status.h"
#include "game/online/news/news_manager.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/daily/daily_mission_dialog.h"
#include "game/screens/stores/coin_store_board.h"
#include "game/screens/stores/super_sale_dialog.h"

namespace {

constexpr int kInset = CornerButtons::kInset;

// Gives a screen point from its distance to the right and bottom edges, so larger values move a
// button left and up.
IntPoint FromBottomRight(int left, int up) { return {Board::mWidth - left, Board::mHeight - up}; }

}  // namespace

MapButtons::MapButtons(AlphaButtonManager& buttons, MapArt& art, bool bonusMap)
    : buttons_(buttons),
      art_(art),
      corners_(
          buttons, [&art](std::string_view name) { return art.shared.Handle(name); }, Align::Center) {
    corners_.AddStandardButtons("level_selection_button_zoom_out_to_world", "level_selection_button_achievement");
    const IntPoint news = AddNewsButton();
    if (bonusMap) {
        AddBonusMapButtons(news);
    } else {
        AddWorldMapButtons(news);
    }
    // The flags must be filled here, since Draw and the prompts read them without asking the
    // profile again.
    RefreshClaims();
}

IntPoint MapButtons::AddNewsButton() {
    // The picture is owned here. If no button is due or no image is ready, the zero size returned
    // below leaves the corner to the others.
    if (NewsManager::ShouldShowButton()) newsPicture_ = NewsManager::GetButtonImage();
    if (!newsPicture_) return {};
    newsPicture_->ShrinkRect(1);
    // The button gets the address of this pointer, so it has to be a member: a local would be gone
    // once this method returns.
    newsHandle_ = newsPicture_.get();
    newsLink_ = NewsManager::GetButtonLink();
    // The size is read after ShrinkRect, and it also shifts the neighbours. A picture of 100 by 90
    // is placed at mWidth - 99, mHeight - 89.
    const IntPoint size{newsPicture_->GetWidth(), newsPicture_->GetHeight()};
    const IntPoint corner = FromBottomRight(size.x - 1, size.y - 1);
    AddButton<AlphaButton>(buttons_, CornerButton::News, &newsHandle_, corner.x, corner.y);
    return size;
}

void MapButtons::OpenNews() const {
    NewsManager::ButtonPressed();
    // One special link means the splash inside the game; any other is opened as a URL.
    if (newsLink_ == NewsManager::kShowSplashLink) return NewsManager::ShowSplash(/*fromButton=*/true);
    Board::OpenURL(newsLink_);
}

void MapButtons::AddBonusMapButtons(IntPoint news) {
    constexpr IntPoint kCorner{80, 74};
    constexpr int kBesideTournament = 220;
    const auto add = [this](CornerButton id, std::string_view piece, IntPoint center) {
        AddCenteredButton(buttons_, id, art_.world.Handle(piece), center.x, center.y, /*scale=*/0.85f);
    };
    const bool tournaments = TournamentManager::TournamentsAvailable();
    // News raises this button by its own height: with news 90 high it stands 164 from the bottom
    // instead of 74.
    if (tournaments) add(CornerButton::Tournament, "button_tournament", FromBottomRight(kCorner.x, kCorner.y + news.y));
    // Without news the tournament button holds the corner, so the leaderboard moves to 220 from
    // the right. With news 100 wide it stands at 180, beside the news and below the tournament
    // button. With neither it takes the corner at 80.
    const int left = tournaments && news.x == 0 ? kBesideTournament : kCorner.x + news.x;
    add(CornerButton::Leaderboard, "button_leaderboard", FromBottomRight(left, kCorner.y));
}

// The news takes the very corner, and the others stand beside and above it.
void MapButtons::AddWorldMapButtons(IntPoint news) {
    const bool hasNews = news.x > 0;
    // The place above the news is wanted by both Contests and the sale. With no sale on and the
    // video unlocked, Contests goes up there and the video stands next to the news; otherwise
    // Contests stands next to the news and the video one place further left. This is settled at
    // construction, so a sale that ends later does not move them.
    const bool videoBesideNews = hasNews && RewardedVideo::IsUnlocked() && gPlayerProfile.SuperSaleOfferTimeLeft() <= 0;
    corners_.Add(CornerButton::Contests, "level_selection_button_contests",
                 videoBesideNews ? FromBottomRight(kInset, kInset + news.y) : FromBottomRight(kInset + news.x, kInset));
    // News 120 high puts the sale at 216, the same height it has without news.
    corners_.AddSaleButton(FromBottomRight(kInset, hasNews ? news.y + 96 : 216));
    corners_.AddVideoButton(FromBottomRight(news.x + (videoBesideNews ? kInset : CornerButtons::kSecondInset), kInset));
}

// Claims are cached rather than asked for on each frame, so this must run again after the player
// has collected something or the markers stay.
void MapButtons::RefreshClaims() {
    achievementToClaim_ = gPlayerProfile.UnclaimedAchievements() > 0;
    missionToClaim_ = DailyMissionDialog::Claimable();
}

void MapButtons::Update(float ticks) {
    corners_.Refresh();
    corners_.Slide(ticks, /*saleAway=*/SuperSaleDialog::IsShowing() || CoinStoreBoard::IsShowing(),
                   /*videoAway=*/MapBoard::DialogHasVideoButton());
    buttons_.UpdateF(ticks);
}

void MapButtons::Draw(Graphics* g) {
    // The order gives the layers: what lies behind, the buttons, their timers and label, and the
    // claim markers on top.
    corners_.DrawBehind(g);
    buttons_.Draw(g);
    corners_.DrawTimers(g);
    DrawTournamentLabel(g);
    constexpr auto kRide = CornerButtons::PileRide::WithWidth;
    if (achievementToClaim_) corners_.DrawClaimMarker(g, CornerButton::Achievements, kRide);
    if (missionToClaim_) corners_.DrawClaimMarker(g, CornerButton::Missions, kRide);
}

void MapButtons::DrawTournamentLabel(Graphics* g) const {
    const WobbleButton* button = corners_.Find(CornerButton::Tournament);
    // Only the bonus map adds this button, and only when tournaments are available, so elsewhere
    // the search finds nothing.
    if (!button || !ContestAnnouncedOrRunning()) return;
    const bool open = TournamentManager::GetContestState() == CONTEST_RUNNING;
    // An open contest has a fixed word, an announced one its countdown. If no countdown can be
    // given, the banner is left out as well.
    const std::optional<std::string> text = open ? "OPEN" : TimeUntilContestStart();
    if (!text) return;

    // The drawn position is used, so the label follows the button as it moves.
    const float x = button->DrawX();
    const float y = button->DrawY();
    g->DrawImageCenteredF(art_.shared.Piece("coins_button_watch_video_timer_banner_top"), x, y + 40);
    if (!open) g->DrawImageCenteredF(art_.shared.Piece("button_watch_video_timer_hour_glas"), x - 38, y + 47);
    const ScopedFont font(g, FONT__OINGO_24, 0.75f);
    // The countdown sits 2 to the right to make room for the hourglass on its left; the word alone
    // is centred.
    g->WriteStringF(*text, open ? x : x + 2, y + 38, Align::Center);
}
