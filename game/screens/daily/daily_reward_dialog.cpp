/*
 * Pays today's reward while the dialog is being built, then plays it out as a show. Update runs
 * the chest: its burst swaps the chest picture for the treasure, and its reveal sends coins and
 * orbs flying to the counters. GotOrb brings a counter up to date when its flight lands, so the
 * numbers lag behind the profile on purpose. Finalize closes the dialog and reports the reward,
 * whether or not the show has ended.
 */
#include "game/screens/daily/daily_reward_dialog.h"

#include "framework/bridges/analytics.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/util/geometry_ops.h"
#include "framework/util/strings.h"
#include "game/actors/particles/flights/token_particle.h"
#include "game/assets/menu_assets.h"
#include "game/assets/sounds.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/coins/coin_flight.h"
#include "game/screens/common/countdown.h"
#include "game/screens/common/messages.h"
#include "game/screens/common/screen_layout.h"

namespace {

constexpr int kLastDay = kRewardCycleDays - 1;
constexpr float kFlightSpeed = 0.01f;
constexpr Point kCoinCounter{442, 612};

// Where a day stands in the dialog, and its pictures.
struct DayLook {
    Point panel;
    const char* chest;
    const char* treasure;  // Of coins alone,
    Point offset;
    const char* mixedTreasure = nullptr;  // and of coins with power-ups.
    // The default serves the fourth to sixth days; the last day sets its own.
    Point mixedOffset{4, -6};
};

// Indexed by day from 0. The first three rows leave mixedTreasure null, which holds as long as the
// ladder gives power-ups from index 3 on, because DrawTreasure turns that pointer into a name
// without a check.
constexpr DayLook kDays[kRewardCycleDays] = {
    {{75, 141}, "chest_day1", "treasure_day1", {6, -4}},
    {{239, 141}, "chest_day2", "treasure_day2", {0, -4}},
    {{403, 141}, "chest_day3", "treasure_day3", {2, -8}},
    {{75, 284}, "chest_day4_power_up", "treasure_day4", {0, -8}, "treasure_day4_power_up"},
    {{239, 284}, "chest_day5_power_up", "treasure_day5", {0, -8}, "treasure_day5_power_up"},
    {{403, 284}, "chest_day6_power_up", "treasure_day6", {0, -8}, "treasure_day6_power_up"},
    {{158, 430}, "chest_day7_power_up", "treasure_day7", {0, -8}, "treasure_day7_coins", {6, -18}},
};

struct PowerUpLook {
    RewardType orb;
    Point counter;
    float countX;
    const char* lastDayPiece;
};

// In the order of PowerUp.
constexpr PowerUpLook kPowerUpLooks[kPowerUpCount] = {
    {RewardType::BumperOrb, {120, 612}, 161, "treasure_day7_power_up3"},
    {RewardType::GrenadeOrb, {224, 612}, 265, "treasure_day7_power_up2"},
    {RewardType::SteelOrb, {333, 612}, 375, "treasure_day7_power_up1"},
};

std::string PanelName(int day) { return day == kLastDay ? "panel_day7" : "panel_day1-6"; }

Point HalfSize(const PCImage* image) { return ToPoint({image->GetWidth() / 2, image->GetHeight() / 2}); }

void DrawCenteredAt(Graphics* g, const PCImage* image, Point center) {
    g->DrawImageCenteredF(image, center.x, center.y);
}

}  // namespace

DailyRewardDialog::DailyRewardDialog()
    : Dialog({.delay = 100, .easedFade = true, .appearSound = false, .waitsUntilIn = false}) {
    const PCImage* panel = Piece("dialog");
    const IntPoint corner{(mWidth - panel->GetWidth()) / 2, (mHeight - panel->GetHeight()) / 2};
    origin_ = ToPoint(corner);
    // The stock must be read before GrantToday raises it. A player with 2 bombs sees 2 until the
    // orb lands, and then 3.
    for (const PowerUp powerUp : kPowerUps) shownStock_[IndexOf(powerUp)] = PowerUpStock(powerUp);
    ladder_.GrantToday();
    AddButton(buttons_, Button::Ok, Handle("button_ok"), corner.x + 241, corner.y + 663);
    IwAnalytics::SendEvent(FormatString("dailyreward:day%d", ladder_.Today() + 1).c_str());
}

