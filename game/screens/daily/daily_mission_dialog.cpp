/*
 * Shows the day's missions, pays out finished ones and guides a new player through the first visit
 * and the first claim. The profile holds the missions and rewards, and the drawing reads them
 * afresh each frame, so a claim shows without any copy to refresh. The constructor plans an intro,
 * Update shows it once the dialog is fully in, and a set handSlot_ then limits input to one row. A
 * claim sends coins flying and holds back the counter until they are on their way.
 */
#include "game/screens/daily/daily_mission_dialog.h"

#include <algorithm>

#include "framework/bridges/net/addresses.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/util/geometry_ops.h"
#include "framework/util/random.h"
#include "game/assets/menu_assets.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/coins/coin_flight.h"
#include "game/screens/common/countdown.h"
#include "game/screens/common/messages.h"
#include "game/screens/common/screen_layout.h"
#include "game/screens/intro_dialog.h"

namespace {

using Button = DailyMissionDialog::Button;

// The heights in the dialog that differ by row.
struct Row {
    // OnButton and Popped go through this field to match a button with its slot.
    Button button;
    int touchY;
    float medalY;
    float textY;
    // Height of the point that the coins from this row swerve by on their way to the total.
    float coinSwerveY;
};

// The index is the mission's slot in the profile, so the order must not change.
constexpr Row kRows[kDailyMissionCount] = {
    {Button::Row1, 130, 156, 155, 245},
    {Button::Row2, 296, 322, 321, 408},
    {Button::Row3, 462, 485, 484, 511},
};

constexpr int kIntroRead = 70;
// No screen closes with this one: ShowIntro hands it straight to Popped.
constexpr int kShowClaimHint = 71;

bool HoldsReward(int slot) {
    // A finished mission with a reward of 0 has nothing to claim, so it gets no glow and a tap on
    // it does nothing.
    return gPlayerProfile.DailyMissionCompletedByIndex(slot) && gPlayerProfile.DailyMissionGetRewardByIndex(slot) > 0;
}

std::optional<int> FirstClaimableSlot() {
    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        if (HoldsReward(slot)) return slot;
    }
    return std::nullopt;
}

// The total is right-aligned, and its coin keeps to the left of it.
float CoinTextWidth() { return FONT__OINGO_24->StringWidth(gPlayerProfile.FormatNumber(gPlayerProfile.TokenCount())); }

}  // namespace

// The lambda runs while medal_ is being built and reaches atlas_ through Handle, so atlas_ must be
// declared before medal_.
DailyMissionDialog::DailyMissionDialog(int)
    : Dialog({.seconds = 0.6f}),
      medal_([this](std::string_view name) { return Handle(name); }, /*barOffset=*/{18, 28}, /*glowOffset=*/{55, 55}) {
    const PCImage* panel = *Handle("background");
    // Has to be set before AddButtons, which places the buttons from it.
    origin_ = ToPoint({(mWidth - panel->GetWidth()) / 2 + 3, (mHeight - panel->GetHeight()) / 2});
    AddButtons();
    PlanIntro();
}

bool DailyMissionDialog::Claimable() { return FirstClaimableSlot().has_value(); }

PCImage** DailyMissionDialog::Handle(std::string_view name) {
    return atlas_.Handle(std::string("daily_missions_").append(name));
}

Point DailyMissionDialog::MedalCorner(int slot) const { return origin_ + Point{440, kRows[slot].medalY}; }

void DailyMissionDialog::AddButtons() {
    const auto [x, y] = ToIntPoint(origin_);
    for (const Row& row : kRows) buttons_.add<InvisibleButton>(row.button, x + 99, y + row.touchY, 466, 148);
    AddButton(buttons_, Button::Help, Handle("button_help"), x + 122, y + 665);
    AddButton(buttons_, Button::Ok, Handle("button_ok"), x + 351, y + 668);
    // They stay off until Update finds the dialog fully in.
    buttons_.SetDisabled(true);
}

