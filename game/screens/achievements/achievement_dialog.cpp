/*
 * Shows the scrolling list of achievements, and turns a tap on a completed row into coins, a
 * ticket and particles that fly to the counters. Rows are placed once in list coordinates;
 * scroller_.position.y is the difference between those and the dialog's, for touches as well as
 * drawing. A claim changes and saves the profile at once, while the counters hold their old
 * numbers until countDelay_ runs out. While highlighted_ is set, the list can't be dragged and
 * just that row can be tapped; the tap leads on to the silver ticket dialog, whose answer may
 * close this one too.
 */
#include "game/screens/achievements/achievement_dialog.h"

#include <algorithm>

#include "engine/settings.h"
#include "framework/bridges/analytics.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/geometry_ops.h"
#include "framework/util/random.h"
#include "framework/util/strings.h"
#include "game/actors/particles/flights/token_particle.h"
#include "game/assets/menu_assets.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"
#include "game/screens/achievements/silver_ticket_dialog.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/coins/coin_flight.h"
#include "game/screens/common/messages.h"

namespace {

constexpr int kRowPitch = 163;
constexpr float kMinScroll = -32;
constexpr float kMaxScroll = 4922;
constexpr Point kMedal{350, 33};  // In a row.
constexpr int kDescriptionDrops[] = {78, 66, 54, 46};

// Rows are numbered from 1, as 0 is no button.
int RowNumber(AchievementId id) { return static_cast<int>(id) + 1; }

bool AwaitsClaim(AchievementId id) {
    return gPlayerProfile.AchievementCompleted(id) && !gPlayerProfile.AchievementClaimed(id);
}

int CountCompleted() {
    return static_cast<int>(std::ranges::count_if(
        kAllAchievements, [](AchievementId id) { return gPlayerProfile.AchievementCompleted(id); }));
}

// Without this scatter, all coins of a claim would get the same two end points.
Point Jittered(Point point) { return point + ToPoint({Rand(16), Rand(16)}); }

// A flight levels out before it reaches its counter.
Point ControlPoint(Point from, Point to) { return {(from.x + to.x) / 2, to.y}; }

void ReportReward(int coins) {
    int world = 0;
    int level = 0;
    gPlayerProfile.MaxWorldAndLevelReached(world, level);
    IwAnalytics::SendResourceGained("reward", "ach_reward", "coin", coins);
    // Levels go by index from 0 but are reported as the player reads them, so index 9 is sent as
    // 10.
    DDNAHelper::VirtualCurrencyReward(world, level + 1, "ACH REWARD", "COIN", coins);
}

}  // namespace

// layout_ is declared before origin_ and medal_, so it exists when the one takes its position from
// it and the other looks up pictures through Handle. The ticket count is copied, not read at each
// draw, so that a claim can keep the old number on screen for a while.
AchievementDialog::AchievementDialog()
    : Dialog({.easedFade = true, .appearSound = false}),
      medal_([this](std::string_view name) { return Handle(name); }, /*barOffset=*/{17, 27}, /*glowOffset=*/{55, 54}),
      completed_(CountCompleted()),
      shownTickets_(gPlayerProfile.AchievementTicketCount()) {
    buttons_.add<WobbleButton>(Button::Ok, layout_.Element("ok_btn"));
    AddRows();
    scroller_.SetLimits({0, kMinScroll}, {0, kMaxScroll});
    // Starts the first row at 139 + 16 = 155 below the origin, which is 9 below the top edge of
    // the window at 146.
    scroller_.position.y = -16;
    // The search result is used without a check, so an unclaimed count above zero has to mean that
    // some row passes AwaitsClaim. The rows must already be added, as Highlight looks up the
    // button of one.
    if (gPlayerProfile.UnclaimedAchievements() > 0 && !gPlayerProfile.TutorialCompleted(TUT_ACHIEVEMENT_CLAIM)) {
        const AchievementId first = *std::ranges::find_if(kAllAchievements, AwaitsClaim);
        Highlight(first);
        ScrollToRow(first);
    }
}

