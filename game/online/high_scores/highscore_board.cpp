/*
 * Shows a window onto a ranking that stays on the server. LoadForRegion drops what is loaded and
 * asks for a fresh stretch; scrolling runs ListUpdateCheck, which asks for a neighbouring segment.
 * Data comes back through DidReceiveDataFromURL, where the download id tells whether it replaces
 * the list or extends it at one end. The count in pending_ holds back scrolling and SwitchEnd from
 * sending more while an answer is due.
 */
#include "game/online/high_scores/highscore_board.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/settings.h"
#include "framework/bridges/device.h"
#include "framework/bridges/net/addresses.h"
#include "framework/bridges/net/downloads.h"
#include "framework/bridges/net/tokenizer.h"
#include "framework/bridges/version.h"
#include "framework/graphics/graphics.h"
#include "framework/util/strings.h"
#include "game/assets/flags.h"
#include "game/assets/sounds.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"

namespace {

constexpr ScoreListStyle kListStyle{.lastPlaceWithMedal = 99, .smallPrintFromDigits = 5, .thumbTrack = 446};
// Used to decide whether a place is in view. Drawing goes by kRowsDrawn instead.
constexpr int kWholeRowsInView = 7;
constexpr IntPoint kOwnFlagOnRegionButton{104, 29};

int MinutesPlayed() { return gPlayerProfile.TimePlayed() / 60; }

}  // namespace

bool HighscoreBoard::SubmitHighscore() {
    TournamentManager::IDFix();
    const PlayerProfile& profile = gPlayerProfile;
    const std::string id = URLEncodedString(GetUniqueID());
    std::string request = fmt::format(
        "/zingbolt-2/reg_score.php?hs={}&pid={}&n={}&l=na&i={}&c={}&s={}&st={}&lv={}&sh={}&p={}&t={}&v={}a&r=", id, id,
        URLEncodedString(TournamentManager::GetPlayerName()), TournamentManager::GetPlayerImageID(),
        URLEncodedString(GetCountryCode()), profile.TotalScore(), profile.GoldStarsTotal(),
        profile.TotalCompletedLevels(), profile.Shots(), profile.TotalPops(), MinutesPlayed(), kGameVersion);
    // Has to come last: the request ends in "&r=", and the signature is appended as that field's
    // value.
    Spoopify(request);
    return Download(ScoreServerURL(request), SubmitHighscoreCallback, 0);
}

void HighscoreBoard::Spoopify(std::string& request) {
    const PlayerProfile& profile = gPlayerProfile;
    // The values are joined without separators, with the id as it is and not URL-encoded. Their
    // order differs from that of the request's fields and is part of the signature: moving one
    // gives another hash.
    request += GetMD5Hash(fmt::format("{}{}{}{}{}{}{}{}", GetUniqueID(), profile.TotalScore(), profile.GoldStarsTotal(),
                                      engine::settings().scoreSecret, profile.Shots(), profile.TotalPops(),
                                      MinutesPlayed(), profile.TotalCompletedLevels()));
}

HighscoreBoard::HighscoreBoard() : ScoreListDialog("graphics/leaderboard.bin", kListStyle) {
    // Requests go out in order, so the list already holds the new totals.
    SubmitHighscore();
    LoadForRegion(/*aroundMe=*/true);
    AddLayoutButton(Button::Ok, "ok_btn");
    AddLayoutButton(Button::Switch, "switch_btn");
    buttons_.add<AlphaButton>(Button::Region, layout_.Element("region_cb"));
    // Needs the Switch and Region buttons in place, because it uses what GetButton returns without
    // a check.
    RefreshButtonImages();
}

// The board is the receiver of its own downloads, so none may outlive it.
HighscoreBoard::~HighscoreBoard() { CancelDownload(this); }

ScoreListDialog::Rows HighscoreBoard::VisibleRows() const {
    return segments_.GetTraverserByScoreIndex(TopRow(), kRowsDrawn);
}

