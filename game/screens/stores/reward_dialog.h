#pragma once

#include "game/assets/atlas.h"
#include "game/screens/common/dialog.h"

// The gift for a watched video. The coins are paid once it has gone out.
class RewardDialog : public Dialog {
public:
    enum class Type { Coins100, Coins500, Coins1000 };
    enum class Button { Ok = 1 };

    explicit RewardDialog(Type type);

    bool popWithZero = false;  // It closes with MSG_CLOSED in place of MSG_DISMISSED.

private:
    void OnButton(IntCode) override { Close(); }
    void OnClosed(IntCode) override;
    void DrawContent(Graphics* g) override;
    // The button slides with the panel, but at its own size.
    void DrawOverlay(Graphics* g) override;

    Type type_;
    Atlas atlas_{"graphics/your_gift_atlas"};
    IntPoint panel_ = StandardPanelPosition();
};
