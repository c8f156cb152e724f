#pragma once

#include "framework/effects/button_scale_io.h"
#include "framework/effects/slide_io.h"
#include "framework/widgets/small_bubble.h"
#include "game/screens/common/button_screen.h"
#include "game/screens/common/screen_layout.h"
#include "game/screens/menus/logo_sparkles.h"

// The title screen. It also offers whatever is new today: missions, tournament results, news and the daily reward.
class MainMenuBoard : public ButtonScreen {
public:
    enum class Button { Play = 1, Settings = 2, Maker = 4, MakerLink = 5 };

    // `zoom` is set when coming back from the world selection.
    explicit MainMenuBoard(bool zoom);

    Board* UpdateF(float ticks) override;
    void UpdateIdleF(float ticks) override;
    void Draw(Graphics* g) override;
    void Popped(IntCode message) override;
    void FadeOutCompleted(IntCode message) override;
    void BackButtonPressed() override;
    void MenuButtonPressed() override;

    bool TakesInput() const override { return buttonEffect_.IsIn() && ButtonScreen::TakesInput(); }

private:
    void OnButton(IntCode button) override;

    void AddButtons();
    void AddMakerLinks();
    void AddDecorations();
    void StartEffects();
    Point MakerLogoCenter() const;

    void Leave();
    void UpdateSparkles(float ticks);
    void UpdateLogo(float ticks);
    // Each answers whether it has opened a screen.
    bool OfferSomethingNew(float ticks);
    bool OfferDailyMissions(float ticks);
    bool OfferTournamentResults();
    bool OfferNews();
    bool OfferDailyReward();

    void ApplyZoom(Graphics* g) const;
    void DrawLogos(Graphics* g, int alpha);
    void DrawFooter(Graphics* g, int alpha) const;

    ScreenLayout layout_;
    SmallBubble logo_;
    SmallBubble logoNumber_;
    LogoSparkles sparkles_;
    AlphaButtonManager decorations_;
    ButtonScaleIO buttonEffect_;
    SlideIO logoEffect_{SlideDirection::Up};
    SlideIO makerEffect_{SlideDirection::Down};
    bool zoom_;
    bool leaving_ = false;
    bool quitDialogOpen_ = false;
    std::optional<float> missionsDelay_;  // Ticks until the day's new missions are shown.
};
