/*
 * Shows a paragraph over a single OK button and hands the caller's callback to Finish.
 */
#include "desktop/stand_ins/dialogs/notice_dialog.h"

namespace desktop {

NoticeDialog::NoticeDialog(std::string title, std::string text, std::function<void()> onDismissed)
    : Dialog(DialogKind::Notice, kShortPanel, std::move(title)),
      text_(std::move(text)),
      onDismissed_(std::move(onDismissed)) {
    AddButton(DialogButton::Accept, Slot::Middle, "OK");
}

void NoticeDialog::DrawContent(Canvas& canvas) { canvas.Paragraph(text_, {0, 162}); }

// The id is ignored, so cancelling and accepting both lead to onDismissed_.
void NoticeDialog::OnButton(DialogButton) { Finish(onDismissed_); }

}  // namespace desktop