// Adds the prefix that the atlas names share: "dialog" becomes "daily_treasure_dialog".
PCImage** DailyRewardDialog::Handle(std::string_view name) {
    return atlas_.Handle(std::string("daily_treasure_").append(name));
}

PCImage** DailyRewardDialog::Chest(int day) { return Handle(kDays[day].chest); }

// Measures the plain panel even for today. Chest, treasure and label therefore keep their place
// when DrawPanel swaps in today's picture with its own offset.
Point DailyRewardDialog::PanelCenter(int day) { return origin_ + kDays[day].panel + HalfSize(Piece(PanelName(day))); }

// The reward was already paid and saved in the constructor, so closing before the chest opens
// loses nothing. What is left is to report it.
void DailyRewardDialog::Finalize() {
    Close(MSG_CLOSED);
    ladder_.ReportToday();
}

// Coins merely start the count, which Animate then advances. For an orb, the stock of its kind is
// read afresh from the profile, and the counters of orbs still in flight stay as they were.
void DailyRewardDialog::GotOrb(RewardType type) {
    if (type == RewardType::Coins) {
        countingCoins_ = true;
        PlaySound(SOUND_TOKEN_PAY);
    }
    for (const PowerUp powerUp : kPowerUps) {
        if (kPowerUpLooks[IndexOf(powerUp)].orb != type) continue;
        shownStock_[IndexOf(powerUp)] = PowerUpStock(powerUp);
        PlaySound(SOUND_BUMPER_CHARGE, 0.6f);
    }
}

Board* DailyRewardDialog::UpdateF(float ticks) {
    // Tested before the base class gets these ticks: with 10 ticks of delay left and 16 passing,
    // the sound plays now. The style turns the dialog's own appear sound off, so this is where it
    // is timed to the end of the delay.
    if (style_.delay > 0 && style_.delay <= ticks) PlayDialogAppearSound();
    return Dialog::UpdateF(ticks);
}

void DailyRewardDialog::UpdateIdleF(float ticks) {
    buttons_.UpdateF(ticks);
    Animate(ticks);
}

// Shared by Update and UpdateIdleF, so flights, counting and the breathing headline go on in both.
// The chest advances in Update alone.
void DailyRewardDialog::Animate(float ticks) {
    particles_.update(ticks);
    angle_ = AdvancePhase(angle_, 0.02f * ticks);
    if (countingCoins_) coins_.Update(ticks);
}

void DailyRewardDialog::Update(float ticks) {
    Animate(ticks);
    switch (chest_.Update(ticks)) {
        case TreasureChest::Event::None: break;
        case TreasureChest::Event::Burst:
            // The offset of 2 matches the resting place in DrawChest, so the ghost of the chest
            // starts where the chest stood.
            AddChestPoof(particles_, PanelCenter(ladder_.Today()) + Point{0, 2}, Chest(ladder_.Today()));
            PlaySound(SOUND_WORLD_UNLOCK);
            break;
        case TreasureChest::Event::Revealed: SendRewardsToCounters(); break;
    }
}

void DailyRewardDialog::SendRewardsToCounters() {
    const Point from = PanelCenter(ladder_.Today());
    for (int i = 0; i < kCoinsPerFlight; ++i) {
        TokenParticle& coin = AddFlyingCoin(particles_, i, from, origin_ + kCoinCounter, origin_ + kCoinCounter);
        coin.SetSpeed(kFlightSpeed);
        // One coin speaks for the whole flight. A single GotOrb call is enough to start the count,
        // and more would repeat the pay sound.
        if (i == 0) coin.SetDailyRewardDialog(this);
    }
    // Staggers the orbs: the first leaves with a pause of 0, and a second, on the last day, with
    // 50.
    float pause = 0;
    for (const PowerUp powerUp : ladder_.RewardOf(ladder_.Today()).powerUps) {
        const PowerUpLook& look = kPowerUpLooks[IndexOf(powerUp)];
        const Point to = origin_ + look.counter;
        auto& orb = particles_.add<TokenParticle>(&particles_, look.orb, from, to, to);
        orb.SetSpeed(kFlightSpeed);
        orb.setPause(pause);
        orb.SetDailyRewardDialog(this);
        pause += 50;
    }
}

