/*
 * Lays the pause menu over the boards below and moves its pieces in and out. A button that closes
 * it passes its id to GoOut, which hands it to the effects as their message; UpdateF reads it back
 * when all of them are out. Leaving the level also starts a screen fade, whose message says where
 * to go. The web links open a page and leave the menu as it is.
 */
#include "game/screens/menus/pause_board.h"

#include <algorithm>

#include "engine/settings.h"
#include "framework/bridges/device.h"
#include "framework/bridges/net/addresses.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/scene/transition.h"
#include "framework/widgets/clouds.h"
#include "framework/widgets/wobble_button.h"
#include "game/playfield/model/messages.h"
#include "game/profile/player_profile.h"
#include "game/screens/options/options_board.h"

PauseBoard::PauseBoard() {
    drawBoardsBelow_ = true;
    AddPanelButton(Button::Levels, "levels_btn");
    AddPanelButton(Button::Help, "help_btn");
    AddPanelButton(Button::Options, "options_btn");
    AddPanelButton(Button::Replay, "replay_btn");
    AddPanelButton(Button::Resume, "play_btn");
    AddLinkButton(Button::Follow, "follow_btn");
    AddLinkButton(Button::More, "more_btn");
    // Comes after the buttons have been added, and before ComeIn, which starts the effects with
    // the times set here.
    SetUpEffects();
    ComeIn();
    PlayDialogAppearSound();
}

void PauseBoard::AddPanelButton(Button id, std::string_view element) {
    auto& button = buttons_.add<WobbleButton>(id, layout_.Element(element));
    if (!isTablet()) return;
    // The panel is drawn smaller, and its buttons move in with it.
    const float scale = TabletScale();
    // Shrinks the distance to the panel's centre and then shifts by 8: with a scale of 0.8 and the
    // centre at 320, a button at 120 goes to 152.
    const auto towards = [scale](int center, int at) { return static_cast<int>((at - center) * scale + center - 8); };
    button.setPosition(towards(mWidth / 2, button.x()), towards(layout_.Center("pause_background").y, button.y()));
    button.setScale(scale, scale);
}

void PauseBoard::AddLinkButton(Button id, std::string_view element) {
    auto& button = buttons_.add<WobbleButton>(id, layout_.Element(element));
    // Keeps the lower edge on the screen: a button 100 high that the layout puts at 900 moves up
    // to 860 on a screen of 960.
    button.setPosition(button.x(), std::min(button.y(), mHeight - button.height()));
    if (isTablet()) button.setScale(TabletScale(), TabletScale());
}

void PauseBoard::SetUpEffects() {
    for (SlideIO* slide : {&panelEffect_, &titleEffect_, &clockEffect_}) slide->SetDuration(0.6f);
    panelEffect_.SetPoint(1, -0.9f, 1.5f);
    // The delays stagger the entrance: the clock starts before the title, and the buttons follow
    // last.
    titleEffect_.SetDelay(9);
    clockEffect_.SetDelay(4);
    buttonEffect_.SetupButtons(&buttons_);
    buttonEffect_.SetDuration(25);
    buttonEffect_.SetDelay(10);
    buttonEffect_.SetDelayStepValue(35);
}

void PauseBoard::ComeIn() {
    for (IOEffect* effect : Effects()) effect->In();
    buttons_.SetDisabled(false);
}

void PauseBoard::GoOut(Button reason) {
    for (IOEffect* effect : Effects()) effect->Out(reason);
    // Locks out a second tap and the Back key, so the reason can't change on the way out.
    buttons_.SetDisabled(true);
}

void PauseBoard::LeaveLevel(Button reason, IntCode message) {
    GoOut(reason);
    // The fade carries the message, because UpdateF does nothing for these two reasons.
    GetTransition()->FadeOut(this, message);
    gPlayerProfile.Save();
    gPlayerProfile.SaveAchievements();
}

void PauseBoard::OnButton(IntCode button) {
    switch (button.as<Button>()) {
        case Button::Levels: return LeaveLevel(Button::Levels, MSG_TO_MAP);
        case Button::Replay: return LeaveLevel(Button::Replay, MSG_REPLAY);
        case Button::Options:
        case Button::Resume: return GoOut(button.as<Button>());
        case Button::Help: return OpenURL(WebSiteURL(kHelpPage));
        case Button::Follow: return OpenURL(engine::settings().socialPage);
        case Button::More: return OpenURL(WebSiteURL());
    }
}

void PauseBoard::BackButtonPressed() {
    if (buttons_.IsEnabled()) GoOut(Button::Resume);
}

Board* PauseBoard::UpdateF(float ticks) {
    for (IOEffect* effect : Effects()) effect->UpdateF(ticks);
    angle_ = AdvancePhase(angle_, 0.02f * ticks);
    buttons_.UpdateF(ticks);
    // Nothing happens until the last effect is out, so the menu is gone from view before the game
    // resumes or the options open.
    if (!std::ranges::all_of(Effects(), &IOEffect::IsOut)) return nullptr;

    if (buttonEffect_.Message() == Button::Resume) PopBoard(MSG_RESUME);
    if (buttonEffect_.Message() == Button::Options) Push<OptionsBoard>();
    return nullptr;
}

void PauseBoard::Draw(Graphics* g) {
    const float amount = buttonEffect_.GetParam();
    Clouds::Draw(g, QuadraticBezierCurve1D::zeroToOne(amount));
    const ScopedTint fade(g, kWhite.WithAlpha(ToAlpha(amount)));
    // The opposite direction and the different offsets keep the three pieces from breathing in
    // step.
    DrawPiece(g, panelEffect_, "pause_background", Breathing(-angle_, 0.025f));
    DrawPiece(g, clockEffect_, "pause_clock", Breathing(angle_ + 3.3f));
    DrawPiece(g, titleEffect_, "pause_text", Breathing(angle_ + 3.6f));
    buttonEffect_.Execute(g);
}

void PauseBoard::DrawPiece(Graphics* g, SlideIO& effect, std::string_view element, Point scale) {
    // Each piece gets its own saved state, so one slide doesn't carry over into the next.
    const ScopedState state(g);
    effect.Execute(g, TabletScale());
    layout_.DrawElement(g, element, scale);
    g->ResetScale();
}
