/*
 * Shows the settings and applies each change at once to the sound and the profile in memory; the
 * profile is written when the menu finally closes. Sliders and the score switch act on press, the
 * other buttons in OnButton. Opening the credits closes the dialog and fades out but keeps the
 * board, and Popped brings it back afterwards. A confirmed restart wipes the profile first and
 * goes to the main menu once the fade is done. The sign-in state is polled on each update to
 * decide which game service buttons are offered.
 */
#include "game/screens/options/options_board.h"

#include "engine/settings.h"
#include "framework/bridges/device.h"
#include "framework/bridges/gc_manager.h"
#include "framework/bridges/net/addresses.h"
#include "framework/bridges/ump_manager.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/scene/transition.h"
#include "game/assets/sounds.h"
#include "game/board_ids.h"
#include "game/online/tournament_manager.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/button_makers.h"
#include "game/screens/common/messages.h"
#include "game/screens/menus/main_menu_board.h"
#include "game/screens/options/credits_board.h"
#include "game/screens/options/restart_game_dialog.h"

// A volume control: its layout elements, and where the volume is heard and kept.
struct OptionsBoard::Slider {
    Button id;
    const char* symbol;
    const char* bar;
    const char* knob;
    // Read once, to place the knob when the menu is built.
    float (*volume)();
    // Changes what is heard; storeVolume puts the same value in the profile.
    void (*setVolume)(float);
    void (PlayerProfile::*storeVolume)(float);
};

// Building, input and drawing all loop over this table, so a new volume needs just a row here, its
// ids and a larger array size in the class.
const OptionsBoard::Slider OptionsBoard::kSliders[] = {
    {Button::MusicVolume, "options_music_symbol", "options_musicbar_background", "options_music_slider", GetMusicVolume,
     SetMusicVolume, &PlayerProfile::SetMusicVolume},
    {Button::SoundVolume, "options_sfx_symbol", "options_sfxbar_background", "options_sfx_slider", GetSoundVolume,
     SetSoundVolume, &PlayerProfile::SetSoundVolume},
};

namespace {

using Button = OptionsBoard::Button;

// Shared by the dialog and the button effect, so that both run for the same time.
constexpr float kSeconds = 0.6f;
constexpr char kSwitchBackground[] = "options_toggle_popupscore_background";

struct ButtonRow {
    Button id;
    const char* element;
    // Halves the button's effect scale.
    bool calm = false;
};

// The sliders and the score switch are missing here because they are set up separately and drawn
// by hand.
constexpr ButtonRow kButtons[] = {
    {Button::Credits, "options_info_btn"},
    {Button::Confirm, "options_confirm_btn"},
    {Button::Help, "options_button_help"},
    {Button::RestartGame, "options_button_restart_game"},
    {Button::Share, "options_button_share"},
    {Button::Privacy, "privacy_button", true},
    {Button::SignIn, "options_button_gpg", true},
    {Button::Achievements, "options_button_ach", true},
    {Button::Leaderboard, "options_button_lb", true},
};

// Both are set together, so a button that is not shown cannot be pressed either.
void Offer(AlphaButton& button, bool offered) {
    button.setVisible(offered);
    button.setDisabled(!offered);
}

void ShowPrivacy() {
    if (UMPManager::ShouldShowPrivacyButton()) {
        UMPManager::ShowPrivacyOptions();
    } else {
        Board::OpenURL(WebSiteURL(kPrivacyPolicyPage));
    }
}

}  // namespace

OptionsBoard::OptionsBoard()
    : Dialog({.seconds = kSeconds}),
      layout_("graphics/options_menu_layout_android_eu.bin", kLayoutStretchX | kLayoutCenterY) {
    boardId_ = kOptionsBoardId;
    for (const Slider& slider : kSliders) AddSlider(slider);
    AddScoreSwitch();
    for (const ButtonRow& row : kButtons) {
        auto& button = buttons_.add<WobbleButton>(row.id, layout_.Element(row.element));
        if (row.calm) button.SetEffectScale(0.5f, 0.5f);
    }
    // Forced, because the three buttons have not been matched to the sign-in state yet. A sign-in
    // button visible while signed out would pass for up to date and leave the other two on offer.
    // The buttons have to be added before this, as they are looked up without a null check.
    UpdateGCButtons(/*force=*/true);
    buttonEffect_.SetDuration(kSeconds);
    buttonEffect_.SetTranslate(true);
    buttonEffect_.In();
}

