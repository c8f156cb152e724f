/*
 * Edits a line of text as a list of characters, each a string with its UTF-8 bytes. The initial
 * text, typing and pasting all go through Append, which applies the limit and the filter; Text
 * joins the list again for drawing and for the answer.
 */
#include "desktop/stand_ins/dialogs/text_input_dialog.h"

#include <cmath>
#include <numeric>

#include "framework/util/strings.h"

namespace desktop {
namespace {

constexpr std::size_t kMaxCharacters = 32;
constexpr float kFieldY = 168;

// The two ranges of control characters, on either side of printable ASCII: a line feed, 0x0A, is
// refused, while 0xA0 is let through.
bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

}  // namespace

TextInputDialog::TextInputDialog(std::string title, std::string_view text, Answer answer)
    : Dialog(DialogKind::TextInput, kShortPanel, std::move(title)), answer_(std::move(answer)) {
    AddButton(DialogButton::Cancel, Slot::Left, "Cancel");
    AddButton(DialogButton::Accept, Slot::Right, "OK");
    Append(text);
}

void TextInputDialog::OnKeyReleased(engine::Key key) {
    // One element is one decoded character, so a letter of two bytes goes as a whole.
    if (key == engine::Key::Backspace && !characters_.empty()) characters_.pop_back();
    Dialog::OnKeyReleased(key);
}

void TextInputDialog::OnText(std::string_view utf8) { Append(utf8); }

// What is pasted may be of any length and hold line ends. It stops at the first character that the game cannot decode.
void TextInputDialog::Append(std::string_view utf8) {
    while (characters_.size() < kMaxCharacters) {
        const char* start = utf8.data();
        // Reading moves the front of utf8 forward, so the bytes from start to the new front are
        // this character's.
        const char32_t character = readNextChar(utf8);
        if (character == 0) return;
        if (!IsControl(character)) characters_.emplace_back(start, utf8.data());
    }
}

std::string TextInputDialog::Text() const {
    return std::accumulate(characters_.begin(), characters_.end(), std::string());
}

void TextInputDialog::DrawContent(Canvas& canvas) {
    canvas.Piece("text_field", {0, kFieldY});
    const float width = canvas.Line(Text(), {0, kFieldY}, {.scale = 1.25f, .maxWidth = 410});
    // Lit for the first 0.6 of each second.
    const bool caretLit = std::fmod(SecondsShown(), 1.0f) < 0.6f;
    if (caretLit) canvas.Line("|", {width / 2 + 6, kFieldY - 2}, {.scale = 1.25f, .color = kHighlight});
}

void TextInputDialog::OnButton(DialogButton id) {
    // Accepting an empty field answers an empty string, which differs from the nullopt of a
    // cancel.
    Finish(std::bind_front(answer_, id == DialogButton::Accept ? std::optional(Text()) : std::nullopt));
}

}  // namespace desktop
