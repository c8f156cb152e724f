/*
 * Holds the state of the age box and of the small print, which OnButton changes and DrawContent
 * shows. Accept ends the dialog and passes on the state of the box, ticked or not.
 */
#include "desktop/stand_ins/dialogs/terms_dialog.h"

namespace desktop {
namespace {

constexpr float kCheckBoxY = 436;

}  // namespace

// The base is initialized before the members, so the title is read before texts is moved from.
TermsDialog::TermsDialog(Texts texts, Answer answer)
    : Dialog(DialogKind::Terms, kMediumPanel, texts.title), texts_(std::move(texts)), answer_(std::move(answer)) {
    AddControl(DialogButton::AgeBox, {0, kCheckBoxY}, {400, 72});
    AddButton(DialogButton::Terms, Slot::Left, "Terms");
    AddButton(DialogButton::Accept, Slot::Right, "Accept");
}

void TermsDialog::OnText(std::string_view utf8) {
    if (utf8 == " ") OnButton(DialogButton::AgeBox);
}

void TermsDialog::DrawContent(Canvas& canvas) {
    canvas.Piece("guardian", {0, 156});
    canvas.Paragraph(showingSmallPrint_ ? texts_.smallPrint : texts_.introduction, {0, 318});
    canvas.Piece(ticked_ ? "box_ticked" : "box_empty", {-158, kCheckBoxY});
    canvas.Line(texts_.checkBoxLabel, {-120, kCheckBoxY}, {.maxWidth = 320, .align = Align::Left, .color = kHighlight});
}

// Cancel matches none of these tests, which is what keeps the dialog open.
void TermsDialog::OnButton(DialogButton id) {
    if (id == DialogButton::AgeBox) ticked_ = !ticked_;
    if (id == DialogButton::Terms) ShowTerms();
    if (id == DialogButton::Accept) Finish(std::bind_front(answer_, ticked_));
}

// The small print is a fallback: it appears when OpenAddress returns false, and a second failure
// hides it again. A page that opens brings back the introduction.
void TermsDialog::ShowTerms() { showingSmallPrint_ = !engine::OpenAddress(texts_.termsPage) && !showingSmallPrint_; }

}  // namespace desktop
