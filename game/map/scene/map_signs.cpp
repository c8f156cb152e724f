/*
 * Paints the changing texts and pictures on the map's signs, placing each by an offset from its
 * sign's foot. The constructor works out the feet and reads the flag and the total score, which
 * then stay as they are. Draw goes through the signs by index and calls the painter with the same
 * index; the painters ask the tournament and the profile for their other values at each draw. Taps
 * are matched against fixed areas and not against the feet.
 */
#include "game/map/scene/map_signs.h"

#include "framework/bridges/device.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/util/strings.h"
#include "framework/util/time_units.h"
#include "game/assets/atlas.h"
#include "game/assets/flags.h"
#include "game/assets/menu_assets.h"
#include "game/map/map_board.h"
#include "game/online/contest_status.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"

namespace {

constexpr float kTextScale = 0.8f;
constexpr float kReach = 320;  // Nothing on a sign is further from its foot.
constexpr Rect kTournamentArea{1098, 448, 301, 200};
constexpr Rect kLeaderboardArea{601, 144, 298, 205};

void Write(Graphics* g, std::string_view text, Point at, Align align = Align::Left) {
    const IntPoint whole = ToIntPoint(at);
    g->WriteString(text, whole.x, whole.y, align);
}

// Height follows width: an image 60 wide drawn at width 30 is scaled by 0.5 both ways. A null
// image is passed over, so its place stays empty.
void DrawAtWidth(Graphics* g, const PCImage* image, Point corner, float width) {
    if (!image) return;
    const float scale = width / image->GetWidth();
    g->DrawImageScaledTLF(image, corner.x, corner.y, scale, scale);
}

}  // namespace

MapSigns::MapSigns(const MapModel& map, Atlas& atlas)
    : atlas_(atlas), flag_(GetFlagImage(Board::GetCountryCode())), totalScore_(gPlayerProfile.TotalScore()) {
    // A sign the map lacks keeps an empty foot, and Draw skips it.
    for (int sign = 0; sign < kMapSignCount; ++sign) {
        if (map.signs[sign]) feet_[sign] = map.projection.Foot(*map.signs[sign]);
    }
    RefreshConnection();
}

// Just two signs answer taps. The areas are constants in map coordinates and no map is consulted,
// so the caller has to make sure that the map on screen is the one with the signs.
std::optional<MapSign> MapSigns::SignAt(IntPoint mapPoint) {
    if (kTournamentArea.Contains(ToPoint(mapPoint))) return MapSign::Tournament;
    if (kLeaderboardArea.Contains(ToPoint(mapPoint))) return MapSign::Leaderboard;
    return std::nullopt;
}

// The answer is kept until the next call, so the tournament sign shows the connection as it was
// then, not as it is at the time of drawing.
void MapSigns::RefreshConnection() { connected_ = HasConnection(); }

void MapSigns::Draw(Graphics* g, const Rect& view) const {
    // The order must match the values of MapSign, since one index picks both the foot and the
    // painter.
    constexpr std::array kPainters{&MapSigns::DrawTournament, &MapSigns::DrawLeaderboard, &MapSigns::DrawFunStats,
                                   &MapSigns::DrawBonusLevels};
    const ScopedColor white(g, kWhite);
    for (int sign = 0; sign < kMapSignCount; ++sign) {
        // The foot is one point, while the sign spreads around it. The widened view keeps a sign
        // painted when its foot has left the screen but its board still shows.
        if (!feet_[sign] || !Grown(view, kReach).Contains(*feet_[sign])) continue;
        // Opened anew for each sign, so every painter starts with the small text, whatever font
        // the one before it used.
        const ScopedFont font(g, FONT__OINGO_24, kTextScale);
        (this->*kPainters[sign])(g, *feet_[sign]);
    }
}

void MapSigns::DrawPiece(Graphics* g, std::string_view name, Point center) const {
    g->DrawImageCenteredF(atlas_.Piece(name), center.x, center.y);
}

// Each row is centred by itself, so icons of different rows need not line up. An icon 40 wide, a
// gap of 6 and a text 94 wide make 140: the icon starts 70 left of the centre, and the text 24
// left of it.
void MapSigns::DrawRows(Graphics* g, Point top, std::span<const Row> rows) const {
    const auto [centerX, y] = ToIntPoint(top);
    for (const Row& row : rows) {
        const PCImage* icon = atlas_.Piece(row.icon);
        const int indent = icon->GetWidth() + row.gap;
        const int x = centerX - (indent + FONT__OINGO_24->StringWidth(row.text)) / 2;
        g->DrawImage(icon, x, y + row.iconY);
        g->WriteString(row.text, x + indent, y + row.textY);
    }
}

// The contest's state comes before the connection: the notice about a missing connection appears
// only when tournaments are available and the contest is neither announced nor running. With a
// connection in that case, the sign shows its banner and headline alone.
void MapSigns::DrawTournament(Graphics* g, Point foot) const {
    DrawPiece(g, "contest_sign_banner", foot + Point{0, -228});
    DrawPiece(g, "contest_sign_tournament_headline", foot + Point{0, -235});
    if (!TournamentManager::TournamentsAvailable()) {
        DrawPiece(g, "contest_sign_tournament_locked", foot + Point{0, -188});
        const auto [x, y] = ToIntPoint(foot + Point{-104, -160});
        g->WriteStringWordWrapped("Unlocks on level 2 in World Mystical Jungle.", x, y, /*width=*/208, Align::Center);
    } else if (TournamentManager::GetContestState() == CONTEST_ANNOUNCED) {
        DrawAnnouncedContest(g, foot);
    } else if (TournamentManager::GetContestState() == CONTEST_RUNNING) {
        DrawRunningContest(g, foot);
    } else if (!connected_) {
        DrawPiece(g, "contest_sign_tournament_no_connection", foot + Point{0, -142});
    }
}

