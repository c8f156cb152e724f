#pragma once

#include <memory>

#include "game/assets/atlas.h"
#include "game/map/dots/level_dot.h"
#include "game/screens/common/coins/power_up_shop.h"
#include "game/screens/common/coins/rewarded_video.h"
#include "game/screens/common/dialog.h"

// What the two dialogs before a level share: the panel with the level's goal and stars, the power-up shop, the video
// and starter-pack offers, and Play. It closes with the level's code to start it, or with MSG_CLOSED.
class LevelStartDialog : public Dialog {
public:
    enum class Button {
        Play = 1,
        Close,
        Video,
        StarterPack,
        ContestMap,
        Coins,
        Bumper,
        FlyingBomb,
        SteelBall,
        NextScores,
        PreviousScores,
        Leaderboard,
    };

    // Keeps the dialog invisible and deaf for a while.
    void Freeze(float ticks) { style_.delay = ticks; }
    // That of its dot on the map.
    int LevelCode() const { return setup_.contest ? ContestDotCode(setup_.level) : setup_.level; }
    const PowerUpShop& Shop() const { return shop_; }

    void UpdateIdleF(float ticks) override;
    void Draw(Graphics* g) override;
    void Popped(IntCode message) override;

protected:
    // The heights at which the two dialogs differ, from the top of the panel.
    struct Rows {
        int level;
        int shop;  // Of the middle button.
        int coins;
    };

    struct Setup {
        int level;  // As the player reads it.
        LevelMode mode;
        int stars;
        bool starsPayCoins;
        bool hard;
        bool contest;
        Rows rows;
    };

    // The dialog goes out with these to make room for another screen, and stays on the stack.
    enum Detour { kToLeaderboard = -1, kToCoinStore = -2 };

    // The atlas and the font are the map's.
    LevelStartDialog(const Setup& setup, Atlas& atlas, ImageFont* counterFont);
    ~LevelStartDialog() override;

    // These build the bottom row of a level that can be played.
    void AddButtonRightOfPlay(Button id, std::string_view piece, int y);
    bool AddStarterPackButton();  // False when the pack is not on offer.
    void OfferVideoIfDue();
    void AddPlayButton();

    // Opens a dialog that has been waiting for this one to come in.
    virtual void ShowPendingOffer();
    virtual void OnPlay() = 0;
    virtual void OnPowerUp(PowerUp powerUp);
    // Draws over the stars and under the buttons.
    virtual void DrawExtras(Graphics* /*g*/) {}

    void Update(float ticks) override;
    void DrawContent(Graphics* g) override;
    void OnButton(IntCode button) override;
    void OnBack() override;
    void OnClosed(IntCode message) override;

    // A piece that looks different for a hard level.
    PCImage* ThemedPiece(const std::string& name) const;
    bool StarterPackOfferPending() const { return starterPackOfferPending_; }

    Setup setup_;
    Atlas& atlas_;
    std::unique_ptr<Atlas> hardAtlas_;
    IntPoint panel_;  // Its top left corner.
    PowerUpShop shop_;
    float pulse_ = 0;  // Radians, for everything that glows or throbs.

private:
    PowerUpShop::Design ShopDesign(ImageFont* counterFont) const;
    PurchaseSource Source() const;
    WobbleButton* Find(Button id);
    void Animate(float ticks);
    void GoToCoinStore();
    void ReplaceBoughtStarterPack();

    void DrawPanel(Graphics* g) const;
    void DrawStars(Graphics* g) const;
    void DrawLevelNumber(Graphics* g) const;
    void DrawStarterPackGlow(Graphics* g);
    void DrawButtons(Graphics* g);
    void DrawVideoTimer(Graphics* g, const WobbleButton& button, const Countdown& wait) const;

    RewardedVideo video_;
    std::unique_ptr<ImageFont> numberFont_;
    float starGlowDegrees_ = 0;
    bool starterPackOfferPending_ = false;
};
