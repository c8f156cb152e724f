#pragma once

#include <vector>

#include "game/online/common/banner_dialog.h"
#include "game/online/common/score_row_painter.h"
#include "game/screens/common/drag_scroller.h"

// The view of both online score lists: a window of rows that is dragged and flung, with the player's own row lit.
// The screen says which rows there are.
class ScoreListDialog : public BannerDialog {
public:
    using Rows = std::vector<const ScoreEntry*>;

    static constexpr int kRowsDrawn = 8;  // Seven fit the window, and one more is cut by its edge.

    // The rows from the top of the window on, at most kRowsDrawn.
    virtual Rows VisibleRows() const = 0;
    // The player's place; 0 when it is not known.
    int OwnPosition() const { return ownPosition_; }

    void MenuButtonPressed() override { BackButtonPressed(); }

protected:
    ScoreListDialog(std::string_view layoutPath, ScoreListStyle style);

    // Whether to show the spinner.
    virtual bool Busy() const = 0;
    // Whether to draw the list window, whose fades frame it even while it is empty.
    virtual bool ShowsList() const { return true; }
    // Draws the screen's own additions, over the list and under the buttons.
    virtual void DrawCaption(Graphics* /*g*/) const {}

    // Of the whole list, which may be more than is loaded.
    void SetRowCount(int count);
    int RowCount() const { return rowCount_; }
    // The index of the row at the top of the window.
    int TopRow() const { return static_cast<int>(scroller_.position.y); }
    void ScrollToRow(int index);
    void ScrollToOwnRow();

    void Animate(float ticks) override;
    void OnPress(IntPoint at, IntCode button) override;
    void OnMove(IntPoint at, IntCode button) override;
    void OnRelease(IntPoint at, IntCode button) override;
    void DrawContent(Graphics* g) override;

    DragScroller scroller_{DragScroller::kScoreRows};
    int ownPosition_ = 0;
    bool connected_;

private:
    bool InDragArea(IntPoint at) const;
    void DrawScoreEntries(Graphics* g) const;
    void DrawNoConnection(Graphics* g) const;
    void DrawScrollbar(Graphics* g) const;

    ScoreListStyle listStyle_;
    ScoreRowPainter painter_;
    IntPoint corner_;  // Of the background.
    int rowCount_ = 0;
};
