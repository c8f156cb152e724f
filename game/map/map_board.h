#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/effects/zt_button_io.h"
#include "game/map/dots/level_dot.h"
#include "game/map/map_prompts.h"
#include "game/screens/common/button_screen.h"
#include "game/screens/common/coins/rewarded_video.h"
#include "game/screens/common/corner_buttons.h"

class MapButtons;
class MapScene;
class PCImage;

// What the bonus map draws the player's eye to when it opens.
enum class FocusMode { None, SilverTicket, ContestArea };

// The screen of one world's map: the player scrolls it and taps a dot to start a level. What is seen is its MapScene;
// the board itself decides what a touch means, which dialog opens and where the player goes next.
class MapBoard : public ButtonScreen {
public:
    using Button = CornerButton;

    // A friend's result on a level.
    struct LevelScores {
        int score = 0;
        std::string name;
        PCImage* portrait = nullptr;
    };

    // Maps are numbered from 1: a world's map is its index + 1.
    static constexpr int kBonusMap = 1;
    // Contest level n travels in messages as this + n.
    static constexpr int kContestLevelBase = kContestDotBase;

    // ---- map_board.cpp: opening, the frame, and leaving

    MapBoard(int map, bool centreOnNextLevel, bool centreOnTicketLevel = false, FocusMode focusMode = FocusMode::None);
    ~MapBoard() override;

    // Makes the next map drop the stars onto the dot of the level just won.
    static void SetShouldShowStarsEffect(bool show) { sShouldShowStarsEffect = show; }
    // While a dialog shows a video button of its own, the map slides its own away.
    static void SetDialogHasVideoButton(bool has) { RewardedVideo::dialogHasButton = has; }
    static bool DialogHasVideoButton() { return RewardedVideo::dialogHasButton; }
    static PCImage* GetPlayerImage();
    // No service keeps friends' scores, so there are none.
    static std::vector<LevelScores> CreateLevelScores(int /*map*/, int /*level*/) { return {}; }
    static bool SortScores(const LevelScores& a, const LevelScores& b) { return a.score > b.score; }

    Board* UpdateF(float ticks) override;
    void UpdateIdleF(float ticks) override;
    void Draw(Graphics* g) override;
    void Popped(IntCode message) override;
    void FadeOutCompleted(IntCode message) override;
    void AppDidBecomeActive() override;
    void PlayerAchievementsDidSynch() {}
    // Frees the map's pictures before the next screen loads its own. The board must be replaced in the same step.
    void DeleteResources();

    int World() const { return world_; }
    const MapScene& Scene() const { return *scene_; }

    // ---- map_board_input.cpp: touches and keys. A dot's code is its level, plus kContestLevelBase in the contest.

    bool TakesInput() const override;
    // Where a dot is on screen just now, which may be beyond the edge; nothing when the map has no such dot.
    std::optional<Point> DotCenter(int code) const;
    // These bring a place to the middle of the screen, as far as the map's edges allow.
    void ScrollTo(IntPoint mapPoint);
    void ScrollToDot(int code);
    // The code of the dot under a point of the screen, or -1.
    int LevelDotWasClicked(int x, int y) const;

    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    void InputEnded(int inputId, std::optional<std::string_view> text) override;
    void ShowLeaderboard();

private:
    bool IsBonusMap() const;
    bool Covered() const { return GetTopBoard() != this; }

    void SetOpeningView(bool centreOnNextLevel, bool centreOnTicketLevel);
    void PlaceMarker(bool jump);
    void StartFirstLevelGuide();
    void StartFocus(FocusMode mode);
    void UpdateHand();
    void OpenUrgentDialog();
    void OpenScheduledDialog(float ticks);
    void OfferNextLevel();
    void BeginLeaving();
    void ZoomOut(IntCode message);
    void StartLevel(const LevelDot& dot);
    Board* ReturnToWorldSelection();

    bool AcceptsTouches() const override;
    bool AcceptsKeys() const;
    void OnPress(IntPoint at, IntCode button) override;
    void OnMove(IntPoint at, IntCode button) override;
    void OnRelease(IntPoint at, IntCode button) override;
    void OnButton(IntCode button) override;
    void EndDrag();
    void GoBack();
    void TapWorldDot(const LevelDot& dot);
    void TapBonusDot(const LevelDot& dot);
    void TapContestDot(const LevelDot& dot);
    void TapSigns(IntPoint mapPoint);
    void SpendSilverTicket();
    void OpenLevelDialog(const LevelDot& dot, float freezeTicks = 0);
    void OpenTournament();
    void OpenOptions();

    static inline bool sShouldShowStarsEffect = false;

    int world_;
    std::unique_ptr<MapScene> scene_;
    std::unique_ptr<MapButtons> mapButtons_;
    MapPrompts prompts_{*this, buttons_};
    ZTButtonIO effect_{&buttons_};  // Moves the buttons, and its parameter zooms the map.
    RewardedVideo video_;
    FocusMode focusMode_ = FocusMode::None;
    bool leaving_ = false;
    bool touched_ = false;  // The player is busy, so the next level's dialog does not open by itself.
    bool highScoresDue_ = false;
    int bonusUnlocks_ = 0;
};
