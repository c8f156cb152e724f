#pragma once

#include "desktop/stand_ins/dialogs/dialog.h"

namespace desktop {

// A few lines to read, and an OK button.
class NoticeDialog : public Dialog {
public:
    NoticeDialog(std::string title, std::string text, std::function<void()> onDismissed = {});

private:
    void DrawContent(Canvas& canvas) override;
    void OnButton(DialogButton id) override;

    std::string text_;
    std::function<void()> onDismissed_;
};

}  // namespace desktop
