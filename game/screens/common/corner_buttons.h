#pragma once

#include <functional>
#include <string_view>

#include "framework/util/geometry.h"
#include "framework/widgets/alpha_button_manager.h"
#include "framework/widgets/wobble_button.h"

enum class Align;
struct Countdown;

// The buttons round the edge of the maps and of the world selection. Both screens take this as their `Button`.
enum class CornerButton {
    Back = 1,
    Options = 2,
    Video = 3,
    Sale = 4,
    Missions = 5,
    Achievements = 6,
    Contests = 7,
    Tournament = 8,
    Leaderboard = 9,
    News = 10,
};

// Places the corner buttons in a screen's manager, and looks after their timers, coin piles and sliding away.
class CornerButtons {
public:
    // Finds a picture in the screen's atlas.
    using Pieces = std::function<PCImage**(std::string_view name)>;

    static constexpr int kInset = 70;         // From the edges to the centre of a button in a corner,
    static constexpr int kSecondInset = 190;  // and of its neighbour.

    // `timerAlign` suits the banners in the screen's atlas.
    CornerButtons(AlphaButtonManager& buttons, Pieces pieces, Align timerAlign)
        : buttons_(buttons), pieces_(std::move(pieces)), timerAlign_(timerAlign) {}

    WobbleButton& Add(CornerButton id, std::string_view piece, IntPoint center);
    // Back, options, achievements and, once they have begun, the daily missions.
    void AddStandardButtons(std::string_view backPiece, std::string_view achievementsPiece);
    // These two add nothing unless a sale is running, or videos are unlocked.
    void AddSaleButton(IntPoint center);
    void AddVideoButton(IntPoint center);
    // Null when absent. Not for the news button, which the map makes itself.
    WobbleButton* Find(CornerButton id) const;

    // Shows the video's cool-down, and removes the button of a sale that has ended.
    void Refresh();
    // Glides the sale and video buttons off the screen or back. Call it once the effect has positioned the buttons.
    void Slide(float ticks, bool saleAway, bool videoAway);

    // These go under and over the manager's own drawing, in the current colour.
    void DrawBehind(Graphics* g) const;
    void DrawTimers(Graphics* g) const;
    // The pile of coins that says there is something to claim. It rides on the button's corner as the button
    // squashes; on the maps the button's width alone moves it, both across and up.
    enum class PileRide { WithBothAxes, WithWidth };
    void DrawClaimMarker(Graphics* g, CornerButton id, PileRide ride = PileRide::WithBothAxes) const;

private:
    struct TimerLayout;

    PCImage* Piece(std::string_view name) const;
    PCImage** VideoPicture() const;
    void SlideButton(CornerButton id, float& slide, float step) const;
    void DrawTimer(Graphics* g, const WobbleButton& button, const Countdown& time, const TimerLayout& layout) const;

    AlphaButtonManager& buttons_;
    Pieces pieces_;
    Align timerAlign_;
    float saleSlide_ = 0;
    float videoSlide_ = 0;
};