void MapSigns::DrawAnnouncedContest(Graphics* g, Point foot) const {
    DrawPiece(g, "contest_sign_tournament_closed", foot + Point{0, -142});
    const std::optional<std::string> wait = TimeUntilContestStart();
    // Without a starting time the ticket count is left out too, and only the closed board shows.
    if (!wait) return;
    Write(g, "Starts in " + *wait, foot + Point{-58, -160});
    Write(g, std::to_string(TournamentManager::GetTickets()), foot + Point{28, -120});
}

void MapSigns::DrawRunningContest(Graphics* g, Point foot) const {
    DrawPiece(g, "contest_sign_tournament_open", foot + Point{-6, -156});
    const std::optional<std::string> left = TimeUntilContestEnd();
    if (!left) return;
    const bool joined = ContestJoined();
    const int tickets = TournamentManager::GetTickets();
    Write(g, "Ends in " + *left, foot + Point{-56, -176});
    // Before joining, the tickets are shown against the number needed; afterwards the count stands
    // alone.
    Write(g, joined ? std::to_string(tickets) : FormatString("%d/%d", tickets, TournamentManager::kTicketsToJoin),
          foot + Point{18, -140});
    Write(g, joined ? "Tap here to compare!" : "Tap here to compete!", foot + Point{0, -102}, Align::Center);
}

void MapSigns::DrawLeaderboard(Graphics* g, Point foot) const {
    DrawPiece(g, "contest_sign_banner", foot + Point{0, -228});
    DrawPiece(g, "contest_sign_leaderboard_headline", foot + Point{-3, -233});

    constexpr int kPortraitRoom = 48;
    const std::string_view name = TournamentManager::GetTheDamnedNameToUse();
    // Portrait and name are centred as one block. A name 102 wide gives (102 + 48) / 2 = 75, so
    // the block starts 75 left of the foot, and the name is written 44 further right.
    const Point left =
        ToPoint(ToIntPoint(foot)) - ToPoint({(FONT__OINGO_24->StringWidth(name) + kPortraitRoom) / 2, 0});
    DrawAtWidth(g, MapBoard::GetPlayerImage(), left + Point{1, -197}, 30);
    DrawAtWidth(g, IMAGE__PERM_PORTRAIT_FRAME, left + Point{-4, -202}, 40);
    DrawAtWidth(g, flag_, left + Point{20, -176}, 18);
    Write(g, name, left + Point{44, -188});
    Write(g, "Tap here to compare!", foot + Point{0, -106}, Align::Center);

    // This scope lasts to the end of the function, so a text added below it would be written at
    // full size as well.
    const ScopedFont fullSize(g, FONT__OINGO_24, 1);
    Write(g, gPlayerProfile.FormatNumber(totalScore_), foot + Point{0, -156}, Align::Center);
}

void MapSigns::DrawFunStats(Graphics* g, Point foot) const {
    DrawPiece(g, "contest_sign_banner", foot + Point{-3, -240});
    DrawPiece(g, "contest_sign_fun_stats_headline", foot + Point{-2, -250});
    const PlayerProfile& player = gPlayerProfile;
    // For example, 3725 seconds are written as 1:02:05; the hours are not padded.
    const auto [hours, minutes, seconds] = HoursMinutesSeconds::Of(player.SecondsPlayed());
    const Row rows[] = {
        {"contest_sign_levels", FormatString("%d/%d", player.TotalCompletedLevels(), player.TotalLevelCount()), -6, 0,
         4},
        {"contest_sign_stars", FormatString("%d/%d", player.GoldStarsTotal(), player.MaxGoldStars()), 14, 28, 0},
        {"contest_sign_bosses", FormatString("%d/14", player.Counter(AchievementCounter::BossesDefeated)), 48, 56, 5},
        {"contest_sign_marbles", player.FormatNumber(player.TotalPops()), 74, 84, 5},
        {"contest_sign_time", FormatString("%d:%02d:%02d", hours, minutes, seconds), 104, 112, 0},
    };
    DrawRows(g, foot + Point{-6, -216}, rows);
}

void MapSigns::DrawBonusLevels(Graphics* g, Point foot) const {
    DrawPiece(g, "contest_sign_banner", foot + Point{-3, -228});
    DrawPiece(g, "contest_sign_bonus_levels_headline", foot + Point{-3, -235});
    // The totals 33 and 99 are part of the text, unlike the level and star totals in DrawFunStats,
    // which come from the profile.
    const Row rows[] = {
        {"contest_sign_levels", FormatString("%d/33", gPlayerProfile.AchievementLevelsUnlocked()), -6, 0, 4},
        {"contest_sign_stars", FormatString("%d/99", gPlayerProfile.AchievementLevelStars()), 22, 36, 0},
        {"contest_sign_silver_tickets", std::to_string(gPlayerProfile.AchievementTicketCount()), 64, 72, 4},
    };
    DrawRows(g, foot + Point{-6, -192}, rows);
}