// Plans at most one intro for each opening and marks it as done at once. A first visit gets the
// explanation even if a reward is waiting, and the claim hint is left for a later opening.
void DailyMissionDialog::PlanIntro() {
    if (!gPlayerProfile.TutorialCompleted(TUT_DAILY_MISSIONS)) {
        gPlayerProfile.CompleteTutorial(TUT_DAILY_MISSIONS);
        intro_ = Intro::Missions;
    } else if (Claimable() && !gPlayerProfile.TutorialCompleted(TUT_DAILY_MISSION_CLAIM)) {
        gPlayerProfile.CompleteTutorial(TUT_DAILY_MISSION_CLAIM);
        intro_ = Intro::ClaimHint;
    }
}

void DailyMissionDialog::ShowIntro() {
    // Update calls this in every frame once the dialog is in, so the plan is cleared as it is read
    // and shown only once.
    switch (std::exchange(intro_, Intro::None)) {
        case Intro::None: return;
        case Intro::ClaimHint: return Popped(kShowClaimHint);
        case Intro::Missions:
            return PushMessage(IntroDialog::Type::Ok, IntroDialog::Panel::Tutorial, "Your Daily Missions",
                               "Every day you will be given three new missions. Finish them before the day ends to "
                               "claim your rewards!")
                .SetOKMessage(kIntroRead);
    }
}

void DailyMissionDialog::Popped(IntCode message) {
    if (message != kShowClaimHint) return;
    // Falls back to the last row if no reward can be claimed any more, so that the slot is valid
    // for kRows.
    handSlot_ = FirstClaimableSlot().value_or(kDailyMissionCount - 1);
    // With the other buttons off and OnBack refusing while the hand is shown, tapping this row is
    // the only way on.
    buttons_.DisableAll();
    buttons_.GetButton(kRows[*handSlot_].button)->setDisabled(false);
}

void DailyMissionDialog::OnButton(IntCode button) {
    // The first press ends the hint. This comes before the rest because OnBack does nothing while
    // handSlot_ is set.
    if (std::exchange(handSlot_, std::nullopt)) buttons_.EnableAll();
    if (button == Button::Help) OpenURL(WebSiteURL(kHelpPage));
    if (button == Button::Ok) OnBack();
    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        if (button == kRows[slot].button && HoldsReward(slot)) Claim(slot);
    }
}

void DailyMissionDialog::OnBack() {
    if (!handSlot_) Close(MSG_DAILY_MISSIONS_CLOSED);
}

void DailyMissionDialog::Claim(int slot) {
    gPlayerProfile.DailyMissionClaimRewardByIndex(slot);
    // Saved before the animation starts, so leaving during the coins' flight does not lose the
    // claim.
    gPlayerProfile.Save();
    medal_.AddBurst(particles_, MedalCorner(slot));
    const Point from = MedalCorner(slot) + Point{51, 55};
    // Measured after the claim, from the profile's current total. The point lies 59 right of and
    // 31 below the corner at which DrawCounters puts the coin.
    const Point to = origin_ + Point{283 - CoinTextWidth(), 649};
    for (int i = 0; i < kCoinsPerFlight; ++i) {
        const Point swerve = ToPoint({Rand(64), Rand(64)});
        AddFlyingCoin(particles_, i, from, to, origin_ + Point{213, kRows[slot].coinSwerveY} + swerve);
    }
    // The counter waits 50 ticks for the coins. A second claim within that time does not restart
    // the wait.
    if (countDelay_ < 0) countDelay_ = 50;
}

void DailyMissionDialog::Update(float ticks) {
    particles_.update(ticks);
    medal_.Update(ticks);
    headlineAngle_ = AdvancePhase(headlineAngle_, 0.02f * ticks);
    handAngle_ = AdvancePhase(handAngle_, 0.05f * ticks);
    // The floor of -1 is below zero, which lets the next claim set a new wait. At 0 or less the
    // counter runs.
    countDelay_ = std::max(countDelay_ - ticks, -1.0f);
    if (countDelay_ <= 0) coins_.Update(ticks);
    // The clocks above run while the dialog pops in, but the buttons and the intro wait. ShowIntro
    // comes last as it may push another screen.
    if (!effect_.IsIn()) return;
    buttons_.SetDisabled(false);
    ShowIntro();
}

