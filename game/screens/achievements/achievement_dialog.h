#pragma once

#include <optional>
#include <string_view>

#include "framework/particles/particle_manager.h"
#include "game/profile/achievements.h"
#include "game/screens/common/coins/coin_counter.h"
#include "game/screens/common/dialog.h"
#include "game/screens/common/drag_scroller.h"
#include "game/screens/common/progress_medal.h"
#include "game/screens/common/screen_layout.h"

// The list of achievements; a tap on a completed one claims its coins and its silver ticket.
// It closes with MSG_CLOSED, or with MSG_TO_BONUS_LEVELS.
class AchievementDialog : public Dialog {
public:
    enum class Button { Ok = 1 };

    AchievementDialog();

    void UpdateIdleF(float ticks) override;
    void Popped(IntCode message) override;
    void AppDidBecomeActive() override;
    void MenuButtonPressed() override { BackButtonPressed(); }
    bool TakesInput() const override { return effect_.IsIn(); }

    void ScrollToRow(AchievementId id);
    // Where a finger hits that row; nothing while its middle is out of view.
    std::optional<Point> RowCenter(AchievementId id) const;
    // The row that the player must claim before anything else responds.
    std::optional<AchievementId> Highlighted() const { return highlighted_; }

private:
    void AddRows();
    void Highlight(AchievementId id);
    void EndTutorial();
    void TapRow(AchievementId id);
    void PayReward(AchievementId id);
    void SendRewardsToCounters(Point row);
    void GoOut(IntCode message);

    void OnPress(IntPoint at, IntCode button) override;
    void OnMove(IntPoint at, IntCode button) override;
    void OnRelease(IntPoint at, IntCode button) override;
    void OnButton(IntCode /*button*/) override { OnBack(); }
    void OnBack() override;
    void Update(float ticks) override;
    void Animate(float ticks);

    PCImage** Handle(std::string_view name) const;
    Rect Window() const;
    bool WithinList(IntPoint at) const;
    int ListY(IntPoint at) const { return at.y + static_cast<int>(scroller_.position.y); }
    // Its top left corner in the dialog, as scrolled and pressed.
    Point RowCorner(AchievementId id) const;

    void DrawContent(Graphics* g) override;
    void DrawPiece(Graphics* g, std::string_view name, Point corner) const;
    void DrawAchievementList(Graphics* g) const;
    void DrawRow(Graphics* g, AchievementId id, Point row) const;
    void DrawHiddenRow(Graphics* g, Point row) const;
    void DrawState(Graphics* g, AchievementId id, Point row) const;
    void DrawScrollbar(Graphics* g) const;
    void DrawCounters(Graphics* g) const;

    ScreenLayout layout_{"graphics/achievement_dialog.bin", kLayoutCentered};
    IntPoint origin_ = layout_.Position("bg");
    AlphaButtonManager rows_;  // In list coordinates.
    DragScroller scroller_{DragScroller::kList};
    ProgressMedal medal_;
    ParticleManager particles_;
    int completed_;
    CoinCounter coins_;
    int shownTickets_;
    float countDelay_ = 0;  // Ticks until a claim reaches the counters.
    bool likePending_ = false;
    std::optional<AchievementId> highlighted_;
    float bannerAngle_ = 0;
    float handAngle_ = 0;
};
