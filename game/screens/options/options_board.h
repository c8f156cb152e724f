/*
 * Declares a dialog that ties a table of volume sliders, a checkbox and a set of plain buttons to
 * the player's profile. Presses, moves and releases all lead to the same apply methods, so a
 * slider is heard while it is dragged. Closing and fading report back through OnClosed and
 * FadeOutCompleted, which decide by the message what comes next.
 */
#pragma once

#include "framework/effects/zt_button_io.h"
#include "game/screens/common/dialog.h"
#include "game/screens/common/screen_layout.h"

// The settings: volumes, pop-up scores, help, privacy, game services, the credits and the restart of the whole game.
// It saves the profile and closes with MSG_CLOSED.
class OptionsBoard : public Dialog {
public:
    // Credits also travels as a closing and fading message, so its value must not clash with the
    // MSG_ codes it is compared with.
    enum class Button {
        Credits = 2,
        Confirm = 3,
        SoundVolume = 4,
        MusicVolume = 5,
        PopUpScores = 7,
        Help = 11,
        RestartGame = 13,
        Share = 14,
        SignIn = 20,
        Achievements = 21,
        Leaderboard = 22,
        Privacy = 176,
    };

    OptionsBoard();

    void UpdateIdleF(float ticks) override { buttons_.UpdateF(ticks); }
    void Popped(IntCode message) override;
    void FadeOutCompleted(IntCode message) override;
    void MenuButtonPressed() override { BackButtonPressed(); }

private:
    struct Slider;
    // The size must match the rows in the definition.
    static const Slider kSliders[2];

    void AddSlider(const Slider& slider);
    void AddScoreSwitch();
    void UpdateGCButtons(bool force);
    void GoOut(IntCode message);
    void ApplyVolume(IntCode slider);
    void ApplyScoreSwitch();

    void OnPress(IntPoint at, IntCode button) override;
    void OnMove(IntPoint /*at*/, IntCode button) override { ApplyVolume(button); }
    void OnButton(IntCode button) override;
    void OnBack() override;
    void OnClosed(IntCode message) override;
    void Update(float ticks) override;

    void DrawContent(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    void DrawSlider(Graphics* g, const Slider& slider);
    void DrawScoreSwitch(Graphics* g) const;

    ScreenLayout layout_;
    // Holds a pointer to the base class's buttons, which are made before it and outlive it.
    ZTButtonIO buttonEffect_{&buttons_};
    float angle_ = 0;
};
