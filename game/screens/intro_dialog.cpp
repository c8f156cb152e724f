/*
 * Shows a message panel with an optional picture and an optional hot spot marked by a pointing
 * hand. The type decides how it closes: by buttons, by a tap anywhere, or by a tap on the hot spot
 * that is passed through to the owner. The constructor sets the panel's place and the buttons; the
 * setters then fill in text, picture and hot spot. Positions are stored in screen coordinates, so
 * a setter that moves something must also redo what depends on it.
 */
#include "game/screens/intro_dialog.h"

#include <cmath>

#include "framework/bridges/device.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "game/actors/bosses/boss_portraits.h"
#include "game/assets/menu_assets.h"
#include "game/assets/sounds.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/screen_layout.h"
#include "game/screens/tutorial_picture.h"

namespace {

constexpr size_t kMaxHeadlineLength = 62;
constexpr size_t kMaxTextLength = 254;
constexpr int kDefaultTextWidth = 420;
constexpr int kPictureGap = 16;
constexpr float kTutorialOkScale = 0.85f;
// How far the middle of the OK button stands above the foot of the panel.
constexpr int kOkRise = 24;
constexpr int kBigPanelOkRise = 16;

}  // namespace

IntroDialog& PushMessage(IntroDialog::Type type, IntroDialog::Panel panel, std::string_view headline,
                         std::string_view text) {
    // Passes no owner, so a PassThrough message made here closes on its hot spot without handing
    // the tap to a board.
    auto& dialog = Board::Push<IntroDialog>(type, nullptr, panel);
    dialog.SetHeadline(headline);
    dialog.SetText(text);
    return dialog;
}

IntroDialog::IntroDialog(Type type, Board* owner, Panel panel)
    : Dialog({.backdrop = Backdrop::None, .appearSound = panel == Panel::Big, .shrinksOnTablet = false}),
      type_(type),
      owner_(owner),
      bigPanel_(panel == Panel::Big),
      font_(bigPanel_ ? FONT__OINGO_32 : FONT__OINGO_24) {
    // Both must be set before PlaceButtons, which works from them. The panel stands 64 above the
    // middle of the screen.
    panelX_ = (mWidth - Scaled(PanelImage()->GetWidth())) / 2;
    topY_ = (mHeight - Scaled(PanelImage()->GetHeight())) / 2 - 64;
    SetTextRectWidth(kDefaultTextWidth);

    if (type == Type::Ok || type == Type::OkCancel) {
        const float okScale = bigPanel_ ? scale_ : scale_ * kTutorialOkScale;
        AddCenteredButton(buttons_, Button::Ok, &IMAGE__PERM_DIALOG_OK_BUTTON, 0, 0, okScale);
    }
    if (type == Type::OkCancel)
        AddCenteredButton(buttons_, Button::Close, &IMAGE__PERM_DIALOG_CLOSE_BUTTON, 0, 0, scale_);
    // The buttons were added at 0, 0 and get their real places here.
    PlaceButtons(/*initial=*/true);
    if (!bigPanel_) PlaySound(SOUND_TUTORIAL_APPEAR);
}

const PCImage* IntroDialog::PanelImage() const { return bigPanel_ ? IMAGE__PERM_DIALOG : IMAGE__PERM_TUT_DIALOG; }

void IntroDialog::SetHeadline(std::string_view text, float scale) {
    headline_ = text.substr(0, kMaxHeadlineLength);
    headlineScale_ = scale * scale_;
}

void IntroDialog::SetText(std::string_view text) { text_ = text.substr(0, kMaxTextLength); }

// With a picture, both are laid out from scratch, which drops the extra shift SetImage gives
// Spikey. Set the width before the image to keep that shift.
void IntroDialog::SetTextRectWidth(int width) {
    textWidth_ = Scaled(width);
    textX_ = (mWidth - textWidth_) / 2;
    if (Picture()) CenterPictureAndText();
}

void IntroDialog::SetImage(PCImage** image, int cel, float scale) {
    image_ = image;
    imageCel_ = cel;
    imageScale_ = scale * scale_;
    if (!Picture()) return;
    CenterPictureAndText();
    // Spikey's picture has wide empty margins for the spikes.
    if (image == &IMAGE__BOSS_SPIKEY_SPIKES_OUT) {
        // Moves text and picture 20 towards each other, which turns the gap of 16 into an overlap
        // of 24 with the empty margin.
        textX_ -= 20;
        imageX_ += 20;
    }
}

// Centres picture, gap and text as one block. On a screen 640 wide, with a picture of 100 and text
// of 420, the picture starts at (640 - 420 - 100 - 16) / 2 = 52 and the text at 168, leaving 52
// free on the right.
void IntroDialog::CenterPictureAndText() {
    const int pictureWidth = static_cast<int>(imageScale_ * Picture()->GetCelWidth());
    imageX_ = (mWidth - textWidth_ - pictureWidth - kPictureGap) / 2;
    textX_ = imageX_ + pictureWidth + kPictureGap;
}

