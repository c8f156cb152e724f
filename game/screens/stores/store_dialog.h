#pragma once

#include <vector>

#include "framework/particles/particle_manager.h"
#include "framework/widgets/small_bubble.h"
#include "game/profile/products.h"
#include "game/screens/common/coins/coin_counter.h"
#include "game/screens/common/dialog.h"
#include "game/screens/common/screen_layout.h"

// What the coin store and the power-up store share: a panel under a floating headline, rows that sink when pressed,
// and the player's coins, to and from which things fly.
class StoreDialog : public Dialog {
public:
    void UpdateIdleF(float ticks) override;
    void Popped(IntCode message) override;

    // Where the coin in front of the total is just now.
    int GetTokenX() const;

protected:
    StoreDialog(std::string_view layoutPath, const char* screenName, PurchaseSource source);

    void Update(float ticks) override;
    void DrawContent(Graphics* g) override;
    // Draws over the panel and the buttons, and under the flights.
    virtual void DrawWares(Graphics* g) = 0;

    void AddDecoration(std::string_view element);
    AlphaButton& AddRowButton(IntCode id, std::string_view element);
    // How far a row and all that is on it has sunk under the finger.
    static IntPoint Sinking(const AlphaButton& row) { return {row.drawX() - row.x(), row.drawY() - row.y()}; }
    // Draws an element that lies on a row.
    void DrawOnRow(Graphics* g, std::string_view element, const AlphaButton& row) const;
    // The point of an element's picture that lies at these shares of its width and height.
    Point PointOn(std::string_view element, Point share) const;

    ScreenLayout layout_;
    ParticleManager flights_;
    PurchaseSource source_;

private:
    void Animate(float ticks);
    int CounterX() const;

    const char* screenName_;
    std::vector<SmallBubble> decorations_;
    CoinCounter coins_;
};
