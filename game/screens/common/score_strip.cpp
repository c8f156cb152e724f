/*
 * Lays rows out along a strip whose scroll position lives in a DragScroller and shows them through
 * a window. The scroll is moved either by the finger and its coasting or by a glide that an arrow
 * starts; while glide_ is set, Press is refused and Update leaves the scroller's own motion out.
 * Drawing subtracts the scroll from each row's x. Rows at rest are clipped to the window, and
 * lifted ones are drawn over it.
 */
#include "game/screens/common/score_strip.h"

#include <algorithm>

#include "framework/curves/curve_math.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/pc_image.h"
#include "framework/util/geometry_ops.h"
#include "framework/widgets/alpha_button_manager.h"
#include "game/assets/menu_assets.h"
#include "game/profile/player_profile.h"

namespace {

constexpr int kRowsShown = 2;
// With ten places and two shown, row 8 is the last that can stand at the left, so the scroll ends
// at 240 * 8 = 1920.
constexpr int kLastLeftRow = ScoreStrip::kPlaces - kRowsShown;
constexpr float kMaxScroll = ScoreStrip::kRowWidth * kLastLeftRow;
constexpr float kGlideSpeed = 0.04f;
constexpr IntPoint kArrowSize{40, 44};
constexpr int kArrowInset = 8;
constexpr float kArrowHiddenWithin = 8;  // Of its end of the strip.
constexpr int kNameWidth = 144;
constexpr Color kPlayerColor{255, 250, 128};

void DrawScaledInPlace(Graphics* g, const PCImage* image, Point topLeft, float scale) {
    if (!image) return;
    g->DrawImageScaledF(image, topLeft.x + image->GetWidth() / 2, topLeft.y + image->GetHeight() / 2, scale, scale);
}

}  // namespace

ScoreStrip::ScoreStrip(IntPoint origin, const Design& design, const Pictures& pictures)
    : origin_(origin), design_(design), pictures_(pictures) {
    scroller_.SetLimits({}, {kMaxScroll, 0});
}

void ScoreStrip::AddArrowButtons(AlphaButtonManager& buttons, IntCode previous, IntCode next) const {
    const auto add = [&](IntCode id, IntPoint at) {
        // This is only the touch area. DrawArrows paints the picture, and it may be hidden while
        // the area stays.
        buttons.add<InvisibleButton>(id, at.x, at.y, kArrowSize.x, kArrowSize.y);
    };
    add(next, Placed(design_.nextArrow));
    add(previous, Placed(design_.previousArrow));
}

// The place is the number of rows so far. The reference lasts only until the vector next grows, so
// finish with a row before adding another.
ScoreStrip::Row& ScoreStrip::AddRow(int score, std::string name, const PCImage* portrait, bool isPlayer) {
    const int place = static_cast<int>(rows.size());
    rows.push_back({score, std::move(name), portrait, isPlayer, place, static_cast<float>(kRowWidth * place)});
    return rows.back();
}

// Jumps without a glide; row 9 gives a scroll of 1920, with row 8 at the left. A glide under way
// would overwrite the jump in the next Update.
void ScoreStrip::ShowRow(int place) { SetScroll(kRowWidth * std::min(place, kLastLeftRow)); }

void ScoreStrip::Press(IntPoint at) {
    if (!glide_ && Placed(design_.dragArea).Contains(ToPoint(at))) scroller_.StartDrag(at);
}

void ScoreStrip::Release(IntPoint at) {
    // Lifting the finger must not brake a flick.
    const Point velocity = scroller_.velocity;
    // The last move still counts for the position. A finger lifted where it last moved adds a move
    // of zero, which would cut the speed to a quarter if the old one were not put back.
    scroller_.Drag(at);
    scroller_.velocity = velocity;
    scroller_.Release();
}

bool ScoreStrip::ShowNext() {
    if (glide_ || Scroll() >= kMaxScroll) return false;
    // The division drops the part of a row already scrolled: from 300 the left row is 1 and the
    // glide goes to row 3. Near the end the limit holds it at row 8.
    GlideTo(std::min(static_cast<int>(Scroll()) / kRowWidth + kRowsShown, kLastLeftRow));
    return true;
}

bool ScoreStrip::ShowPrevious() {
    // With a reach of 40, a scroll of 930 counts row 4 as the left one and glides to row 2, while
    // 900 still counts row 3 and glides to row 1.
    const int leftRow = static_cast<int>(Scroll() + design_.previousReach) / kRowWidth;
    if (glide_ || leftRow < 1) return false;
    GlideTo(std::max(leftRow - kRowsShown, 0));
    return true;
}