void HighscoreBoard::AppDidBecomeActive() {
    // Goes on only when the connection has changed since it was last noted, so coming back to the
    // game with the same connection keeps the list and the scroll position.
    if (connected_ == HasConnection()) return;
    connected_ = !connected_;
    ScrollToRow(0);
    if (connected_) {
        SubmitHighscore();
        LoadForRegion(/*aroundMe=*/true);
    } else {
        ForgetList();
        busy_ = false;
    }
}

void HighscoreBoard::Update(float ticks) {
    Animate(ticks);
    // ForgetList sets ownPosition_ to 0, so a list that is still being loaded does not glide on by
    // itself. A finger may still drag it.
    if (ownPosition_ == 0 && !scroller_.Dragging()) scroller_.Stop();
    const int topRow = TopRow();
    scroller_.Update(ticks);
    // Asks only when gliding has moved the list by a whole row. Drags are checked in OnMove.
    if (TopRow() != topRow) ListUpdateCheck();
}

void HighscoreBoard::OnPress(IntPoint at, IntCode button) {
    scroller_.Stop();
    if (button == Button::Region) return ToggleRegion();
    ScoreListDialog::OnPress(at, button);
}

void HighscoreBoard::OnMove(IntPoint at, IntCode button) {
    // Read before the base class handles the move, so that the check below goes by the state the
    // move began in.
    const bool dragging = scroller_.Dragging();
    ScoreListDialog::OnMove(at, button);
    if (dragging) ListUpdateCheck();
}

void HighscoreBoard::OnButton(IntCode button) {
    if (button == Button::Ok) Close();
    if (button == Button::Switch) SwitchEnd();
}

void HighscoreBoard::DrawContent(Graphics* g) {
    ScoreListDialog::DrawContent(g);
    const IntPoint region = layout_.Position("region_cb");
    g->DrawImageScaledF(GetFlagImage(GetCountryCode()), region.x + kOwnFlagOnRegionButton.x,
                        region.y + kOwnFlagOnRegionButton.y, 2, 2);
}

void HighscoreBoard::ToggleRegion() {
    PlaySound(SOUND_CHECKBOX_ON);
    ownCountryOnly_ = !ownCountryOnly_;
    // The new list is loaded around the player, so the Switch button has to offer the top again.
    showingTop_ = false;
    RefreshButtonImages();
    LoadForRegion(/*aroundMe=*/true);
}

void HighscoreBoard::SwitchEnd() {
    if (pending_ > 0 || ownPosition_ < 1 || RowCount() < 1) return;
    // The target is the player's own place when the top is showing, and place 1 otherwise. If that
    // row is already in view, there is nothing to load.
    if (PositionVisible(showingTop_ ? ownPosition_ : 1)) return;
    // The flag flips only once the request is out, so the button's picture keeps matching the last
    // request made.
    if (!LoadForRegion(/*aroundMe=*/showingTop_)) return;
    showingTop_ = !showingTop_;
    RefreshButtonImages();
}

void HighscoreBoard::RefreshButtonImages() {
    // The Switch picture names the end that a press leads to, while the Region picture shows the
    // filter now in force.
    buttons_.GetButton(Button::Switch)->setImage(layout_.Handle(showingTop_ ? "leaderboard_me" : "leaderboard_top"));
    buttons_.GetButton(Button::Region)
        ->setImage(layout_.Handle(ownCountryOnly_ ? "leaderboard_country_button" : "leaderboard_global_button"));
}

bool HighscoreBoard::PositionVisible(int position) const {
    return std::ranges::any_of(segments_.GetTraverserByScoreIndex(TopRow(), kWholeRowsInView),
                               [position](const ScoreEntry* row) { return row->GetPosition() == position; });
}

void HighscoreBoard::ForgetList() {
    // Cancelled before the count is reset: an answer arriving afterwards would take pending_ below
    // 0.
    CancelDownload(this);
    pending_ = 0;
    ownPosition_ = 0;
    SetRowCount(0);
    scroller_.Stop();
    segments_.Clear();
}

bool HighscoreBoard::Send(Request request, std::string_view range) {
    const std::string country = ownCountryOnly_ ? "&country=" + URLEncodedString(GetCountryCode()) : "";
    const std::string path = fmt::format("/zingbolt-2/get_high_scores.php?type=alltime{}&{}&hs={}", country, range,
                                         URLEncodedString(GetUniqueID()));
    // The request's number travels as the download id and is read back in DidReceiveDataFromURL.
    // Only downloads that started are counted, since the others bring no answer to count down.
    if (!Download(ScoreServerURL(path), this, static_cast<int>(request))) return false;
    ++pending_;
    return true;
}