void IntroDialog::SetTopY(int y) {
    topY_ = y;
    // The buttons hold their own positions and would otherwise stay where the panel was. The hot
    // spot belongs to the screen and doesn't move.
    RepositionButtons();
}

void IntroDialog::SetHotSpot(int centerX, int centerY, int size) {
    hotSpot_ = {centerX - size / 2, centerY - size / 2, size, size};
}

void IntroDialog::SetHotSpot(const AlphaButton* button) {
    // A null button leaves the former hot spot in place. The rectangle is a copy, so it doesn't
    // follow a button that moves later.
    if (button) hotSpot_ = {button->x(), button->y(), button->width(), button->height()};
}

std::optional<IntPoint> IntroDialog::HotSpotCenter() const {
    if (!hotSpot_) return std::nullopt;
    return IntPoint{hotSpot_->x + hotSpot_->width / 2, hotSpot_->y + hotSpot_->height / 2};
}

void IntroDialog::RepositionButtons() { PlaceButtons(/*initial=*/false); }

// The first placement centres the OK button on the screen, and later ones on the panel; on a centred panel the two
// differ at most by a pixel.
void IntroDialog::PlaceButtons(bool initial) {
    const auto place = [this](Button id, IntPoint at) {
        // Types without buttons, and Ok without a close button, find null here and are skipped.
        if (AlphaButton* button = buttons_.GetButton(id)) button->setPosition(at.x, at.y);
    };
    place(Button::Ok, OkButtonPosition(initial));
    place(Button::Close, CloseButtonPosition(initial));
}

IntPoint IntroDialog::OkButtonPosition(bool initial) const {
    const PCImage& ok = *IMAGE__PERM_DIALOG_OK_BUTTON;
    const PCImage& panel = *PanelImage();
    if (isTablet() || bigPanel_) {
        const float scale = bigPanel_ ? 1 : kTutorialOkScale;
        const int width = Scaled(scale * ok.GetWidth());
        const int height = Scaled(scale * ok.GetHeight());
        const int x = isTablet() || initial ? (mWidth - width) / 2 : panelX_ + (panel.GetWidth() - width) / 2;
        // Puts the button's middle the given rise above the panel's foot. On a small panel with
        // its foot at 500, a button 80 high starts at 500 - 40 - 24 = 436, so its middle is at
        // 476.
        return {x, topY_ + Scaled(panel.GetHeight()) - height / 2 - (bigPanel_ ? kBigPanelOkRise : kOkRise)};
    }
    const float left = initial ? 0 : panelX_;
    const float span = initial ? mWidth : panel.GetWidth();
    const float width = kTutorialOkScale * ok.GetWidth();
    const float height = kTutorialOkScale * ok.GetHeight();
    return {static_cast<int>(left + (span - width) * 0.5f),
            static_cast<int>(topY_ + panel.GetHeight() - height * 0.5f - kOkRise)};
}

IntPoint IntroDialog::CloseButtonPosition(bool initial) const {
    // Leaves a quarter of the button outside the panel: a button 80 wide on a panel of 500 starts
    // at 440 and ends at 520. The big panel then adjusts this by a few pixels.
    const int right = PanelImage()->GetWidth() - 3 * IMAGE__PERM_DIALOG_CLOSE_BUTTON->GetWidth() / 4;
    const int overhang = IMAGE__PERM_DIALOG_CLOSE_BUTTON->GetHeight() / 8;
    if (!bigPanel_) return {panelX_ + Scaled(right), topY_ - Scaled(overhang)};
    if (isTablet()) return {panelX_ + Scaled(right - 8) - (initial ? 8 : 6), topY_ - Scaled(overhang + 12) + 20};
    return {panelX_ + right - 8, topY_ - overhang + 12};
}

// False without a hot spot. The extra width extends the right side alone. The right edge is
// excluded and the bottom edge included: a spot at 100 with size 50 takes x from 100 to 149 and y
// from 100 to 150.
bool IntroDialog::OverHotSpot(IntPoint at, int extraWidth) const {
    return hotSpot_ && at.x >= hotSpot_->x && at.x < hotSpot_->x + hotSpot_->width + extraWidth &&
           at.y >= hotSpot_->y && at.y <= hotSpot_->y + hotSpot_->height;
}

void IntroDialog::TouchBegan(int x, int y, unsigned touchId) {
    Dialog::TouchBegan(x, y, touchId);
    // Pass-through acts when the touch begins, unlike the other types, which wait for the release.
    if (type_ == Type::PassThrough && AcceptsTouches() && OverHotSpot({x, y}, hotSpotExtraWidth))
        PassTapToOwner(touchId);
}