void AchievementDialog::AddRows() {
    for (const AchievementId id : kAllAchievements) {
        // Unscrolled position: row 1 is 139 below the origin and row 3 is 139 + 2 * 163 = 465
        // below it.
        const int y = origin_.y + 139 + kRowPitch * (RowNumber(id) - 1);
        AddButton<AlphaButton>(rows_, RowNumber(id), Handle("panel"), origin_.x + 82, y).setPressedOffset(4, 4);
    }
}

// Adds the common prefix, so "panel" looks up "achievement_list_panel". DrawPiece draws nothing
// when the answer is null.
PCImage** AchievementDialog::Handle(std::string_view name) const {
    return layout_.Handle(std::string("achievement_list_").append(name));
}

Rect AchievementDialog::Window() const {
    const Point corner = ToPoint(origin_);
    return {corner.x, corner.y + 146, static_cast<float>(mWidth), 488};
}

// Reaches 4 pixels past each end of the drawn window, which runs from 146 to 634.
bool AchievementDialog::WithinList(IntPoint at) const { return at.y > origin_.y + 142 && at.y < origin_.y + 638; }

Point AchievementDialog::RowCorner(AchievementId id) const {
    const AlphaButton& row = *rows_.GetButton(RowNumber(id));
    // The scroll is cut to whole pixels just as in ListY, so a row is drawn where it takes
    // touches.
    return ToPoint({row.drawX(), row.drawY() - static_cast<int>(scroller_.position.y)});
}

std::optional<Point> AchievementDialog::RowCenter(AchievementId id) const {
    // The touch rectangle is in list coordinates; taking off the scroll gives dialog coordinates,
    // in which the window is tested, and ToScreen comes last.
    const Point center = rows_.GetTouchRect(RowNumber(id))->Center() - scroller_.position;
    return Window().Contains(center) ? std::optional(ToScreen(center)) : std::nullopt;
}

void AchievementDialog::ScrollToRow(AchievementId id) {
    scroller_.Stop();
    // Puts the top of the row 220 below the origin, well inside the window: row 5 lies at 139 +
    // 652 = 791 and the scroll becomes 815 - 244 = 571. Rows near either end are held by the
    // limits, so row 1 asks for -81 and gets -32.
    scroller_.position = scroller_.Clamped(ToPoint({0, kRowPitch * RowNumber(id) - 244}));
}

// Locks the dialog to one row. The tutorial counts as completed from the moment it starts, so it
// isn't started again even if the player leaves without claiming. A glide or drag under way is
// ended here because OnMove passes no drags on while a row is highlighted.
void AchievementDialog::Highlight(AchievementId id) {
    highlighted_ = id;
    gPlayerProfile.CompleteTutorial(TUT_ACHIEVEMENT_CLAIM);
    buttons_.SetDisabled(true);
    rows_.DisableAll();
    rows_.GetButton(RowNumber(id))->setDisabled(false);
    scroller_.Stop();
    scroller_.Release();
}

void AchievementDialog::EndTutorial() {
    highlighted_.reset();
    buttons_.SetDisabled(false);
    rows_.EnableAll();
    // The delay is twice the 50 ticks that PayReward sets, which leaves the counters time to
    // change first.
    Push<SilverTicketDialog>(/*delayTicks=*/100);
}

// Coming back to the app after TapRow opened the page is taken as the like. The exchange clears
// the flag, so later returns do nothing until the row is tapped again. The new achievement is
// highlighted only if the tutorial is still due and the dialog isn't closing; otherwise its row is
// claimed by an ordinary tap.
void AchievementDialog::AppDidBecomeActive() {
    if (!std::exchange(likePending_, false)) return;
    gPlayerProfile.SetLikedUs();
    if (!ReportAchievement(AchievementId::LikeUs)) return;
    gPlayerProfile.SaveAchievements(true);
    if (gPlayerProfile.TutorialCompleted(TUT_ACHIEVEMENT_CLAIM) || IsClosing()) return;
    Highlight(AchievementId::LikeUs);
    // The list is locked now, so a row out of view could never be tapped.
    if (!RowCenter(AchievementId::LikeUs)) ScrollToRow(AchievementId::LikeUs);
}

