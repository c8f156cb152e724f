#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/int_code.h"
#include "game/screens/common/drag_scroller.h"

class AlphaButtonManager;
class PCImage;

// A level's best scores side by side in a window, moved by dragging or by two arrows.
class ScoreStrip {
public:
    static constexpr int kRowWidth = 240;
    static constexpr int kPlaces = 10;

    struct Row {
        int score = 0;
        std::string name;
        const PCImage* portrait = nullptr;
        bool isPlayer = false;
        int place = 0;  // From 0. It picks the medal and the number.
        float x = 0;    // Along the strip: kRowWidth * place when at rest.
        // A row that is lifted leaves the window's clip.
        float lift = 0;
        float portraitScale = 1;
    };

    // Positions are measured from the origin given at construction.
    struct Design {
        IntPoint firstRow;  // The left of its portrait and the top of its name.
        Rect window;
        Rect dragArea;
        IntPoint fade;
        IntPoint previousArrow;  // The top left corners of their touch areas.
        IntPoint nextArrow;
        int previousReach;  // A row that is scrolled out by less than kRowWidth minus this still counts as shown.
        bool cropsPlayerName;
    };

    struct Pictures {
        std::array<const PCImage*, 3> medals;
        const PCImage* placeBadge;
        const PCImage* previousArrow;
        const PCImage* nextArrow;
        const PCImage* fade;
    };

    ScoreStrip(IntPoint origin, const Design& design, const Pictures& pictures);

    void AddArrowButtons(AlphaButtonManager& buttons, IntCode previous, IntCode next) const;
    // Appends a row at rest in the next place.
    Row& AddRow(int score, std::string name, const PCImage* portrait, bool isPlayer);

    // How far the strip is scrolled: kRowWidth * n has row n at the left. Update brings it back within the limits.
    float Scroll() const { return scroller_.position.x; }
    void SetScroll(float scroll) { scroller_.position.x = scroll; }
    // Brings a row as far to the left as the limits allow.
    void ShowRow(int place);

    // Press is for touches that no button took.
    void Press(IntPoint at);
    void Move(IntPoint at) { scroller_.Drag(at); }
    void Release(IntPoint at);
    // These glide by two rows. False when there is nowhere to go or a glide is under way.
    bool ShowNext();
    bool ShowPrevious();

    void Update(float ticks);

    // The window in the content's coordinates; Draw wants it as it is on screen: Draw(g, OnScreen(Window())).
    Rect Window() const { return Placed(design_.window); }
    void Draw(Graphics* g, const Rect& windowOnScreen) const;

    std::vector<Row> rows;

private:
    struct Glide {
        float from;
        float to;
        float progress = 0;
    };

    IntPoint Placed(IntPoint point) const { return {origin_.x + point.x, origin_.y + point.y}; }
    Rect Placed(const Rect& area) const { return {origin_.x + area.x, origin_.y + area.y, area.width, area.height}; }
    void GlideTo(int place);
    void DrawRow(Graphics* g, const Row& row) const;
    void DrawPlace(Graphics* g, int place, Point at) const;
    void DrawArrows(Graphics* g) const;

    IntPoint origin_;
    Design design_;
    Pictures pictures_;
    DragScroller scroller_{DragScroller::kStrip};
    std::optional<Glide> glide_;
};
