/*
 * Prepares the start dialog of a regular level, with a strip that ranks the player among ten
 * rivals and a free first power-up. The constructor settles the portrait and the rivals' order
 * before SetScoreInfo, which needs both to fill ranking_ and the strip. A gift passes from
 * PrepareGift, which locks the buttons, to AnnounceGift, which frees them and points at the shop,
 * and to GiveGift on the tap; the steel ball's gift lasts until OrbLanded. The way to the contest
 * map leads through OnClosed and a fade to FadeOutCompleted.
 */
#include "game/map/dialogs/dialog_board.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/graphics/graphics.h"
#include "framework/scene/transition.h"
#include "framework/util/random.h"
#include "game/assets/menu_assets.h"
#include "game/board_ids.h"
#include "game/online/contest_status.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/screens/intro_dialog.h"

namespace {

// The images are variables and not constants, so the table keeps the address of each one, and
// SetScoreInfo reads the picture through it when it ranks.
constexpr struct {
    const char* name;
    PCImage** portrait;
} kRivals[ScoreStrip::kPlaces] = {
    {"Yeti", &IMAGE__PERM_FAKE_PORTRAIT_1},   {"Windy", &IMAGE__PERM_FAKE_PORTRAIT_2},
    {"Smokey", &IMAGE__PERM_FAKE_PORTRAIT_3}, {"Shieldy", &IMAGE__PERM_FAKE_PORTRAIT_4},
    {"Painty", &IMAGE__PERM_FAKE_PORTRAIT_5}, {"Moley", &IMAGE__PERM_FAKE_PORTRAIT_6},
    {"Leafy", &IMAGE__PERM_FAKE_PORTRAIT_7},  {"Heavy", &IMAGE__PERM_FAKE_PORTRAIT_8},
    {"Flamey", &IMAGE__PERM_FAKE_PORTRAIT_9}, {"Bouncy", &IMAGE__PERM_FAKE_PORTRAIT_10},
};

// By PowerUp.
constexpr struct {
    // Once this is set, PrepareGift passes over the power-up.
    TutorialFlag flag;
    const char* headline;
    const char* text;
    int tabletTop;  // Of the notice, from the top of the panel.
} kGifts[kPowerUpCount] = {
    {TUT_FREE_BUMPER, "Bumper",
     "Marbelous, the Bumper power-up has been unlocked!\n\nClick the button to get\none for free!", 128},
    {TUT_FREE_GRENADE, "Flying bomb",
     "Smashing, the mighty Flying Bomb has been unlocked!\n\nClick the button to get\none for free!", 136},
    {TUT_FREE_STEEL_BALL, "Steel ball",
     "Awesome, the first power-up has been unlocked!\n\nClick the button to get a\nSteel ball for free!", 136},
};

constexpr ScoreStrip::Design kStripDesign{.firstRow = {124, 637},
                                          .window = {96, 618, 432, 77},
                                          .dragArea = {72, 628, 475, 70},
                                          .fade = {95, 618},
                                          .previousArrow = {69, 641},
                                          .nextArrow = {520, 641},
                                          .previousReach = 230,
                                          .cropsPlayerName = true};

constexpr std::size_t kLongestName = 63;
constexpr float kUntilReplaced = 50000;  // Ticks.

}  // namespace

