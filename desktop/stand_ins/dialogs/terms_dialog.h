#pragma once

#include "desktop/stand_ins/dialogs/dialog.h"

namespace desktop {

// Asks the player to accept the terms and to tick the age box, which Space does too. It cannot be cancelled.
class TermsDialog : public Dialog {
public:
    struct Texts {
        std::string title;
        std::string introduction;
        std::string checkBoxLabel;
        std::string termsPage;
        std::string smallPrint;  // What the Terms button shows when there is no page to open.
    };
    using Answer = std::function<void(bool ticked)>;

    TermsDialog(Texts texts, Answer answer);

    void OnText(std::string_view utf8) override;

private:
    void DrawContent(Canvas& canvas) override;
    void OnButton(DialogButton id) override;
    void ShowTerms();

    Texts texts_;
    Answer answer_;
    bool ticked_ = false;
    bool showingSmallPrint_ = false;
};

}  // namespace desktop
