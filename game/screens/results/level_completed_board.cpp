/*
 * Presents a won level: the score counts up, the stars land one by one, and the score may climb a
 * ladder of best scores. Most of the bookkeeping is done in the constructor, while the star
 * missions wait for the last star or for the player to leave. Update drives the sequence and calls
 * OnStarLanded, which can unlock the buttons. Leaving fades out with the pressed button as the
 * message, and FadeOutCompleted turns that into the destination. The ladder is optional, so its
 * uses are guarded.
 */
#include "game/screens/results/level_completed_board.h"

#include <algorithm>
#include <utility>

#include "framework/bridges/rate_manager.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/particles/fading_particles.h"
#include "framework/widgets/wobble_button.h"
#include "game/online/contest_status.h"
#include "game/online/tournament_manager.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"
#include "game/screens/options/rate_dialog.h"

namespace {

constexpr const char* kTicket = "level_completed_bonus_gold_ticket";
constexpr const char* kTopBanner = "level_completed_top_banner";

// The parts of the screen read their places as they are made, so the layout has to be settled before the first.
const ScreenLayout& Lowered(ScreenLayout& layout) {
    layout.Translate(0, 14);
    return layout;
}

// Whether the way on leads to a level that the player has yet to win.
bool OffersNextLevel(bool contest) {
    const int world = gPlayerProfile.LevelPack();
    const int level = gPlayerProfile.Level();
    // No level is offered in the achievement world; elsewhere a next level that already has a star
    // is not offered.
    if (!contest) return world != kAchievementWorld && gPlayerProfile.Stars(level + 1) < 1;
    const int next = TournamentManager::ContestLevelIndex(world, level) + 1;
    // Indices run from 0, so a next index equal to the count means this was the last contest
    // level.
    return next != TournamentManager::kContestLevels && TournamentManager::GetStars(next) < 1;
}

// This just asks; the achievements are reported in OnStarLanded.
bool GoldStarAchievementIsDue() {
    return std::ranges::any_of(kGoldStarAchievements,
                               [](AchievementId id) { return gPlayerProfile.AchievementReachedPeek(id, 0); });
}

bool IsMissionOfThisWorld(MissionId id) {
    return gPlayerProfile.DailyMissionGetExtraValue(id) == gPlayerProfile.LevelPack();
}

void AskForRating() {
    if (RateManager::CustomDialogAllowed()) {
        Board::Push<RateDialog>(RateManager::ShouldHaveNoButton());
        return;
    }
    // No answer is read from the native dialog, so the question is recorded as put off before it
    // is shown.
    RateManager::RateLater();
    RateManager::ShowNativeDialog();
}

}  // namespace

// Lowered shifts the layout while mascot_ is being made. Members are made in the order the class
// declares them, not as listed here, so mascot_ has to be declared after layout_ and before the
// other parts that read it. Just the improvement is credited: 3 stars after 1 give 2, and 2 after
// 3 give 0.
LevelCompletedBoard::LevelCompletedBoard(int level, int stars, int score, int previousBest, bool worldCompleted,
                                         int previousStars, bool contest)
    : ResultScreen("graphics/level_completed_menu_layout.bin", "music/win1.mp4",
                   contest ? level : NumberInWorld(level)),
      stars_(stars),
      starsToCredit_(std::max(stars - previousStars, 0)),
      worldCompleted_(worldCompleted),
      mascot_(Lowered(layout_), "level_completed_mascot_eyelids"),
      reveal_(layout_, stars, sparkles_),
      bonus_(stars, previousStars),
      tally_(layout_, score, previousBest, sparkles_) {
    gPlayerProfile.SetExtraData(ExtraSlot::LevelsFailedSinceWin, 0);
    if (!contest) OfferTicket();
    // Comes before AddButtons, which places the replay button according to whether there is a
    // ladder.
    HighscoreSetup(score, previousBest);
    AddButtons(contest);
    // The achievement's banner comes with the last star, and the player should be here to see it.
    buttons_.SetDisabled(GoldStarAchievementIsDue());
    RateManager::IncPlayCount();
    CountMissions(score, contest);
}

void LevelCompletedBoard::OfferTicket() {
    const int world = gPlayerProfile.LevelPack();
    // LevelShown counts from 1 and the ticket levels from 0.
    ticketShown_ = ContestRunning() && TournamentManager::TicketLevel(world, LevelShown() - 1);
    // Claimed at once, so a player who leaves before the stars have landed still has the ticket;
    // the burst later is for show.
    if (ticketShown_ && stars_ == kMaxStars) TournamentManager::ClaimTicket(world, LevelShown() - 1);
}