// Needs a hot spot, which OverHotSpot has just confirmed. The owner gets the tap at the spot's
// centre, so a touch in the extra width still hits the target. The board is popped between the
// owner's touch-down and touch-up, by calling OnClosed directly rather than through Close.
void IntroDialog::PassTapToOwner(unsigned touchId) {
    const IntPoint center = *HotSpotCenter();
    if (owner_) owner_->TouchBegan(center.x, center.y, touchId);
    IntroDialog::OnClosed(MSG_CLOSED);
    if (owner_) owner_->TouchEnded(center.x, center.y, touchId);
}

// Any button but Ok counts as a cancel.
void IntroDialog::OnButton(IntCode button) { Close(button == Button::Ok ? okMessage_ : cancelMessage_); }

void IntroDialog::OnRelease(IntPoint at, IntCode) {
    if (type_ == Type::TapAnywhere) return Close();
    // Releasing on the hot spot counts as OK, here without the extra width.
    if (type_ != Type::PassThrough && buttons_.IsEnabled() && OverHotSpot(at, 0)) Close(okMessage_);
}

void IntroDialog::OnBack() {
    // Back does nothing in a pass-through message, so the player has to tap the spot. OkCancel
    // takes it as a cancel, the others as OK.
    if (type_ != Type::PassThrough) Close(type_ == Type::OkCancel ? cancelMessage_ : okMessage_);
}

void IntroDialog::OnClosed(IntCode message) {
    if (silentPop_) {
        SilentPopBoard();
    } else {
        PopBoard(message);
    }
}

void IntroDialog::Update(float ticks) {
    // Wraps below 720, so 718 plus one tick's 4 becomes 2.
    ghostPhase_ = std::fmod(ghostPhase_ + 4 * ticks, 720.0f);
    handPhase_ = AdvancePhase(handPhase_, 0.05f * ticks);
}

// A longer text pushes the headline of the small panel up.
int IntroDialog::HeadlineOffset(int textLines) const {
    if (bigPanel_) return Scaled(56);
    if (textLines <= 2) return Scaled(58);
    return Scaled(textLines == 3 ? 50 : 42);
}

int IntroDialog::TextTop(int textHeight) const {
    // Centres the text on the panel. For a pass-through message on the small panel the two shifts
    // of 8 cancel out, which leaves textAddY_ as the sole offset.
    int top = topY_ + (Scaled(PanelImage()->GetHeight()) - textHeight) / 2 + Scaled(textAddY_);
    if (!bigPanel_) top -= Scaled(8);
    if (type_ == Type::PassThrough) top += Scaled(8);  // There is no button to leave room for.
    return top;
}

void IntroDialog::DrawContent(Graphics* g) {
    int lines = 0;
    {
        // The lines are counted in the body font before anything is drawn, because the headline's
        // height depends on them. The scope ends here so that the headline can set its own font.
        const ScopedFont body(g, font_, scale_);
        lines = g->WordWrappedLines(text_, textWidth_);
    }
    g->DrawImageScaledTL(PanelImage(), panelX_, topY_, scale_, scale_);
    buttons_.Draw(g);
    {
        const ScopedFont font(g, FONT__OINGO_48, headlineScale_);
        const ScopedColor cream(g, kHeadlineColor.WithAlpha(Alpha()));
        g->WriteString(headline_, mWidth / 2, topY_ + HeadlineOffset(lines), Align::Center);
    }
    if (Picture()) DrawPicture(g);
    const ScopedFont body(g, font_, scale_);
    const ScopedTint white(g, kWhite.WithAlpha(Alpha()));
    // The height must be measured with the body font and width used for writing, or the text would
    // sit off centre.
    g->WriteStringWordWrapped(text_, textX_, TextTop(g->WordWrappedHeight(text_, textWidth_)), textWidth_,
                              Align::Center);
}

void IntroDialog::DrawPicture(Graphics* g) const {
    const int panelHeight = Scaled(PanelImage()->GetHeight());
    if (!bigPanel_) {
        // The small panel leaves the picture to TutorialPicture, which takes the running ghost
        // phase. The big panel draws a still cel, centred in its height.
        TutorialPicture{image_, imageCel_, imageScale_, ghostPhase_}.Draw(g, imageX_, topY_ - 6, panelHeight);
        return;
    }
    const int height = static_cast<int>(imageScale_ * Picture()->GetCelHeight());
    g->DrawImageScaledTL(Picture(), imageX_, topY_ + (panelHeight - height) / 2, imageScale_, imageScale_,
                         Picture()->GetCelRect(imageCel_));
}

void IntroDialog::DrawOverlay(Graphics* g) {
    // The hand appears for any type of message, as soon as a hot spot is set.
    if (const auto center = HotSpotCenter())
        DrawPointingHand(g, {center->x + 8.0f, center->y + 8.0f}, handPhase_, handAngle_);
}