// Any press halts a gliding list first. One that lands on a button goes no further, so it can't
// also press a row beneath it. With a row highlighted the row still gets the press, but the
// scroller doesn't.
void AchievementDialog::OnPress(IntPoint at, IntCode button) {
    scroller_.Stop();
    if (button != 0) return PlayClickSound();
    if (!WithinList(at)) return;
    rows_.TouchBegan(at.x, ListY(at));
    if (!highlighted_) scroller_.Press(at);
}

void AchievementDialog::OnMove(IntPoint at, IntCode) {
    constexpr int kFrameWidth = 32;
    rows_.TouchMoved(at.x, ListY(at));
    if (highlighted_) return;
    scroller_.Drag(at);
    const bool insideFrame = at.x > origin_.x + kFrameWidth && at.x < origin_.x + layout_.Size("bg").x - kFrameWidth;
    if (!scroller_.LeftDeadZone(at) || !WithinList(at) || !insideFrame || !buttons_.IsEnabled()) return;
    // From here the touch is a drag, and the pressed button and row are dropped so that lifting
    // the finger doesn't claim anything.
    scroller_.StartDrag(at);
    buttons_.Abort();
    rows_.Abort();
}

void AchievementDialog::OnRelease(IntPoint at, IntCode) {
    scroller_.Release();
    // Row numbers start at 1 and 0 means no row. Taking 1 off gives the right id only while
    // kAllAchievements lists the ids in the order of their values from 0.
    if (const int row = rows_.TouchEnded(at.x, ListY(at)); row > 0) TapRow(kAllAchievements[row - 1]);
}

void AchievementDialog::TapRow(AchievementId id) {
    if (gPlayerProfile.AchievementCompleted(id)) {
        // Payment depends on the answer of ClaimAchievement, not on the tap, so a refused claim
        // pays nothing. The tutorial ends either way, or the dialog would stay locked.
        if (gPlayerProfile.ClaimAchievement(id)) PayReward(id);
        if (highlighted_) EndTutorial();
    } else if (id == AchievementId::LikeUs && !likePending_) {
        // Set before the page opens, so that the return to the app finds it; until then further
        // taps don't open the page again.
        likePending_ = true;
        OpenURL(engine::settings().socialPage);
    }
}

void AchievementDialog::PayReward(AchievementId id) {
    medal_.AddBurst(particles_, RowCorner(id) + kMedal);
    SendRewardsToCounters(RowCorner(id));
    const int coins = gPlayerProfile.AchievementReward(id);
    gPlayerProfile.IncTokens(coins);
    // The coins and the claim are saved right away, together, rather than when the dialog closes.
    gPlayerProfile.Save();
    gPlayerProfile.SaveAchievements(true);
    ReportReward(coins);
    // Holds both counters while the particles fly. Another claim within that time starts the 50
    // ticks afresh.
    countDelay_ = 50;
}

void AchievementDialog::SendRewardsToCounters(Point row) {
    constexpr Point kCounterIcon{53, 23};
    for (int i = 0; i < kCoinsPerFlight; ++i) {
        const Point from = Jittered(row + Point{426, 123});
        const Point to = Jittered(ToPoint(layout_.Position("tokens")) + kCounterIcon);
        // The control point lies halfway across at the height of the counter: from (400, 500) to
        // (100, 40) it is (250, 40).
        AddFlyingCoin(particles_, i, from, to, ControlPoint(from, to));
    }
    const Point from = row + Point{373, 131};
    const Point to = Jittered(ToPoint(layout_.Position("tickets")) + kCounterIcon);
    particles_.add<TokenParticle>(&particles_, RewardType::StarTrail, from, to, ControlPoint(from, to)).SetSpeed(0.02f);
}

