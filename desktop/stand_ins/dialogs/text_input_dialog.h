#pragma once

#include "desktop/stand_ins/dialogs/dialog.h"

namespace desktop {

// Asks for one line of UTF-8 text.
class TextInputDialog : public Dialog {
public:
    // Without a text when the player cancelled.
    using Answer = std::function<void(const std::optional<std::string>& text)>;

    TextInputDialog(std::string title, std::string_view text, Answer answer);

    void OnKeyReleased(engine::Key key) override;
    void OnText(std::string_view utf8) override;

private:
    void DrawContent(Canvas& canvas) override;
    void OnButton(DialogButton id) override;
    void Append(std::string_view utf8);
    std::string Text() const;

    std::vector<std::string> characters_;
    Answer answer_;
};

}  // namespace desktop