// The profile counts levels from 0, hence level - 1, while setup_ keeps the number the player
// reads. A boss level gets the hard look even if the profile does not list it as hard.
// StripPictures can be called among the initialisers because the base part, with both atlases, is
// complete by then.
DialogBoard::DialogBoard(int level, const Scores& scores, Atlas& atlas, bool playable, PCImage* playerPortrait,
                         ImageFont* counterFont)
    : LevelStartDialog(
          {.level = level,
           .mode = gPlayerProfile.LevelType(level - 1),
           .stars = gPlayerProfile.Stars(level - 1),
           .starsPayCoins = gPlayerProfile.LevelPack() != kFirstWorld,
           .hard = gPlayerProfile.LevelType(level - 1) == LevelMode::Boss || gPlayerProfile.HardLevel(level - 1),
           .contest = false,
           .rows = {.level = 336, .shop = 389, .coins = 547}},
          atlas, counterFont),
      strip_(panel_, kStripDesign, StripPictures()),
      ticketLevel_(ContestRunning() && TournamentManager::TicketLevel(gPlayerProfile.LevelPack(), level - 1)) {
    strip_.AddArrowButtons(buttons_, Button::PreviousScores, Button::NextScores);
    if (playable) {
        if (gPlayerProfile.TutorialCompleted(TUT_FIRST_LEVEL_STARTED)) {
            AddButtonRightOfPlay(Button::ContestMap, "level_selection_prepare_contest_map", 718);
        }
        // The starter pack goes first. With the pack on offer, the video button can still come
        // later, when the pack has been bought and its button removed.
        if (!AddStarterPackButton()) OfferVideoIfDue();
        AddPlayButton();
        // This must follow AddStarterPackButton, which decides whether an offer is pending. The
        // offer and the gift both lock the buttons and open a screen of their own, so the gift
        // waits for another visit.
        if (!StarterPackOfferPending()) PrepareGift();
    }
    shop_.onOrbLanded = [this](PowerUp powerUp) { OrbLanded(powerUp); };
    UpdatePlayerImage(playerPortrait);
    ShuffleRivals();
    SetScoreInfo(scores);
}

ScoreStrip::Pictures DialogBoard::StripPictures() const {
    return {.medals = {atlas_.Piece("level_completed_gold_medal"), atlas_.Piece("level_completed_silver_medal"),
                       atlas_.Piece("level_completed_bronze_medal")},
            .placeBadge = atlas_.Piece("level_selection_prepare_status_top_10"),
            .previousArrow = atlas_.Piece("level_selection_prepare_status_top_5_previous"),
            .nextArrow = atlas_.Piece("level_selection_prepare_status_top_5_next"),
            .fade = ThemedPiece("level_selection_topscore_fade")};
}

// Rows already ranked keep their old picture until SetScoreInfo is called again.
void DialogBoard::UpdatePlayerImage(PCImage* portrait) {
    playerPortrait_ = portrait ? portrait : IMAGE__PERM_PORTRAIT_MASCOT;
}

// Seeded, so that a level always has the same rivals in the same places.
void DialogBoard::ShuffleRivals() {
    // Level 4 with a LevelPack() of 1, for example, seeds with 4 * 33 + 1 * 100 = 232.
    SeedRand(setup_.level * 33 + gPlayerProfile.LevelPack() * 100);
    std::vector<int> left(rivalOrder_.size());
    std::iota(left.begin(), left.end(), 0);
    for (int& rival : rivalOrder_) rival = TakeRandom(left);
}

// `step` must be from 1 to kPlaces and is not checked here; step 1 reads slot 0.
const char* DialogBoard::GetFakeName(int step) const { return kRivals[rivalOrder_[step - 1]].name; }

int DialogBoard::GetFakeScore(int step) const {
    const LevelInfo* info = gPlayerProfile.GetLevelInfo(setup_.level - 1);
    // A level without info gives every rival 0 points.
    return info ? info->rivalLadder[step - 1] : 0;
}

void DialogBoard::SetScoreInfo(Scores scores) {
    // The player goes in ahead of the rivals, and the stable sort below relies on that order when
    // scores are equal.
    scores.push_back(
        {gPlayerProfile.LevelScore(setup_.level - 1), TournamentManager::GetTheDamnedNameToUse(), playerPortrait_});
    for (int step = 1; step <= ScoreStrip::kPlaces; ++step) {
        scores.push_back({GetFakeScore(step), GetFakeName(step), *kRivals[rivalOrder_[step - 1]].portrait});
    }
    // Stable, which keeps the player ahead of a rival with the same score.
    std::ranges::stable_sort(scores, MapBoard::SortScores);
    // The player and ten rivals make at least 11 entries, so this cuts and never pads: 3 scores
    // passed in give 3 + 1 + 10 = 14, of which 10 stay. The player can be among those cut.
    scores.resize(ScoreStrip::kPlaces);
    ranking_ = std::move(scores);

    strip_.rows.clear();
    for (auto& [score, name, portrait] : ranking_) {
        // `name` refers into ranking_, so the game board gets the shortened name from OnPlay too.
        name = name.substr(0, kLongestName);
        // The player's row is told by its portrait pointer and not by name, so playerPortrait_ has
        // to be the one that went into the ranking.
        const ScoreStrip::Row& row = strip_.AddRow(score, name, portrait, portrait == playerPortrait_);
        if (row.isPlayer) strip_.ShowRow(row.place);
    }
}

