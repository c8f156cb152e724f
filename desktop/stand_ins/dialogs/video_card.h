#pragma once

#include "desktop/stand_ins/dialogs/dialog.h"

namespace desktop {

// Plays for a few seconds in place of an ad, and closes by itself unless the player skips it.
class VideoCard : public Dialog {
public:
    using Answer = std::function<void(bool watched)>;

    VideoCard(DialogKind kind, Answer answer);

    void Update(float seconds) override;

private:
    void DrawContent(Canvas& canvas) override;
    void OnButton(DialogButton id) override;

    Answer answer_;
};

}  // namespace desktop