// Places the knob so that its centre, not its edge, stops short of the bar's ends. For a bar at
// 100 that is 200 wide and a knob 40 wide, the knob starts at 92 with its centre at 112. It
// travels 176, to a centre of 288, which is 12 from the far end.
void OptionsBoard::AddSlider(const Slider& slider) {
    constexpr int kEndInset = 12;  // From the ends of the bar to where the knob's centre stops.
    const IntPoint bar = layout_.Position(slider.bar);
    auto& knob = AddButton<AlphaButton>(buttons_, slider.id, layout_.Element(slider.knob).image,
                                        bar.x - layout_.Size(slider.knob).x / 2 + kEndInset, bar.y - 21);
    knob.makeSlider(layout_.Size(slider.bar).x - 2 * kEndInset, /*vertical=*/false);
    knob.setSliderVal(slider.volume());
    // DrawSlider draws the knob itself, after the bar and the filled part, which would otherwise
    // cover it.
    knob.setLetManagerDraw(false);
}

void OptionsBoard::AddScoreSwitch() {
    auto& toggle = buttons_.add<AlphaButton>(Button::PopUpScores, layout_.Element(kSwitchBackground));
    toggle.setIsCheckbox(true);
    // The profile keeps the opposite of what the switch shows, so the value is negated here and
    // again in ApplyScoreSwitch.
    toggle.setChecked(!gPlayerProfile.DontShowScores());
    toggle.setLetManagerDraw(false);
}

// Enabling a button ends a press on it, so they are left alone while nothing changes.
void OptionsBoard::UpdateGCButtons(bool force) {
    const bool signedIn = GCManager::SignedIn();
    AlphaButton& signIn = *buttons_.GetButton(Button::SignIn);
    // The sign-in button's visibility serves as the remembered state. It should be the opposite of
    // signedIn; when the two are equal, the state has changed and all three buttons are switched.
    if (!force && signIn.visible() != signedIn) return;
    Offer(signIn, !signedIn);
    Offer(*buttons_.GetButton(Button::Achievements), signedIn);
    Offer(*buttons_.GetButton(Button::Leaderboard), signedIn);
}

// The message tells OnClosed whether the board is to be popped or kept for the credits.
void OptionsBoard::GoOut(IntCode message) {
    Close(message);
    buttonEffect_.Out(message);
}

// An id that belongs to no slider does nothing, so the input handlers can pass on whatever button
// they were given.
void OptionsBoard::ApplyVolume(IntCode button) {
    for (const Slider& slider : kSliders) {
        if (button != slider.id) continue;
        const float volume = buttons_.GetButton(button)->sliderVal();
        slider.setVolume(volume);
        (gPlayerProfile.*slider.storeVolume)(volume);
    }
}

void OptionsBoard::ApplyScoreSwitch() {
    const bool on = buttons_.GetButton(Button::PopUpScores)->checked();
    gPlayerProfile.SetDontShowScores(!on);
    PlaySound(on ? SOUND_CHECKBOX_ON : SOUND_CHECKBOX_OFF);
}

void OptionsBoard::OnPress(IntPoint, IntCode button) {
    if (button == Button::Credits || button == Button::Confirm) PlayClickSound();
    if (button == Button::PopUpScores) ApplyScoreSwitch();
    ApplyVolume(button);
}

void OptionsBoard::OnButton(IntCode button) {
    switch (button.as<Button>()) {
        // The button's id serves as the message of both the closing and the fade: OnClosed then
        // keeps the board, and FadeOutCompleted pushes the credits.
        case Button::Credits: GoOut(button); return GetTransition()->FadeOut(this, button);
        case Button::Confirm: return OnBack();
        case Button::SoundVolume:
        case Button::MusicVolume: return ApplyVolume(button);
        // Already handled in OnPress; acting again here would repeat the sound.
        case Button::PopUpScores: return;
        case Button::Help: return OpenURL(WebSiteURL(kHelpPage));
        // The dialog takes its pictures from layout_, which stays alive because this board remains
        // beneath it.
        case Button::RestartGame: Push<RestartGameDialog>(layout_); return;
        case Button::Share: return Share("Zingbolt! 2", engine::settings().storePage.c_str());
        case Button::SignIn: return GCManager::SignIn();
        case Button::Achievements: return GCManager::ShowAchievements();
        case Button::Leaderboard: return GCManager::ShowLeaderboard(engine::settings().leaderboardId.c_str());
        case Button::Privacy: return ShowPrivacy();
    }
}

