#pragma once

#include <optional>

#include "framework/effects/slide_io.h"
#include "framework/effects/zt_button_io.h"
#include "game/assets/atlas.h"
#include "game/map/map_board.h"
#include "game/map/worlds/world_islands.h"
#include "game/map/worlds/world_weather.h"
#include "game/screens/common/button_screen.h"
#include "game/screens/common/coins/rewarded_video.h"
#include "game/screens/common/corner_buttons.h"
#include "game/screens/common/drag_scroller.h"

// The screen between the main menu and the maps: the player scrolls over the worlds and dives into one. It also
// leads a new player to the first world, and celebrates each world that opens.
class SelectWorldBoard : public ButtonScreen {
public:
    using Button = CornerButton;

    // For `showWorld`: the first world whose opening has not been celebrated, if there is one.
    static constexpr int kAnyNewWorld = -1;

    // ---- select_world_board.cpp: opening, the frame, and leaving

    // Unless `fromMenu`, the view pulls back out of the current world. It then pans to `showWorld`, and enters it
    // if that is the bonus world (with `mapMode`), a world that has just opened, or the way `toTicketLevel`.
    explicit SelectWorldBoard(bool fromMenu, int showWorld = kAnyNewWorld, bool toTicketLevel = false,
                              FocusMode mapMode = FocusMode::None);

    Board* UpdateF(float ticks) override;
    void UpdateIdleF(float ticks) override;
    void Draw(Graphics* g) override;
    void Popped(IntCode message) override;

    // ---- select_world_input.cpp: touches and keys

    bool TakesInput() const override { return effect_.IsIn() && ButtonScreen::TakesInput(); }
    // Where a world's island is on screen just now, which may be beyond the edge.
    Point WorldCenter(int world) const { return islands_.Center(world) - scroller_.position; }
    // Brings an island to the middle of the screen, as far as the field's edges allow.
    void ScrollToWorld(int world);

    void BackButtonPressed() override;
    void MenuButtonPressed() override;

private:
    enum class Intro { Off, ForestLocked, LockBursting, PointingAtForest };

    // The background swells as the view leaves, either at once or gathering speed.
    enum class Swell { Even, Eased };

    struct Pan {
        int world;
        Point from;
        Point to;
        float progress = 0;
    };

    struct Ceremony {
        int world;
        float ticksLeft = 100;
    };

    void AddCornerButtons();
    void RefreshClaims();
    void EnableButtons(bool enabled);
    Point ScrollFor(int world) const;
    Point ScreenCenter() const;

    bool ShowLockedNotice(float ticks);
    bool ShowTournamentNotice();
    bool UpdateIntro(float ticks);
    void PointAtForest();
    void StartPan(int world);
    void UpdatePan(float ticks);
    void ArriveAt(int world);
    void UpdateCeremony(float ticks);
    void UpdateSuperSaleButton(float ticks);
    void DiveInto(int world, Point zoomCenter);
    void LeaveForMenu();
    void OpenNextScreen();

    std::optional<int> WorldAboutToOpen() const;
    void DrawField(Graphics* g, float away);
    void DrawCorners(Graphics* g);

    bool AcceptsTouches() const override;
    bool AcceptsKeys() const;
    IntPoint WholeScroll() const;
    IntPoint ToField(IntPoint at) const;
    void OnPress(IntPoint at, IntCode button) override;
    void OnMove(IntPoint at, IntCode button) override;
    void OnRelease(IntPoint at, IntCode button) override;
    void OnButton(IntCode button) override;
    void OpenOptions();

    Atlas atlas_{"chapter_select_atlas"};
    WorldIslands islands_{atlas_};
    WorldWeather weather_{atlas_, islands_};
    CornerButtons corners_;
    RewardedVideo video_;
    DragScroller scroller_{DragScroller::kMap};
    ZTButtonIO effect_{&buttons_};  // Moves the corner buttons, and its parameter zooms the view.
    SlideIO entry_;                 // Never drawn: notices wait until it is in.

    bool zoomIn_;  // While the effect is out, the islands are huge rather than tiny.
    Swell swell_;
    Point zoomCenter_;
    bool toTicketLevel_;
    FocusMode mapMode_;
    bool leaving_ = false;
    std::optional<int> chosenWorld_;

    Intro intro_ = Intro::Off;
    float introTimer_ = 0;
    float handPhase_ = 0;
    std::optional<Pan> pan_;
    std::optional<Ceremony> ceremony_;
    std::optional<float> lockedNoticeDelay_;
    bool achievementToClaim_ = false;
    bool missionToClaim_ = false;
};
