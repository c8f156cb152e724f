/*
 * Paints a score row in layers: bar, place number, portrait with frame and flag, then name and
 * score. Draw turns the row's top edge into one point, and the helpers place their pieces at fixed
 * offsets from it. The only state that changes after construction is the glow angle, which Update
 * advances and DrawBar reads for the player's own row.
 */
#include "game/online/common/score_row_painter.h"

#include <cmath>
#include <string>

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/scene/board.h"
#include "game/assets/menu_assets.h"
#include "game/online/score_entry.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/screen_layout.h"

namespace {

constexpr const char* kPodiumBars[] = {"tournament_list_bar_1", "tournament_list_bar_2", "tournament_list_bar_3"};
constexpr char kLightBar[] = "tournament_light_list_bar_background";
constexpr char kDarkBar[] = "tournament_dark_list_bar_background";
constexpr int kNameWidth = 148;
constexpr int kScoreWidth = 132;

bool OnPodium(int place) { return place >= 1 && place <= std::ssize(kPodiumBars); }

void DrawScore(Graphics* g, int score, Point topRight) {
    const std::string text = gPlayerProfile.FormatNumber(score);
    const int width = FONT__OINGO_24->StringWidth(text);
    // Taken before the scope shrinks the font, so that half the lost height can move smaller text
    // down to the middle of its line. A score 165 wide is scaled by 132 / 165 = 0.8; without the
    // cast, integer division would give 0.
    const int fullHeight = FONT__OINGO_24->GetHeight();
    const ScopedFont font(g, FONT__OINGO_24, width > kScoreWidth ? static_cast<float>(kScoreWidth) / width : 1);
    g->WriteStringF(text, topRight.x, topRight.y + (fullHeight - FONT__OINGO_24->GetHeight()) / 2, Align::Right);
}

}  // namespace

ScoreRowPainter::ScoreRowPainter(const ScreenLayout& layout, ScoreListStyle style) : layout_(layout), style_(style) {
    // Without the bar's picture, left_ keeps its 0 and rows start at the left edge.
    if (const PCImage* bar = layout.Piece(kLightBar)) left_ = (Board::mWidth - bar->GetWidth()) / 2;
}

void ScoreRowPainter::Update(float ticks) { glowAngle_ = AdvancePhase(glowAngle_, 0.04f * ticks); }

void ScoreRowPainter::Draw(Graphics* g, const ScoreEntry& row, float top, bool own) const {
    const Point at{left_, top};
    DrawBar(g, row.GetPosition(), at, own);
    DrawPlace(g, row.GetPosition(), at);
    DrawPortrait(g, row, at, own);
    g->SetFont(FONT__OINGO_24);
    g->WriteStringCroppedF(row.GetName(), at.x + 149, at.y + 20, kNameWidth);
    DrawScore(g, row.GetScore(), {at.x + 440, at.y + 20});
}

void ScoreRowPainter::DrawBar(Graphics* g, int place, Point at, bool own) const {
    if (own) {
        // Swings between 126 / 255 and 254 / 255, about 0.49 and 1. It multiplies the current
        // alpha, so the glow fades along with whatever fades the list.
        const float strength = (190 + 64 * std::sin(glowAngle_)) / 255;
        const ScopedColor pulse(g, kWhite.WithAlpha(static_cast<int>(g->GetAlpha() * strength)));
        const ScopedDrawMode additive(g, DrawMode::Additive);
        g->DrawImageF(layout_.Piece("tournament_list_bar_player_glow"), at.x - 13, at.y - 13);
    }
    // A podium place wins over the player's own bar: an own row in place 2 shows the glow beneath
    // tournament_list_bar_2.
    if (OnPodium(place)) {
        g->DrawImageF(layout_.Piece(kPodiumBars[place - 1]), at.x, at.y);
    } else if (own) {
        g->DrawImageF(layout_.Piece("tournament_list_bar_player"), at.x, at.y);
    } else {
        const ScopedDrawMode additive(g, DrawMode::Additive);
        // Goes by place and not by position on screen, so a row keeps its shade while the list
        // scrolls.
        g->DrawImageF(layout_.Piece(place % 2 == 0 ? kLightBar : kDarkBar), at.x, at.y);
    }
}

void ScoreRowPainter::DrawPlace(Graphics* g, int place, Point at) const {
    const std::string text = std::to_string(place);
    const auto write = [&](float scale, float dx, float dy) {
        const ScopedFont font(g, FONT__OINGO_24, scale);
        g->WriteStringF(text, at.x + dx, at.y + dy, Align::Center);
    };
    // Returning here also keeps the wooden medal off the podium rows.
    if (OnPodium(place)) return write(0.8f, 45.5f, place == 1 ? 22 : 21);

    if (place <= style_.lastPlaceWithMedal) {
        g->DrawImageF(layout_.Piece("tournament_wooden_medal"), at.x + 29, at.y + 18);
    }
    // Longer places get smaller print: with smallPrintFromDigits at 5, "7" is written at 0.8,
    // "1234" at 0.7 and "12345" at 0.55.
    if (text.size() == 1) {
        write(0.8f, 46.5f, 24);
    } else if (std::ssize(text) < style_.smallPrintFromDigits) {
        write(0.7f, 45.5f, 26);
    } else {
        write(0.55f, 45.5f, 27);
    }
}

void ScoreRowPainter::DrawPortrait(Graphics* g, const ScoreEntry& row, Point at, bool own) const {
    g->DrawImageScaledTLF(own ? IMAGE__PERM_PORTRAIT_MASCOT : row.GetImage(), at.x + 84, at.y + 9, 0.8f, 0.8f);
    // Drawn after the portrait to cover its edges, and before the flag, which lies on top.
    g->DrawImageF(layout_.Piece("tournament_picture_frame"), at.x + 76, at.y + 2);
    g->DrawImageScaledF(row.GetCountryFlagImage(), at.x + 120, at.y + 47, 1.5f, 1.5f);
}