void LevelCompletedBoard::HighscoreSetup(int score, int previousBest) {
    // Without any top scores there is no ladder, and DrawContent shows the high score as a figure
    // instead.
    if (GameBoard::GetTopScoreCount() == 0) return;
    ladder_.emplace(layout_, score, previousBest, sparkles_);
    ladder_->Strip().AddArrowButtons(buttons_, Button::PreviousScores, Button::NextScores);
    if (ladder_->EntersTopThree() && IsMissionOfThisWorld(MissionId::TopScorer)) CountMission(MissionId::TopScorer);
}

void LevelCompletedBoard::AddButtons(bool contest) {
    const LayoutElement& onward = layout_.Element("level_completed_continue_btn");
    const bool offersNext = OffersNextLevel(contest);
    if (offersNext) buttons_.add<WobbleButton>(Button::Continue, onward);
    auto& levels = buttons_.add<WobbleButton>(Button::Levels, layout_.Element("level_completed_levels_btn"));
    auto& replay = buttons_.add<WobbleButton>(Button::Replay, layout_.Element("level_completed_replay_btn"));
    // With no way on, the levels button takes over that place and the replay button shifts to suit
    // it.
    if (!offersNext) {
        levels.setPosition(onward.x - 16, onward.y);
        replay.move(24, 16);
    } else if (ladder_ && !contest) {
        replay.move(0, 16);
    }
}

// World traveller and three stars count just for ordinary levels, outside contests and the
// achievement world. The super scorer counts the score everywhere.
void LevelCompletedBoard::CountMissions(int score, bool contest) const {
    if (!contest && gPlayerProfile.LevelPack() != kAchievementWorld) {
        if (IsMissionOfThisWorld(MissionId::WorldTraveller)) CountMission(MissionId::WorldTraveller);
        if (stars_ == kMaxStars && IsMissionOfThisWorld(MissionId::ThreeStars)) {
            CountMissionOnce(MissionId::ThreeStars, LevelShown());
        }
    }
    CountMission(MissionId::SuperScorer, score);
}

void LevelCompletedBoard::Update(float ticks) {
    ResultScreen::Update(ticks);
    mascot_.Update(ticks);
    // The ladder follows the score as shown so far, not the final one.
    if (ladder_) ladder_->Update(ticks, tally_.Shown());
    if (tally_.Count(ticks) && ladder_) ladder_->StartRise();
    // The record stamp waits for the last star and, if there is a ladder, for its rise. This is
    // tested before the stars move on, so the stamp starts no earlier than the update after the
    // last landing.
    if (reveal_.AllLanded() && !(ladder_ && ladder_->RisePending())) tally_.StampRecord(ticks);
    reveal_.Update(ticks, [this](int star) { OnStarLanded(star); });
    sparkles_.update(ticks);
    bonus_.Update(ticks);
    ticketBurst_.update(ticks);
}

void LevelCompletedBoard::OnStarLanded(int star) {
    bonus_.SendCoins(star, ToScreen(reveal_.Place(star)));
    // Stars count from 0, so this is the last one that can be won: the ticket bursts on a full
    // result alone.
    if (star == kMaxStars - 1 && ticketShown_) BurstTicket();
    if (!reveal_.AllLanded()) return;
    // If the player is already leaving, the buttons must stay as they are, or a second press could
    // start another exit.
    if (!IsClosing()) buttons_.SetDisabled(false);
    for (const AchievementId id : kGoldStarAchievements) ReportAchievement(id);
    CreditStars();
}

void LevelCompletedBoard::BurstTicket() {
    // Hides the still picture, since the particles take over from the same place.
    ticketShown_ = false;
    const Point at = TicketPosition();
    // Two copies fly up together, a plain one and a larger one added to the light behind it.
    for (const bool glowing : {false, true}) {
        auto& ticket = ticketBurst_.add<RMFParticle>(at.x, at.y, layout_.Handle(kTicket), /*angle=*/0, /*spin=*/2);
        ticket.setScale(1, glowing ? 5 : 4);
        ticket.setAdditive(glowing);
        ticket.setCombinedSpeed(0.01f);
    }
}

// When the last star lands or the player leaves, whichever is first.
void LevelCompletedBoard::CreditStars() {
    // Emptying the count lets both the last star and Leave call this: the second call credits 0.
    const int stars = std::exchange(starsToCredit_, 0);
    for (const MissionId id : kGoldDiggerMissions) CountMission(id, stars);
}