void DialogBoard::PrepareGift() {
    if (!gPlayerProfile.PowerupStoreIsOpen()) return;
    // The first power-up in shop order that is on sale and not yet marked as given, so one dialog
    // hands out one gift at most.
    const auto* due = std::ranges::find_if(kShopOrder, [](PowerUp powerUp) {
        return PowerUpShop::Sells(powerUp) && !gPlayerProfile.TutorialCompleted(kGifts[IndexOf(powerUp)].flag);
    });
    if (due == std::end(kShopOrder)) return;
    gift_ = Gift{*due};
    // Nothing can be tapped until AnnounceGift has put up the notice.
    buttons_.SetDisabled(true);
    // The steel ball opens the whole store, so it counts only once it has been taken.
    if (*due == PowerUp::SteelBall) {
        gPlayerProfile.ResetLastRewardedAdDate();
    } else {
        // Set before the gift is taken, so these gifts are prepared once, whether or not the
        // player takes them.
        gPlayerProfile.CompleteTutorial(kGifts[IndexOf(*due)].flag);
    }
}

void DialogBoard::ShowPendingOffer() {
    // Update asks on each tick while the dialog is in and on top; `announced` keeps the notice
    // from being pushed again once it has closed.
    if (gift_ && !gift_->announced) return AnnounceGift();
    LevelStartDialog::ShowPendingOffer();
}

void DialogBoard::AnnounceGift() {
    constexpr int kPhoneTop = 128;
    constexpr int kTabletHotSpot = 40;
    gift_->announced = true;
    buttons_.SetDisabled(false);

    const auto& gift = kGifts[IndexOf(gift_->powerUp)];
    const AlphaButton& button = shop_.ButtonOf(gift_->powerUp);
    auto& notice = Push<IntroDialog>(IntroDialog::Type::PassThrough, this, IntroDialog::Panel::Tutorial);
    notice.SetHeadline(gift.headline);
    notice.SetText(gift.text);
    notice.SetTextAddY(-5);
    notice.SetSilentPop(true);
    // At scale 1 the panel's coordinates serve as they are and the button itself can be the hot
    // spot. At other scales the height and the button's centre go through ToScreen first.
    if (ContentScale() == 1) {
        notice.SetTopY(panel_.y + kPhoneTop);
        notice.SetHotSpot(&button);
        return;
    }
    const Point center = ToScreen(button.touchRect().Center());
    notice.SetTopY(static_cast<int>(ToScreen({0, static_cast<float>(panel_.y + gift.tabletTop)}).y));
    notice.SetHotSpot(static_cast<int>(center.x), static_cast<int>(center.y), kTabletHotSpot);
}

void DialogBoard::OnPowerUp(PowerUp powerUp) {
    // The gift's own button gives instead of selling for as long as gift_ is set.
    if (gift_ && gift_->powerUp == powerUp) return GiveGift();
    LevelStartDialog::OnPowerUp(powerUp);
}

void DialogBoard::GiveGift() {
    const PowerUp powerUp = gift_->powerUp;
    GrantPowerUp(powerUp, 1);
    // For the steel ball this is the first time the flag is set; for the others PrepareGift has
    // done it. Saving after both the grant and the flag stores the two together.
    gPlayerProfile.CompleteTutorial(kGifts[IndexOf(powerUp)].flag);
    gPlayerProfile.Save();
    shop_.SendOrb(powerUp);
    // A word of advice follows the steel ball, once its orb has landed.
    if (powerUp == PowerUp::SteelBall) {
        // gift_ stays set, as OrbLanded looks for it, and the locked buttons keep a second tap
        // from granting another ball.
        buttons_.SetDisabled(true);
    } else {
        gift_.reset();
    }
}