// Rows are disabled before closing so that none can be claimed on the way out. This matters even
// within one touch, as OnRelease still offers the rows a release after OnButton has come here.
void AchievementDialog::GoOut(IntCode message) {
    scroller_.Release();
    scroller_.Stop();
    rows_.SetDisabled(true);
    Close(message);
}

void AchievementDialog::OnBack() { GoOut(MSG_CLOSED); }

void AchievementDialog::Popped(IntCode message) {
    // Passes the wish to see the bonus levels on to whoever opened this dialog; any other answer
    // leaves the list open.
    if (message == MSG_TO_BONUS_LEVELS) GoOut(message);
}

// Keeps the particles, medal and counters moving, but not the scroller or the pointing hand, which
// only Update advances.
void AchievementDialog::UpdateIdleF(float ticks) {
    buttons_.UpdateF(ticks);
    Animate(ticks);
}

void AchievementDialog::Animate(float ticks) {
    particles_.update(ticks);
    medal_.Update(ticks);
    bannerAngle_ = AdvancePhase(bannerAngle_, 0.02f * ticks);
    countDelay_ = std::max(countDelay_ - ticks, 0.0f);
    // Once the wait is over the ticket count jumps to the profile's value, while the coins run
    // towards theirs step by step.
    if (countDelay_ > 0) return;
    shownTickets_ = gPlayerProfile.AchievementTicketCount();
    coins_.Update(ticks);
}

void AchievementDialog::Update(float ticks) {
    Animate(ticks);
    handAngle_ = AdvancePhase(handAngle_, 0.05f * ticks);
    scroller_.Update(ticks);
}

void AchievementDialog::DrawContent(Graphics* g) {
    g->SetFont(FONT__OINGO_24);
    layout_.DrawElement(g, "bg");
    DrawAchievementList(g);
    DrawScrollbar(g);
    layout_.DrawElement(g, "banner", Breathing(bannerAngle_));
    layout_.DrawElement(g, "title", Breathing(bannerAngle_ + 3.3f, 0.02f));
    DrawCounters(g);
    buttons_.Draw(g);
    // Drawn last so that the flying coins and the ticket pass over the counters they head for.
    particles_.draw(g);
}

void AchievementDialog::DrawPiece(Graphics* g, std::string_view name, Point corner) const {
    if (PCImage** piece = Handle(name)) g->DrawImageF(*piece, corner.x, corner.y);
}

void AchievementDialog::DrawAchievementList(Graphics* g) const {
    ClipContent(g, Window());
    for (const AchievementId id : kAllAchievements) {
        const Point row = RowCorner(id);
        // Skips rows that are scrolled out of view. Rows differ only in height on the screen, so a
        // width of 1 is enough for the test.
        if (!Overlap(Window(), {row.x, row.y, 1, kRowPitch})) continue;
        DrawPiece(g, "panel", row);
        gPlayerProfile.AchievementAvailable(id) ? DrawRow(g, id, row) : DrawHiddenRow(g, row);
    }
    // The top fade begins at 142, above the clipped window at 146, and the hand may reach beyond
    // the list, so the clip has to end before they are drawn.
    g->ClearClipRect();
    g->DrawImage(layout_.Piece("achievement_dialog_top_fade"), origin_.x, origin_.y + 142);
    g->DrawImage(layout_.Piece("achievement_dialog_btm_fade"), origin_.x, origin_.y + 606);
    if (highlighted_) DrawPointingHand(g, RowCorner(*highlighted_) + Point{408, 152}, handAngle_);
}