void OptionsBoard::OnBack() { GoOut(MSG_CLOSED); }

// On the way to the credits the board must stay, so it is neither saved nor popped. Any other
// closing writes the volumes and the switch, which until then were changed in memory alone.
void OptionsBoard::OnClosed(IntCode message) {
    if (message == Button::Credits) return;
    gPlayerProfile.Save();
    PopBoard(MSG_CLOSED);
}

void OptionsBoard::Popped(IntCode message) {
    if (message == MSG_RESTART_CONFIRMED) {
        // Stops further changes while the screen fades out over a wiped profile.
        buttons_.SetDisabled(true);
        gPlayerProfile.ZapEverything();
        // Comes after the wipe, so the manager finds the profile already emptied.
        TournamentManager::PlayerProfileZapped();
        GetTransition()->FadeOut(this, message);
    } else if (message >= 0) {
        Reopen();
        buttonEffect_.In();
        GetTransition()->FadeIn(nullptr, 0);
    }
}

// This board starts two fades, for the restart and for the credits, so anything but the restart
// means the credits. Another fade would need a case of its own.
void OptionsBoard::FadeOutCompleted(IntCode message) {
    if (message == MSG_RESTART_CONFIRMED) {
        PopAllBoards();
        SetBoard<MainMenuBoard>(false);
    } else {
        Push<CreditsBoard>();
    }
}

void OptionsBoard::Update(float ticks) {
    // Signing in can finish at some moment while the menu is open, so the state is checked on each
    // update.
    UpdateGCButtons(/*force=*/false);
    angle_ = AdvancePhase(angle_, 0.02f * ticks);
    buttonEffect_.UpdateF(ticks);
}

void OptionsBoard::DrawContent(Graphics* g) {
    layout_.DrawElement(g, "options_background");
    layout_.DrawElement(g, "options_headline", Breathing(angle_ + 3.3f));
    for (const Slider& slider : kSliders) DrawSlider(g, slider);
    DrawScoreSwitch(g);
}

// The buttons are drawn under their own effect, combined with the dialog's scale, and the scale is
// reset afterwards. The knobs and the switch are not drawn here, since they were taken from the
// manager.
void OptionsBoard::DrawOverlay(Graphics* g) {
    const ScopedState state(g);
    buttonEffect_.Execute(g, ContentScale());
    buttons_.Draw(g);
    g->ResetScale();
}

void OptionsBoard::DrawSlider(Graphics* g, const Slider& slider) {
    AlphaButton& knob = *buttons_.GetButton(slider.id);
    const IntPoint bar = layout_.Position(slider.bar);
    const IntPoint size = layout_.Size(slider.bar);
    layout_.DrawElement(g, slider.symbol);
    layout_.DrawElement(g, slider.bar);
    // Crops the filled picture to the volume instead of squeezing it. At 0.5 a bar 201 wide shows
    // 100 pixels, as the fraction is cut off; at 0 nothing is drawn.
    if (const int filled = static_cast<int>(knob.sliderVal() * size.x); filled > 0) {
        g->DrawImage(layout_.Piece("options_sliderbar_filled"), bar.x, bar.y,
                     {0, 0, static_cast<float>(filled), static_cast<float>(size.y)});
    }
    knob.draw(g);
}

void OptionsBoard::DrawScoreSwitch(Graphics* g) const {
    const bool on = buttons_.GetButton(Button::PopUpScores)->checked();
    const IntPoint at = layout_.Position(kSwitchBackground);
    layout_.DrawElement(g, "options_popupscore_text");
    layout_.DrawElement(g, kSwitchBackground);
    if (on) g->DrawImage(layout_.Piece("options_togglebar_filled"), at.x, at.y);
    // The toggle is moved by 45 pixels between its two states, from 14 left of the background's
    // edge to 31 right of it.
    g->DrawImage(layout_.Element("options_popupscore_toggle").Image(), at.x + (on ? 31 : -14), at.y - 14);
}
