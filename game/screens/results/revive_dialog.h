#pragma once

#include <string>

#include "framework/particles/particle_manager.h"
#include "game/screens/intro_dialog.h"

class WobbleButton;

// The offer to play on after the marbles have reached the danger line: free at first, then for coins, and now and
// then for a video or together with a discounted coin pack.
class ReviveDialog : public IntroDialog {
public:
    enum class Button { Revive = 1, Close = 2, Video = 3, Sale = 4 };

    static constexpr int kPrice = 900;
    static constexpr int kFreeRevives = 5;

    ReviveDialog();
    ~ReviveDialog() override;

    // How many of these dialogs are alive.
    static int RefCount() { return sRefCount; }
    // Videos are kept for players who have long shown that they will not pay.
    static bool TimeForRewardedAd();

    void SetRewardedAdMessage(IntCode message) { rewardedAdMessage_ = message; }

    void Popped(IntCode message) override;
    void ProductPurchased(std::string_view productId) override;
    void ProductPurchaseFailed(std::string_view productId, int error) override;

private:
    struct ReportNames;

    static void RewardedAdResult(bool rewarded, const char* type, int amount);

    void OnButton(IntCode button) override;
    void OnBack() override { Decline(); }
    void OnClosed(IntCode message) override;
    void Update(float ticks) override;
    void DrawContent(Graphics* g) override;
    void DrawOverlay(Graphics* g) override { coins_.draw(g); }

    WobbleButton& PlaceButton(Button id, PCImage** image, IntPoint onPhone, IntPoint onTablet);
    void OfferPlainRevive();
    void OfferVideo();
    void OfferSale();
    const ReportNames& Names() const;
    void ReviveForFree();
    void ReviveForCoins();
    void Decline();
    void RewardedAdShown(bool rewarded);
    void SendSaleCoins();
    void DrawQuestion(Graphics* g) const;
    void DrawSaleLabels(Graphics* g) const;

    static inline int sRefCount = 0;
    static inline ReviveDialog* sCurrent = nullptr;  // Gets the video's result.

    IntCode rewardedAdMessage_;
    WobbleButton* saleButton_ = nullptr;
    std::string salePrice_;
    bool saleBought_ = false;
    ParticleManager coins_;
    float wobble_ = 0;
};