void DialogBoard::OrbLanded(PowerUp powerUp) {
    // Orbs of other purchases may land here too; only the steel ball that is still a gift brings
    // the advice.
    if (powerUp != PowerUp::SteelBall || !gift_ || gift_->powerUp != powerUp) return;
    gift_.reset();
    buttons_.SetDisabled(false);
    IntroDialog& advice =
        PushMessage(IntroDialog::Type::Ok, IntroDialog::Panel::Tutorial, "Steel Ball",
                    "Great! I recommend using the power-ups to get through obstacles and defeat bosses.");
    advice.SetOKMessage(MSG_CLOSED);
    advice.SetSilentPop(true);
}

void DialogBoard::Update(float ticks) {
    strip_.Update(ticks);
    LevelStartDialog::Update(ticks);
}

void DialogBoard::DrawExtras(Graphics* g) {
    if (ticketLevel_) {
        // Width and height change by opposite amounts: 1.00 by 0.90 at one end of the swing, 0.90
        // by 1.00 at the other.
        const float squash = 0.05f * std::sin(pulse_);
        g->DrawImageScaled(atlas_.Piece("level_selection_gold_ticket"), mWidth / 2 + 135, panel_.y + 367,
                           0.95f + squash, 0.95f - squash);
    }
    g->DrawImage(ThemedPiece("level_selection_top_10_marking"), panel_.x + 72, panel_.y + 617);
    strip_.Draw(g, OnScreen(strip_.Window()));
}

// The arrows click only when they move the strip.
void DialogBoard::OnPress(IntPoint at, IntCode button) {
    // Button codes start at 1, so 0 is a press beside the buttons, which may begin a drag of the
    // strip.
    if (button == 0) return strip_.Press(at);
    if (button != Button::NextScores && button != Button::PreviousScores) PlayClickSound();
}

void DialogBoard::OnMove(IntPoint at, IntCode) { strip_.Move(at); }

void DialogBoard::OnRelease(IntPoint at, IntCode) { strip_.Release(at); }

void DialogBoard::OnButton(IntCode button) {
    switch (button.as<Button>()) {
        case Button::ContestMap: Close(MSG_TO_CONTEST_MAP); break;
        case Button::NextScores:
            if (strip_.ShowNext()) PlayClickSound();
            break;
        case Button::PreviousScores:
            if (strip_.ShowPrevious()) PlayClickSound();
            break;
        default: LevelStartDialog::OnButton(button);
    }
}

void DialogBoard::OnPlay() {
    Close(setup_.level);
    GameBoard::ClearTopScores();
    // The old list is cleared first, then the board gets the ranking from the last place up to the
    // first.
    for (auto row = ranking_.rbegin(); row != ranking_.rend(); ++row) {
        GameBoard::AddTopScore(row->score, row->name, row->portrait);
    }
}

void DialogBoard::OnBack() {
    // Back does nothing from the moment a gift is prepared until it is taken or, for the steel
    // ball, until its orb has landed.
    if (!gift_) LevelStartDialog::OnBack();
}

void DialogBoard::OnClosed(IntCode message) {
    if (message != MSG_TO_CONTEST_MAP) return LevelStartDialog::OnClosed(message);
    GetTransition()->FadeOut(this, message);
    // The dialog has already gone out; the long delay keeps it hidden until the fade ends and the
    // boards are replaced.
    Freeze(kUntilReplaced);
}

void DialogBoard::FadeOutCompleted(IntCode message) {
    if (message != MSG_TO_CONTEST_MAP) return;
    // The map has to be found before PopAllBoards takes the boards down.
    if (auto* map = dynamic_cast<MapBoard*>(GetBoard(kMapBoardId))) map->DeleteResources();
    PopAllBoards();
    SetBoard<MapBoard>(MapBoard::kBonusMap, /*centreOnNextLevel=*/false);
}
