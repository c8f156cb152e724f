#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/screens/common/dialog.h"
#include "game/screens/common/messages.h"

class ImageFont;
class PCImage;

// The game's one popup for notices, questions and tutorials: a headline, a text, perhaps a picture, and perhaps a
// hand that points at something behind it.
class IntroDialog : public Dialog {
public:
    enum class Type {
        TapAnywhere = 0,
        Ok = 1,
        OkCancel = 2,
        PassThrough = 3,  // Only a tap on the hot spot closes it, and the owner gets that tap.
    };
    enum class Panel { Tutorial, Big };
    enum class Button { Ok = 1, Close = 2 };

    // `owner` may be null.
    IntroDialog(Type type, Board* owner, Panel panel);

    void SetHeadline(std::string_view text, float scale = 0.85f);
    void SetText(std::string_view text);
    void SetTextRectWidth(int width);
    void SetTextAddY(int dy) { textAddY_ = dy; }
    void SetFont(ImageFont* font) { font_ = font; }
    void SetImage(PCImage** image, int cel, float scale);
    void SetTopY(int y);
    void SetOKMessage(IntCode message) { okMessage_ = message; }
    void SetCancelMessage(IntCode message) { cancelMessage_ = message; }
    void SetHotSpot(int centerX, int centerY, int size);
    void SetHotSpot(const AlphaButton* button);
    void SetHandAngle(float degrees) { handAngle_ = degrees; }
    // The screen below gets no Popped.
    void SetSilentPop(bool silent) { silentPop_ = silent; }
    void SetDarken(bool darken) { style_.backdrop = darken ? Backdrop::Shade : Backdrop::None; }
    void RemoveDude() {}
    void RepositionButtons();

    Type GetType() const { return type_; }
    const std::string& Headline() const { return headline_; }
    const std::string& Text() const { return text_; }
    std::optional<IntPoint> HotSpotCenter() const;

    void TouchBegan(int x, int y, unsigned touchId) override;

    int hotSpotExtraWidth = 0;  // Widens a pass-through hot spot to the right.

protected:
    void OnButton(IntCode button) override;
    void OnRelease(IntPoint at, IntCode button) override;
    void OnBack() override;
    void OnClosed(IntCode message) override;
    void Update(float ticks) override;
    void DrawContent(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;

    IntCode okMessage_ = MSG_OK;
    IntCode cancelMessage_ = MSG_CLOSED;
    int panelX_ = 0;
    int topY_ = 0;

private:
    struct HotSpot {
        int x;
        int y;
        int width;
        int height;
    };

    const PCImage* PanelImage() const;
    const PCImage* Picture() const { return image_ ? *image_ : nullptr; }
    // A length of the phone's design as it is on this device.
    int Scaled(float length) const { return static_cast<int>(scale_ * length); }
    bool OverHotSpot(IntPoint at, int extraWidth) const;
    void PassTapToOwner(unsigned touchId);
    void CenterPictureAndText();
    void PlaceButtons(bool initial);
    IntPoint OkButtonPosition(bool initial) const;
    IntPoint CloseButtonPosition(bool initial) const;
    int HeadlineOffset(int textLines) const;
    int TextTop(int textHeight) const;
    void DrawPicture(Graphics* g) const;

    Type type_;
    Board* owner_;
    bool bigPanel_;
    float scale_ = TabletScale();
    ImageFont* font_;
    std::string headline_;
    float headlineScale_ = scale_;
    std::string text_;
    int textX_ = 0;
    int textWidth_ = 0;
    int textAddY_ = 0;
    PCImage** image_ = nullptr;
    int imageCel_ = 0;
    int imageX_ = 0;
    float imageScale_ = 1.15f * scale_;
    std::optional<HotSpot> hotSpot_;
    float handPhase_ = 0;
    float handAngle_ = 0;
    float ghostPhase_ = 0;
    bool silentPop_ = false;
};

// Opens a message over the current screen, and hands it back for further settings.
IntroDialog& PushMessage(IntroDialog::Type type, IntroDialog::Panel panel, std::string_view headline,
                         std::string_view text);
