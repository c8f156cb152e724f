/*
 * Carries a dialog from its delay through opening and closing. Close starts the way out and gives
 * the effect a message; UpdateF notices when that is over and hands the message to OnClosed. Until
 * the delay is up, the dialog draws nothing and takes no touches. Reopen turns a closing dialog
 * back.
 */
#include "game/screens/common/dialog.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/widgets/clouds.h"
#include "game/assets/menu_assets.h"

IntPoint StandardPanelPosition() {
    return {(Board::mWidth - IMAGE__PERM_DIALOG->GetWidth()) / 2,
            (Board::mHeight - IMAGE__PERM_DIALOG->GetHeight()) / 2 - 64};
}

void DrawShade(Graphics* g, float amount) {
    const ScopedColor black(g, kBlack.WithAlpha(static_cast<int>(amount * 64)));
    g->FillRect(0, 0, Board::mWidth + 2, Board::mHeight + 2);
}

Dialog::Dialog(DialogStyle style) : style_(style) {
    drawBoardsBelow_ = true;
    shrinksOnTablet_ = style.shrinksOnTablet;
    effect_.SetDuration(style.seconds);
    effect_.In();
    if (style.appearSound) PlayDialogAppearSound();
}

Board* Dialog::UpdateF(float ticks) {
    if (style_.delay > 0) {
        style_.delay -= ticks;
        // With delayEndsIdle set, the update in which the delay runs out does nothing more.
        if (style_.delay > 0 || style_.delayEndsIdle) return nullptr;
    }
    buttons_.UpdateF(ticks);
    effect_.UpdateF(ticks);
    const Board* current = GetTopBoard();
    Update(ticks);
    // Update may have opened or closed a board; then OnClosed waits for a later update that leaves
    // the top board alone.
    if (effect_.IsOut() && GetTopBoard() == current) OnClosed(effect_.Message());
    return nullptr;
}

void Dialog::Draw(Graphics* g) {
    if (style_.delay > 0) return;
    if (style_.backdrop == Backdrop::Clouds) Clouds::Draw(g, Opacity());
    if (style_.backdrop == Backdrop::Shade) DrawShade(g, Opacity());
    {
        const ScopedState state(g);
        effect_.Execute(g, ContentScale());
        const ScopedTint fade(g, kWhite.WithAlpha(Alpha()));
        DrawContent(g);
        g->ResetScale();
    }
    // The overlay fades with the content but is drawn outside its scaling.
    const ScopedTint fade(g, kWhite.WithAlpha(Alpha()));
    DrawOverlay(g);
}

void Dialog::BackButtonPressed() {
    // Close disables the buttons, so a second press cannot close the dialog twice.
    if (style_.delay <= 0 && buttons_.IsEnabled()) OnBack();
}

void Dialog::Close(IntCode message) {
    buttons_.SetDisabled(true);
    effect_.Out(message);
}

void Dialog::Reopen() {
    buttons_.SetDisabled(false);
    effect_.In();
}

bool Dialog::AcceptsTouches() const { return style_.delay <= 0 && (effect_.IsIn() || !style_.waitsUntilIn); }

float Dialog::Opacity() const {
    return style_.easedFade ? QuadraticBezierCurve1D::zeroToOne(effect_.GetParam()) : effect_.GetParam();
}

Rect Dialog::OnScreen(const Rect& content) const {
    const float scale = effect_.GetScale(ContentScale());
    // Scaled about the middle of the screen: with a width of 1000 and a scale of 0.5, x = 100 goes
    // to 50 + 250 = 300.
    return {scale * content.x + (mWidth - scale * mWidth) / 2, scale * content.y + (mHeight - scale * mHeight) / 2,
            scale * content.width, scale * content.height};
}

void Dialog::ClipContent(Graphics* g, const Rect& content) const {
    const Rect clip = OnScreen(content);
    g->SetClipRect(static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.width),
                   static_cast<int>(clip.height));
}