void DailyRewardDialog::DrawContent(Graphics* g) {
    g->DrawImageF(Piece("dialog"), origin_.x, origin_.y);
    DrawBreathing(g, Piece("headline_symbol"), origin_ + Point{56, -97}, Breathing(angle_));
    DrawBreathing(g, Piece("headline"), origin_ + Point{133, -32}, Breathing(angle_ + 3.3f, 0.02f));
    for (int day = 0; day < kRewardCycleDays; ++day) {
        DrawPanel(g, day);
        // Earlier days are open from the start. Today's chest turns into its treasure on the
        // update that returns Burst, under cover of the poof.
        const bool open = day < ladder_.Today() || (day == ladder_.Today() && chest_.IsOpen());
        open ? DrawTreasure(g, day) : DrawChest(g, day);
        DrawLabel(g, day);
    }
    DrawCounters(g);
    buttons_.Draw(g);
    particles_.draw(g);
}

void DailyRewardDialog::DrawPanel(Graphics* g, int day) {
    Point corner = origin_ + kDays[day].panel;
    std::string name = PanelName(day);
    if (day == ladder_.Today()) {
        // Today's picture needs its own offset to sit in the same place: the first day's corner
        // moves from (75, 141) to (83, 140).
        corner += day == kLastDay ? Point{9, 0} : Point{8, -1};
        name += "_today";
    }
    g->DrawImageF(Piece(name), corner.x, corner.y);
}

void DailyRewardDialog::DrawChest(Graphics* g, int day) {
    const Point shake = day == ladder_.Today() ? chest_.ShakeOffset() : Point{};
    DrawCenteredAt(g, *Chest(day), PanelCenter(day) + Point{0, 2} + shake);
}

void DailyRewardDialog::DrawTreasure(Graphics* g, int day) {
    // Past treasures are fully revealed. Today's is multiplied into the dialog's opacity, so that
    // it still fades with the dialog: half revealed at opacity 0.5 gives 0.25.
    const float reveal = day == ladder_.Today() ? chest_.Reveal() : 1;
    const ScopedColor fade(g, kWhite.WithAlpha(ToAlpha(Opacity() * reveal)));
    const DayLook& look = kDays[day];
    const Point center = PanelCenter(day);
    const std::vector<PowerUp>& powerUps = ladder_.RewardOf(day).powerUps;
    if (powerUps.empty()) return DrawCenteredAt(g, Piece(look.treasure), center + look.offset);

    DrawCenteredAt(g, Piece(look.mixedTreasure), center + look.mixedOffset);
    if (day != kLastDay) return;
    // The last day's reward comes as a pair, drawn left and right of the coins. The front of the
    // list goes left and the back right.
    DrawCenteredAt(g, Piece(kPowerUpLooks[IndexOf(powerUps.front())].lastDayPiece), center + Point{-88, -11});
    DrawCenteredAt(g, Piece(kPowerUpLooks[IndexOf(powerUps.back())].lastDayPiece), center + Point{88, -11});
}

void DailyRewardDialog::DrawLabel(Graphics* g, int day) {
    // Negative for past days, which get their number like the days further ahead. With Today() at
    // 2, the labels run day1, day2, today, tomorrow, day5, day6, day7.
    const int daysAhead = day - ladder_.Today();
    const PCImage* label = Piece(daysAhead == 0   ? "today"
                                 : daysAhead == 1 ? "tomorrow"
                                                  : FormatString("day%d", day + 1));
    g->DrawImageF(label, PanelCenter(day).x - HalfSize(label).x, origin_.y + kDays[day].panel.y + 10);
}

void DailyRewardDialog::DrawCounters(Graphics* g) const {
    // The numbers stand about 40 to the right of the points the flights head for: the first orb
    // lands at x 120, and its count is written at 161.
    const float y = origin_.y + 600;
    g->SetFont(FONT__OINGO_32);
    for (int i = 0; i < kPowerUpCount; ++i) {
        g->WriteStringF(std::to_string(shownStock_[i]), origin_.x + kPowerUpLooks[i].countX, y);
    }
    g->WriteStringF(coins_.Text(), origin_.x + 480, y);
    g->SetFont(FONT__OINGO_24);
    g->WriteStringF(Countdown::UntilTomorrow().ClockText(), origin_.x + 451, origin_.y + 673);
}