void ScoreStrip::GlideTo(int place) {
    glide_ = Glide{Scroll(), static_cast<float>(kRowWidth * place)};
    // Ending the drag makes later finger moves do nothing, and clearing the speed keeps an old
    // flick from resuming when the glide ends.
    scroller_.Release();
    scroller_.Stop();
}

void ScoreStrip::Update(float ticks) {
    if (!glide_) return scroller_.Update(ticks);
    // A glide lasts 25 ticks. Resetting it afterwards lets the arrows and the finger work again.
    glide_->progress = MoveTowards(glide_->progress, 1, kGlideSpeed * ticks);
    SetScroll(Blend(glide_->from, glide_->to, glide_->progress));
    if (glide_->progress >= 1) glide_.reset();
}

void ScoreStrip::Draw(Graphics* g, const Rect& windowOnScreen) const {
    const auto clip = [&] {
        const auto [x, y, width, height] = windowOnScreen;
        return ScopedClip(g, static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                          static_cast<int>(height));
    };
    const auto drawRows = [&](bool lifted) {
        for (const Row& row : rows) {
            if ((row.lift > 0) == lifted) DrawRow(g, row);
        }
    };

    const ScopedTint white(g, kWhite.WithAlpha(g->GetAlpha()));
    {
        // The clip must end with this block, since the lifted rows and the arrows are drawn
        // outside the window. The fade covers the edges of the resting rows but not a lifted one.
        const ScopedClip window = clip();
        drawRows(/*lifted=*/false);
        const IntPoint fade = Placed(design_.fade);
        g->DrawImage(pictures_.fade, fade.x, fade.y);
    }
    drawRows(/*lifted=*/true);
    DrawArrows(g);
}

void ScoreStrip::DrawRow(Graphics* g, const Row& row) const {
    const IntPoint first = Placed(design_.firstRow);
    // The scroll is cut to whole pixels, so rows at rest do not shimmer between pixels as the
    // strip slows down. A positive lift moves the row up.
    const Point at{first.x - static_cast<int>(Scroll()) + row.x, first.y - row.lift};
    DrawScaledInPlace(g, row.portrait, at + Point{0, -2}, 0.975f * row.portraitScale);
    DrawScaledInPlace(g, IMAGE__PERM_PORTRAIT_FRAME, at + Point{-8, -8}, row.portraitScale);
    DrawPlace(g, row.place, at);

    const ScopedColor color(g, (row.isPlayer ? kPlayerColor : kWhite).WithAlpha(g->GetAlpha()));
    g->SetFont(FONT__OINGO_24);
    if (row.isPlayer && !design_.cropsPlayerName) {
        g->WriteStringF(row.name, at.x + 64, at.y);
    } else {
        g->WriteStringCroppedF(row.name, at.x + 64, at.y, kNameWidth);
    }
    g->WriteStringF(gPlayerProfile.FormatNumber(row.score), at.x + 64, at.y + 28);
    // Rows from the eleventh on get no number, just as DrawPlace gives them neither medal nor
    // badge.
    if (row.place >= kPlaces) return;
    const ScopedFont small(g, FONT__OINGO_24, 0.85f);
    g->WriteStringF(std::to_string(row.place + 1), at.x - 6, at.y - 8, Align::Center);
}

void ScoreStrip::DrawPlace(Graphics* g, int place, Point at) const {
    if (place < std::ssize(pictures_.medals)) {
        g->DrawImageF(pictures_.medals[place], at.x - 24, at.y - 16);
    } else if (place < kPlaces) {
        g->DrawImageF(pictures_.placeBadge, at.x - 22, at.y - 16);
    }
}

void ScoreStrip::DrawArrows(Graphics* g) const {
    const auto draw = [&](const PCImage* arrow, IntPoint at) { g->DrawImage(arrow, at.x + kArrowInset, at.y); };
    // The next arrow goes at a scroll of 1912 and the previous one shows above 8, so a strip
    // resting almost at an end shows no arrow towards it.
    if (Scroll() < kMaxScroll - kArrowHiddenWithin) draw(pictures_.nextArrow, Placed(design_.nextArrow));
    if (Scroll() > kArrowHiddenWithin) draw(pictures_.previousArrow, Placed(design_.previousArrow));
}
