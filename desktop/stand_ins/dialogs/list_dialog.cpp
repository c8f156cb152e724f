/*
 * Draws the slice of rows_ that belongs to page_, eight rows at a time, on the tall panel. The
 * constructor settles the controls from the number of rows, then OnButton changes page_ and
 * DrawContent works out its slice from it.
 */
#include "desktop/stand_ins/dialogs/list_dialog.h"

#include "framework/util/strings.h"

namespace desktop {
namespace {

constexpr int kRowsPerPage = 8;
constexpr float kFirstRowY = 124;
constexpr float kRowSpacing = 68;
constexpr float kTextEdge = 234;

void DrawRow(Canvas& canvas, const ListDialog::Row& row, float y) {
    canvas.Piece("row", {0, y});
    // The value comes before the name, as its width decides the room left: a value 100 wide leaves
    // 2 * 234 - 100 - 20 = 348.
    const float valueWidth =
        row.done ? 0 : canvas.Line(row.value, {kTextEdge, y}, {.align = Align::Right, .color = kHighlight});
    if (row.done) canvas.Piece("row_done", {kTextEdge - 18, y});
    canvas.Line(row.name, {-kTextEdge, y}, {.maxWidth = 2 * kTextEdge - valueWidth - 20, .align = Align::Left});
}

}  // namespace

ListDialog::ListDialog(DialogKind kind, std::string title, std::vector<Row> rows)
    : Dialog(kind, kTallPanel, std::move(title)), rows_(std::move(rows)) {
    // The arrows are added on either side of OK, so that the focus passes them in the order they
    // stand on the panel.
    const bool paged = PageCount() > 1;
    if (paged) AddControl(DialogButton::PreviousPage, {-196, FootY()}, {84, 84}, "button_previous");
    AddButton(DialogButton::Accept, Slot::Middle, "OK");
    if (paged) AddControl(DialogButton::NextPage, {196, FootY()}, {84, 84}, "button_next");
}

// Rounds up: 8 rows make one page, 9 make two and none make zero. OnButton divides by this count
// only for the arrows, which exist from two pages on.
int ListDialog::PageCount() const { return (static_cast<int>(rows_.size()) + kRowsPerPage - 1) / kRowsPerPage; }

void ListDialog::DrawContent(Canvas& canvas) {
    const int first = page_ * kRowsPerPage;
    for (int line = 0; line < kRowsPerPage && first + line < std::ssize(rows_); ++line) {
        DrawRow(canvas, rows_[first + line], kFirstRowY + line * kRowSpacing);
    }
    const std::string footnote =
        PageCount() > 1 ? FormatString("Page %d of %d", page_ + 1, PageCount()) : "Kept on this computer";
    canvas.Line(footnote, {0, 660}, {.scale = 0.8f});
}

void ListDialog::OnButton(DialogButton id) {
    switch (id) {
        // Adding PageCount() - 1 steps back without going negative: of 3 pages, page 0 leads to (0
        // + 2) % 3 = 2.
        case DialogButton::PreviousPage: page_ = (page_ + PageCount() - 1) % PageCount(); break;
        case DialogButton::NextPage: page_ = (page_ + 1) % PageCount(); break;
        default: Close();
    }
}

}  // namespace desktop