void AchievementDialog::DrawHiddenRow(Graphics* g, Point row) const {
    DrawPiece(g, "achievement_icon_not_unlocked", row + Point{29, 43});
    DrawPiece(g, "medal_icon_frame", row + Point{16, 31});
    DrawTaskTitle(g, "Hidden", row + Point{241, 24});
    DrawTaskDescription(g, "Keep playing to unlock this achievement", row + Point{131, 0}, 220, kDescriptionDrops);
}

void AchievementDialog::DrawRow(Graphics* g, AchievementId id, Point row) const {
    const Point icon = row + Point{28, 44};
    if (id == AchievementId::BubbleBuddies) {
        g->DrawImageF(IMAGE_BUBBLE_BUDDIES_ICON, icon.x, icon.y);
    } else {
        // With the prefix from Handle, the id of value 0 gets
        // "achievement_list_achievement_icon_1".
        DrawPiece(g, FormatString("achievement_icon_%d", RowNumber(id)), icon);
    }
    DrawPiece(g, "medal_icon_frame", row + Point{16, 31});
    const AchievementInfo& info = GetAchievementInfo(id);
    DrawTaskTitle(g, info.title, row + Point{241, 24});
    DrawTaskDescription(g, gPlayerProfile.AchievementCompleted(id) ? info.done : info.task, row + Point{136, 0}, 210,
                        kDescriptionDrops);
    DrawState(g, id, row);
}

// A claimed row shows its medal alone. One that awaits its claim adds a glow and the reward; an
// unfinished one shows the reward with its progress, or with a button in the case of LikeUs.
void AchievementDialog::DrawState(Graphics* g, AchievementId id, Point row) const {
    Point reward = row + Point{341, 91};
    if (gPlayerProfile.AchievementCompleted(id)) {
        medal_.DrawComplete(g, row + kMedal);
        if (!AwaitsClaim(id)) return;
        medal_.DrawGlow(g, row + kMedal, RowNumber(id) - 1, effect_.GetParam());
    } else if (id == AchievementId::LikeUs) {
        DrawPiece(g, "like_us_button", row + Point{345, 23});
        reward.y += 6;
    } else {
        medal_.DrawProgress(g, row + kMedal, gPlayerProfile.AchievementPercent(id, /*onlyAvailable=*/false));
    }
    DrawPiece(g, "reward", reward);
    // The reward that waits to be claimed is written a shade smaller.
    const ScopedFont font(g, FONT__OINGO_24, gPlayerProfile.AchievementCompleted(id) ? 0.99f : 1.0f);
    g->WriteStringF(std::to_string(gPlayerProfile.AchievementReward(id)), reward.x + 76, reward.y + 31);
}

void AchievementDialog::DrawScrollbar(Graphics* g) const {
    constexpr float kTravel = 400;
    // Runs from 0 to 1 over the limits: a scroll of 2445 gives 2477 / 4954 = 0.5, which puts the
    // thumb at 158 + 200 = 358 below the origin.
    const float share = (scroller_.position.y - kMinScroll) / (kMaxScroll - kMinScroll);
    scroller_.DrawThumb(g, origin_.y + 158 + share * kTravel, /*length=*/48, effect_.GetScale(ContentScale()));
}

void AchievementDialog::DrawCounters(Graphics* g) const {
    const IntPoint tally{(mWidth - layout_.Size("achievements").x) / 2, layout_.Position("achievements").y};
    DrawPiece(g, "num_completed", ToPoint(tally));
    g->WriteString(FormatString("%d/%d", completed_, kAchievementCount), tally.x + 104, tally.y + 30, Align::Center);

    const IntPoint coins = layout_.Position("tokens");
    layout_.DrawElement(g, "tokens");
    g->WriteString(coins_.Text(), coins.x + 94, coins.y + 22);

    const IntPoint tickets = layout_.Position("tickets");
    layout_.DrawElement(g, "tickets");
    g->WriteString(std::to_string(shownTickets_), tickets.x + 100, tickets.y + 22);
}