bool HighscoreBoard::LoadForRegion(bool aroundMe) {
    ForgetList();
    // From the top, 120 rows fill all three segments of 40. Around the player, 60 rows leave room
    // to grow at either end before a segment is pushed out.
    const bool sent = aroundMe ? Send(Request::AroundPlayer, "count=60") : Send(Request::FromTop, "start=0&count=120");
    if (sent) busy_ = true;
    return sent;
}

void HighscoreBoard::LoadSegment(Request request, int firstPosition, int count) {
    // The server counts from 0, places from 1. What lies before the first place is taken off the
    // count: with place 21 loaded first, the previous segment would begin at -19, so start is -20
    // and the request becomes start=0&count=20, which is places 1 to 20.
    const int start = firstPosition - 1;
    Send(request, fmt::format("start={}&count={}", std::max(start, 0), count + std::min(start, 0)));
}

void HighscoreBoard::ListUpdateCheck() {
    // Without this, further scrolling would ask for the same segment again before the first
    // answer, and its rows would be added twice.
    if (pending_ > 0) return;
    if (const auto first = segments_.PreviousWanted(TopRow())) {
        LoadSegment(Request::PreviousSegment, *first, ScoreSegments::kSegmentRows);
    }
    if (const auto first = segments_.NextWanted(TopRow(), RowCount())) {
        LoadSegment(Request::NextSegment, *first, ScoreSegments::kSegmentRows);
    }
}

void HighscoreBoard::DidReceiveDataFromURL(std::string_view data) {
    // Counted down before the failure check, so that a failed answer leaves the list as it was and
    // lets scrolling ask again.
    --pending_;
    busy_ = false;
    const int length = static_cast<int>(data.size());
    if (IsFailureAnswer(data.data(), length)) return;
    CP_InitWithChars(data.data(), length);
    const auto request = static_cast<Request>(GetDownloadID());
    if (request == Request::FromTop || request == Request::AroundPlayer) {
        BuildAllScoreSegments(request);
    } else {
        BuildScoreSegment(request);
    }
}

void HighscoreBoard::DidNotReceiveDataFromURL() { --pending_; }

int HighscoreBoard::ReadHeader() {
    int unused = 0;
    int position = 0;
    int lines = 0;
    int total = 0;
    // Members are touched only once all four numbers are read, so a malformed header leaves the
    // position and row count alone. The first number is read just to get past it.
    if (!CP2_ParseInt(&unused) || !CP2_ParseInt(&position) || !CP2_ParseInt(&lines) || !CP2_ParseInt(&total)) return 0;
    ownPosition_ = position;
    SetRowCount(total);
    return lines;
}

void HighscoreBoard::BuildAllScoreSegments(Request request) {
    segments_.Clear();
    int linesLeft = ReadHeader();
    for (int segment = 1; segment <= ScoreSegments::kMaxSegments; ++segment) {
        const bool last = segment == ScoreSegments::kMaxSegments;
        // The last segment takes whatever is left: 130 lines become 40, 40 and 50. With 60 they
        // become 40, 20 and 0, and Append drops the empty one.
        const int lines = last ? linesLeft : std::min(linesLeft, ScoreSegments::kSegmentRows);
        segments_.Append(ReadScoreRows(lines));
        linesLeft -= lines;
    }
    if (request == Request::AroundPlayer) {
        ScrollToOwnRow();
    } else {
        ScrollToRow(0);
    }
}

void HighscoreBoard::BuildScoreSegment(Request request) {
    // The header stands before the rows in the same text, so it has to be read first. The rows
    // must then go to the end they were requested for, as ScoreSegments relies on place order.
    ScoreSegments::Segment rows = ReadScoreRows(ReadHeader());
    if (request == Request::NextSegment) {
        segments_.Append(std::move(rows));
    } else {
        segments_.Prepend(std::move(rows));
    }
}
