// The news splash on screen: a picture that drops in from above.

#include <algorithm>

#include "framework/curves/bezier.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "game/assets/menu_assets.h"
#include "game/online/news/news_manager.h"
#include "game/screens/common/button_makers.h"

namespace {

// The picture takes 34 ticks to come in, as 33 steps of 0.03 reach only 0.99.
constexpr float kProgressPerTick = 0.03f;
constexpr int kAboveCenter = 96;

}  // namespace

NewsManager::NewsManager(bool fromButton) : picture_(GetSplashImage()), pictureHandle_(picture_.get()) {
    drawBoardsBelow_ = true;
    // Stays so until the picture has come to rest, when UpdateF turns the buttons on.
    buttons_.SetDisabled(true);
    if (!fromButton) MarkSplashSeen();
    // With no picture, state_ keeps its initial GoingOut and progress_ its 0, so the first UpdateF
    // removes the board again.
    if (!picture_) return;

    picture_->ShrinkRect(1);
    const int x = (mWidth - picture_->GetWidth()) / 2;
    const int y = (mHeight - picture_->GetHeight()) / 2 - kAboveCenter;
    // The button gets the address of pictureHandle_, a plain pointer kept beside the owning
    // picture_, so that member has to live as long as the button.
    AddButton<AlphaButton>(buttons_, Button::Splash, &pictureHandle_, x, y);
    AddCenteredButton(buttons_, Button::Close, &IMAGE__PERM_DIALOG_CLOSE_BUTTON, x + picture_->GetWidth(), y,
                      /*scale=*/0.5f);
    state_ = State::ComingIn;
}

NewsManager::~NewsManager() = default;

Board* NewsManager::UpdateF(float ticks) {
    buttons_.UpdateF(ticks);
    const float step = kProgressPerTick * ticks;
    // The same progress runs both ways, so leaving replays the entrance backwards. The clamp makes
    // the end tests below exact.
    progress_ = std::clamp(progress_ + (state_ == State::GoingOut ? -step : step), 0.0f, 1.0f);
    PlaceButtons();
    if (state_ == State::ComingIn && progress_ >= 1) {
        state_ = State::Shown;
        buttons_.SetDisabled(false);
    } else if (state_ == State::GoingOut && progress_ <= 0) {
        SilentPopBoard();
    }
    return nullptr;
}

void NewsManager::PlaceButtons() {
    const AlphaButton* splash = buttons_.GetButton(Button::Splash);
    if (!splash) return;
    // At progress 0 the lift is the distance from the screen's top to the picture's lower edge: a
    // picture at y 100 and 300 high is raised by 400, just out of sight. The close button moves by
    // the same amount and keeps its place on the corner.
    const float lift = QuadraticBezierCurve1D::oneToZero(progress_) * (splash->y() + splash->height());
    for (const auto& button : buttons_.GetButtonTraverser()) button->setOffset(0, -static_cast<int>(lift));
}

void NewsManager::Draw(Graphics* g) {
    {
        // The screen below darkens to about half, 128 of 255, in step with the movement.
        const ScopedColor shade(g, kBlack.WithAlpha(static_cast<int>(progress_ * 128)));
        g->FillRect(0, 0, mWidth, mHeight);
    }
    const ScopedTint fade(g, kWhite.WithAlpha(static_cast<int>(progress_ * 255)));
    buttons_.Draw(g);
}

void NewsManager::BackButtonPressed() {
    // The buttons are disabled while the splash moves, so the back button does nothing then
    // either.
    if (buttons_.IsEnabled()) Leave();
}

void NewsManager::OnButton(IntCode button) {
    if (button == Button::Splash) OpenURL(GetSplashLink());
    // Both buttons close the splash; the picture opens its link first.
    Leave();
}

void NewsManager::Leave() {
    // Keeps a second press from opening the link again on the way out.
    buttons_.SetDisabled(true);
    state_ = State::GoingOut;
}
