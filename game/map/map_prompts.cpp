/*
 * Runs the first-level guide and the single notice that a map may show unasked. The guide goes
 * from waiting through its dialog to pointing at the level, and ends once that level has been
 * started. A notice is chosen when it is scheduled, counts down once the map is in, and is cleared
 * as it opens. Both use the same delay, so a visit should start one or the other, and tutorial
 * flags in the profile keep several of the notices from coming back.
 */
#include "game/map/map_prompts.h"

#include "engine/log.h"
#include "game/map/map_buttons.h"
#include "game/online/contest_status.h"
#include "game/online/tournament_manager.h"
#include "game/online/tournament_screens/tournament_notices.h"
#include "game/profile/player_profile.h"
#include "game/screens/daily/daily_mission_dialog.h"
#include "game/screens/intro_dialog.h"

namespace {

constexpr float kGuideDelay = 50;

bool Unseen(TutorialFlag flag) { return !gPlayerProfile.TutorialCompleted(flag); }

}  // namespace

void AnnounceContest() {
    if (Unseen(TUT_TOURNAMENT_OPEN)) {
        // The flag is set before the dialog opens, so the explanation comes once and later
        // contests get the shorter notice.
        gPlayerProfile.CompleteTutorial(TUT_TOURNAMENT_OPEN);
        Board::Push<TMOpenDialog>().SetPause(TMOpenDialog::kUnaskedPause);
        return;
    }
    Board::Push<TMNewTournamentDialog>().SetPause(TMNewTournamentDialog::kUnaskedPause);
}

void MapPrompts::StartGuide() {
    buttons_.DisableAll();
    guide_ = Guide::Waiting;
    delay_ = kGuideDelay;
}

bool MapPrompts::GuideDialogClosed() {
    // Other dialogs can close on the map too. Only a close during the waiting stage belongs to the
    // guide and moves it on.
    if (guide_ != Guide::Waiting) return false;
    guide_ = Guide::Pointing;
    return true;
}

void MapPrompts::EndGuideOnceFollowed() {
    // Without the Guiding test, each call after the first level has been started would enable all
    // buttons, even those disabled for other reasons.
    if (!Guiding() || Unseen(TUT_FIRST_LEVEL_STARTED)) return;
    guide_ = Guide::Off;
    buttons_.EnableAll();
}

bool MapPrompts::ScheduleNotice(bool bonusMap, const MapButtons& mapButtons, float delay) {
    notice_ = ChooseNotice(bonusMap, mapButtons);
    delay_ = delay;
    return notice_ != Notice::None;
}

// Asking about a new contest or new missions uses the news up, so each is asked only when it would be shown.
MapPrompts::Notice MapPrompts::ChooseNotice(bool bonusMap, const MapButtons& mapButtons) {
    // The order of the tests is the priority, and the first match wins. Contest replay belongs to
    // the bonus map, while new contests and full tickets are announced on world maps; missions can
    // come up on either.
    if (bonusMap) {
        if (Unseen(TUT_TOURNAMENT_REPLAY) && TournamentManager::AllContestLevelsCompleted())
            return Notice::ContestReplay;
    } else {
        if (TournamentManager::ShouldPromoteNewContest()) return Notice::NewContest;
        const bool canJoin = ContestRunning() && TournamentManager::GetTickets() >= TournamentManager::kTicketsToJoin;
        if (canJoin && Unseen(TUT_TOURNAMENT_ALL_TICKETS)) return Notice::AllTickets;
    }
    if (gPlayerProfile.CheckForNewDailyMission()) {
        engine::Trace("=== mShouldShowNewDailyMissionDialog");
        return Notice::NewMissions;
    }
    // HasMissionToClaim also requires the Missions button to exist, because this notice points at
    // it.
    if (mapButtons.HasMissionToClaim() && Unseen(TUT_DAILY_MISSION_CLAIM)) {
        engine::Trace("=== mShouldShowDailyMissionClaimTutorial");
        return Notice::ClaimMission;
    }
    if (!bonusMap && mapButtons.HasAchievementToClaim() && Unseen(TUT_ACHIEVEMENT_CLAIM)) {
        engine::Trace("=== TUT_ACHIEVEMENT_CLAIM");
        return Notice::ClaimAchievement;
    }
    return Notice::None;
}

// The contest notices leave the map usable while they wait. The mission and achievement ones hold
// the player back, so no other dialog can get in before them.
bool MapPrompts::BlocksInput() const {
    return guide_ == Guide::Waiting || notice_ == Notice::NewMissions || notice_ == Notice::ClaimMission ||
           notice_ == Notice::ClaimAchievement;
}

void MapPrompts::Update(float ticks, bool mapIsIn) {
    if (guide_ == Guide::Waiting) {
        // The guide does not wait for the map to be in. With a delay of 50 and one tick per call,
        // its dialog opens on the 51st call, as 0 is not yet below 0. The stage stays Waiting
        // until GuideDialogClosed, so this must not be called while the dialog is up, or another
        // would open.
        delay_ -= ticks;
        if (delay_ < 0) ShowGuideDialog();
    } else if (notice_ != Notice::None && mapIsIn) {
        delay_ -= ticks;
        // The notice is cleared before it is shown, so it opens once and BlocksInput lets go of
        // the map.
        if (delay_ <= 0) Show(std::exchange(notice_, Notice::None));
    }
}

void MapPrompts::ShowGuideDialog() {
    PushMessage(IntroDialog::Type::Ok, IntroDialog::Panel::Tutorial, "First Level",
                "Click on the first level and get ready for some serious bubble popping fun!")
        .SetTopY(0);
}

void MapPrompts::Show(Notice notice) {
    buttons_.SetDisabled(false);
    switch (notice) {
        case Notice::NewContest: AnnounceContest(); break;
        case Notice::AllTickets:
            // The flag is set on showing, not on choosing, so a player who leaves during the delay
            // can still get the notice on another visit.
            gPlayerProfile.CompleteTutorial(TUT_TOURNAMENT_ALL_TICKETS);
            Board::Push<TMAllTicketsDialog>().SetPause(TMAllTicketsDialog::kUnaskedPause);
            break;
        case Notice::ContestReplay:
            gPlayerProfile.CompleteTutorial(TUT_TOURNAMENT_REPLAY);
            Board::Push<TMReplayDialog>();
            break;
        case Notice::NewMissions: Board::Push<DailyMissionDialog>(/*openedByPlayer=*/0); break;
        // No flag is completed in the two claim cases, so opening the dialog does not by itself
        // stop the notice from being chosen again.
        case Notice::ClaimMission:
            LeadToButton(CornerButton::Missions, "Daily Mission",
                         "Splendid, you have completed a Daily Mission! Now let's collect your reward.");
            break;
        case Notice::ClaimAchievement:
            LeadToButton(CornerButton::Achievements, "Achievement",
                         "Well done, you have completed an Achievement! Now let's collect your reward.")
                .SetHandAngle(-30);
            break;
        case Notice::None: break;
    }
}

// Gives back the dialog so that the caller can still adjust it, as the achievement notice does
// with the angle of the hand.
IntroDialog& MapPrompts::LeadToButton(IntCode button, std::string_view headline, std::string_view text) {
    auto& dialog = Board::Push<IntroDialog>(IntroDialog::Type::PassThrough, &map_, IntroDialog::Panel::Tutorial);
    dialog.SetHeadline(headline);
    dialog.SetText(text);
    dialog.SetTextAddY(-5);
    dialog.SetHotSpot(buttons_.GetButton(button));
    dialog.SetSilentPop(true);
    return dialog;
}