// Null without a ladder or while its rise is pending, so fingers and arrows cannot shift the
// scores before the climb is done.
ScoreStrip* LevelCompletedBoard::MovableStrip() {
    return ladder_ && !ladder_->RisePending() ? &ladder_->Strip() : nullptr;
}

void LevelCompletedBoard::OnPress(IntPoint at, IntCode button) {
    ResultScreen::OnPress(at, button);
    if (ScoreStrip* strip = MovableStrip(); strip && button == 0) strip->Press(at);
}

void LevelCompletedBoard::OnMove(IntPoint at, IntCode) {
    if (ScoreStrip* strip = MovableStrip()) strip->Move(at);
}

void LevelCompletedBoard::OnRelease(IntPoint at, IntCode) {
    if (ScoreStrip* strip = MovableStrip()) strip->Release(at);
}

void LevelCompletedBoard::OnButton(IntCode button) {
    ScoreStrip* strip = MovableStrip();
    // The arrows are handled first, so that looking through the scores neither leaves the screen
    // nor brings up the rating question.
    if (button == Button::NextScores) {
        if (strip) strip->ShowNext();
    } else if (button == Button::PreviousScores) {
        // This press is spent on the question; the board stays and waits for another.
        if (strip) strip->ShowPrevious();
    } else if (RateManager::TimeForDialog(false)) {
        AskForRating();
    } else {
        Leave(button);
    }
}

void LevelCompletedBoard::Leave(IntCode button) {
    // The player may leave before the last star lands, and the stars would otherwise go
    // uncredited.
    CreditStars();
    Close();
    FadeOutFor(button);
}

// Replay is tested first, so it works in the achievement world too, where any other button leads
// to the map. Going on from a completed world leads to the world selection, except from
// kDeepBlueReef, which goes straight to the next level.
void LevelCompletedBoard::FadeOutCompleted(IntCode button) {
    const int world = gPlayerProfile.LevelPack();
    if (button == Button::Replay) return PopBoard(MSG_REPLAY_AFTER_WIN);
    if (button == Button::Levels || world == kAchievementWorld) return PopBoard(MSG_TO_MAP);
    PopBoard(worldCompleted_ && world != kDeepBlueReef ? MSG_TO_WORLD_SELECTION : MSG_NEXT_LEVEL);
}

// Tied to the last star's place and used for both the picture and the burst, so the one starts
// where the other stood.
Point LevelCompletedBoard::TicketPosition() const { return reveal_.Place(kMaxStars - 1) + Point{6, 79}; }

void LevelCompletedBoard::DrawContent(Graphics* g) {
    DrawPanel(g);
    if (ladder_) ladder_->Draw(g, OnScreen(ladder_->Strip().Window()));
    tally_.DrawFigures(g, /*withHighScore=*/!ladder_);
    {
        const ScopedState keepsFade(g);
        sparkles_.draw(g);
    }
    bonus_.DrawLabels(g, layout_, reveal_);
    reveal_.DrawStars(g);
    tally_.DrawRecordStamp(g);
    buttons_.Draw(g);
    // Drawn last, so that the growing ticket passes over the buttons.
    ticketBurst_.draw(g);
}

// Paints from back to front: the panel and the ladder's backing, then the mascot, the banner, the
// stars' bed and the ticket, with the writing on top.
void LevelCompletedBoard::DrawPanel(Graphics* g) const {
    layout_.DrawElement(g, "level_completed_background");
    if (ladder_) {
        const IntPoint corner = layout_.Position("level_completed_background");
        g->DrawImage(layout_.Piece("level_completed_top_10_background"), corner.x + 54, corner.y + 529);
    }
    mascot_.Draw(g);
    DrawTopBanner(g, kTopBanner);
    layout_.DrawElement(g, "level_completed_stars_background");
    reveal_.DrawUnderlays(g);
    if (ticketShown_) {
        const ScopedTint solid(g, kWhite);  // The ticket is there at once, before the panel has faded in.
        g->DrawImageCenteredF(layout_.Piece(kTicket), TicketPosition().x, TicketPosition().y);
    }
    reveal_.DrawShine(g);
    // Only the panel fades in; what is written on it, the stars and the buttons are solid from the start.
    g->SetColor(kWhite);
    DrawLevelNumber(g, layout_.Position(kTopBanner).y + 50);
    DrawHeadline(g, "level_completed_headline");
    tally_.DrawBanner(g);
}
