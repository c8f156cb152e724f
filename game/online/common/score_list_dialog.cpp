/*
 * Shows a window onto a long score list and lets the player drag it. The scroll position counts
 * rows, not pixels: its whole part picks the top row, and its fraction slides the rows upwards. A
 * screen has to call SetRowCount before ScrollToRow, which clamps to the limits set there.
 */
#include "game/online/common/score_list_dialog.h"

#include <algorithm>

#include "framework/bridges/device.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/util/geometry_ops.h"
#include "framework/widgets/thinker.h"
#include "game/assets/menu_assets.h"
#include "game/online/score_entry.h"

namespace {

constexpr float kRowPitch = DragScroller::kScoreRows.pixelsPerUnit;
constexpr float kRowsInViewAtEnd = 6.5f;
constexpr int kMaxRowCount = 1 << 24;  // The scroll position is a float, which counts no further.
constexpr int kOwnRowFromTop = 5;

// From the top of the background.
constexpr int kWindowTop = 158;
constexpr int kWindowHeight = 502;
constexpr int kFirstRowTop = 170;
constexpr int kThumbTrackTop = 186;

}  // namespace

ScoreListDialog::ScoreListDialog(std::string_view layoutPath, ScoreListStyle style)
    : BannerDialog(layoutPath, /*pauseTicks=*/0),
      connected_(HasConnection()),
      listStyle_(style),
      painter_(layout_, style),
      corner_(layout_.Position("bg")) {}

void ScoreListDialog::SetRowCount(int count) {
    rowCount_ = std::min(count, kMaxRowCount);
    // A list of 100 rows stops at 93.5, with half of one row and six whole ones in view.
    scroller_.SetLimits({}, {0, rowCount_ - kRowsInViewAtEnd});
}

void ScoreListDialog::ScrollToRow(int index) { scroller_.position = scroller_.Clamped({0, static_cast<float>(index)}); }

// Position 20 is index 19; scrolling to 15 shows it as the fifth row. Places below 8, and the
// unknown 0, go to the top.
void ScoreListDialog::ScrollToOwnRow() { ScrollToRow(ownPosition_ < kRowsDrawn ? 0 : ownPosition_ - kOwnRowFromTop); }

void ScoreListDialog::Animate(float ticks) {
    BannerDialog::Animate(ticks);
    painter_.Update(ticks);
    if (Busy()) Thinker::UpdateF(ticks);
}

void ScoreListDialog::OnPress(IntPoint at, IntCode button) {
    if (button != 0) return PlayClickSound();
    // A touch beside the buttons catches a list that is still gliding.
    scroller_.Stop();
    if (buttons_.IsEnabled()) scroller_.Press(at);
}

void ScoreListDialog::OnMove(IntPoint at, IntCode) {
    if (scroller_.Dragging()) {
        // The drag area counts only at the start, so a drag goes on when the finger leaves it.
        scroller_.Drag(at);
    } else if (scroller_.LeftDeadZone(at) && InDragArea(at) && buttons_.IsEnabled()) {
        scroller_.StartDrag(at);
        // Drops the pressed button, so that letting go after a drag does not trigger it.
        buttons_.Abort();
    }
}

void ScoreListDialog::OnRelease(IntPoint, IntCode) { scroller_.Release(); }

bool ScoreListDialog::InDragArea(IntPoint at) const {
    const int x = at.x - corner_.x;
    const int y = at.y - corner_.y;
    return y > 142 && y < 638 && x > 32 && x < layout_.Size("bg").x - 32;
}

void ScoreListDialog::DrawContent(Graphics* g) {
    layout_.DrawElement(g, "bg");
    if (connected_) {
        if (ShowsList()) DrawScoreEntries(g);
    } else {
        DrawNoConnection(g);
    }
    if (Busy()) Thinker::Draw(g);
    DrawHeadline(g);
    DrawScrollbar(g);
    DrawCaption(g);
    buttons_.Draw(g);
}

void ScoreListDialog::DrawScoreEntries(Graphics* g) const {
    ClipContent(g, RectOf(corner_.x, corner_.y + kWindowTop, mWidth, kWindowHeight));
    // At 3.25 the first row, index 3, starts a quarter of a row above its place. VisibleRows must
    // therefore begin at TopRow.
    float top = corner_.y + kFirstRowTop - (scroller_.position.y - TopRow()) * kRowPitch;
    for (const ScoreEntry* row : VisibleRows()) {
        painter_.Draw(g, *row, top, /*own=*/ownPosition_ > 0 && row->GetPosition() == ownPosition_);
        top += kRowPitch;
    }
    // The clipping has to end here, because the top fade starts 4 above the window and would be
    // cut.
    g->ClearClipRect();
    g->DrawImage(layout_.Piece("tournament_top_fade"), corner_.x, corner_.y + 154);
    g->DrawImage(layout_.Piece("tournament_btm_fade"), corner_.x, corner_.y + 632);
}

void ScoreListDialog::DrawNoConnection(Graphics* g) const {
    g->DrawImage(layout_.Piece("no_connection"), corner_.x + 221, corner_.y + 341);
    const ScopedColor yellow(g, Color(255, 234, 0, Alpha()));
    g->SetFont(FONT__OINGO_40);
    g->WriteString("No Connection", mWidth / 2, corner_.y + 289, Align::Center);
}

void ScoreListDialog::DrawScrollbar(Graphics* g) const {
    if (rowCount_ < kRowsDrawn) return;
    g->DrawImage(layout_.Piece("scrollbar_groove"), corner_.x + 558, corner_.y + kThumbTrackTop - 3);
    const float track = listStyle_.thumbTrack;
    // The half row matches the one in `share`: with 100 rows the content is 94 rows, and the last
    // position, 93.5, gives a share of exactly 1, the thumb at the bottom.
    const float content = (rowCount_ - kRowsInViewAtEnd + 0.5f) * kRowPitch;
    // Long lists would shrink the thumb to nothing and short ones would fill the track, so its
    // length stays between 48 and three quarters of the track.
    const float length = std::clamp(track * track / content, 48.0f, 0.75f * track);
    const float share = (scroller_.position.y + 0.5f) * kRowPitch / content;
    scroller_.DrawThumb(g, corner_.y + kThumbTrackTop + (track - length) * share, length,
                        effect_.GetScale(ContentScale()));
}