void DailyMissionDialog::DrawContent(Graphics* g) {
    DrawPiece(g, "background", origin_);
    DrawBreathing(g, *Handle("headline"), origin_ + Point{139, -34}, Breathing(headlineAngle_ + 3.3f));
    g->SetFont(FONT__OINGO_24);
    DrawCounters(g);
    for (int slot = 0; slot < kDailyMissionCount; ++slot) {
        DrawMedal(g, slot);
        DrawMission(g, slot);
    }
    // Buttons go over the missions and particles over both, so flying coins are never hidden by a
    // row.
    buttons_.Draw(g);
    particles_.draw(g);
    g->SetColor(kWhite.WithAlpha(Alpha()));
    if (handSlot_) DrawPointingHand(g, MedalCorner(*handSlot_) + Point{58, 96}, handAngle_);
}

void DailyMissionDialog::DrawPiece(Graphics* g, std::string_view name, Point corner) {
    g->DrawImageF(*Handle(name), corner.x, corner.y);
}

void DailyMissionDialog::DrawCounters(Graphics* g) {
    const float textY = origin_.y + 642;
    g->WriteStringF(coins_.Text(), origin_.x + 314, textY, Align::Right);
    // Placed by the width of the profile's total, not of the text being counted, so the coin does
    // not shift as the number changes. A total 80 wide puts it at 144.
    DrawPiece(g, "current_coins", origin_ + Point{224 - CoinTextWidth(), 618});
    DrawPiece(g, "time_left", origin_ + Point{314, 620});
    g->WriteStringF(Countdown::UntilTomorrow().ClockText(), origin_.x + 390, textY);
}

void DailyMissionDialog::DrawMedal(Graphics* g, int slot) {
    const Point corner = MedalCorner(slot);
    const std::string reward = std::to_string(gPlayerProfile.DailyMissionGetRewardByIndex(slot));
    // An unfinished mission shows its progress and reward, a finished one the full medal, with
    // glow and reward only until it is claimed.
    if (!gPlayerProfile.DailyMissionCompletedByIndex(slot)) {
        medal_.DrawProgress(g, corner, gPlayerProfile.DailyMissionPercentCompletedByIndex(slot));
        DrawPiece(g, "medal_reward_coins", corner + Point{23, 57});
        return g->WriteStringF(reward, corner.x + 68, corner.y + 90, Align::Center);
    }
    medal_.DrawComplete(g, corner);
    if (!HoldsReward(slot)) return;
    // DrawGlow sets its own alpha, so the dialog's fade has to be handed to it.
    medal_.DrawGlow(g, corner, slot, effect_.GetParam());
    DrawPiece(g, "medal_earned_reward_coins", corner);
    g->WriteStringF(reward, corner.x + 54, corner.y + 66, Align::Center);
}

void DailyMissionDialog::DrawMission(Graphics* g, int slot) {
    const Point row = origin_ + Point{0, kRows[slot].textY};
    g->DrawImageCelF(IMAGE__DAILY_MISSION_ICONS, row.x + 120, row.y + 14,
                     gPlayerProfile.DailyMissionGetImageCelByIndex(slot));
    DrawPiece(g, "medal_icon_frame", row + Point{107, 0});
    DrawTaskTitle(g, gPlayerProfile.DailyMissionNameByIndex(slot), {mWidth / 2.0f, row.y - 6});
    // Longer texts start higher, one line at 44 below the row and four at 24, which keeps the
    // block roughly level with the icon.
    DrawTaskDescription(g, gPlayerProfile.DailyMissionDscrByIndex(slot), row + Point{219, 0}, 218, {44, 40, 32, 24});
}
