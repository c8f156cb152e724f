/*
 * Builds the credits from fixed entries and a text file, then rolls them between the title and the
 * policy button. A press off the buttons starts a drag, during which the finger moves the list and
 * the automatic roll stands still. Leaving disables the buttons, runs both effects out and fades,
 * and the board is popped when that fade completes.
 */
#include "game/screens/options/credits_board.h"

#include "engine/log.h"
#include "framework/bridges/net/addresses.h"
#include "framework/bridges/version.h"
#include "framework/files/file.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/scene/transition.h"
#include "framework/widgets/wobble_button.h"
#include "game/assets/menu_assets.h"
#include "game/screens/common/messages.h"

namespace {

// In bytes. The rest of a longer line is dropped, but the line is still added.
constexpr std::size_t kLongestLine = 135;
constexpr Color kTopicColor{255, 220, 64};

SmallBubble FloatingTitle(const LayoutElement& title) {
    return {title.x, title.y, title.image, /*squash=*/true, /*centred=*/false};
}

}  // namespace

// The title reads its element from layout_, which the class therefore has to declare before
// title_.
CreditsBoard::CreditsBoard() : title_(FloatingTitle(layout_.Element("title"))) {
    // A 4:3 screen, at 1.33, gets the smaller buttons; 16:9, at 1.78, gets the larger.
    const float scale = GetScreenAspect() < 1.4f ? 0.6f : 0.8f;
    buttons_.add<WobbleButton>(Button::Back, layout_.Element("back")).setScale(scale, scale);
    buttons_.add<WobbleButton>(Button::Terms, layout_.Element("policy")).setScale(scale, scale);
    FillScroller();
    StartEffects();
}

// The window keeps a margin from the title above and the policy button below. A title at 20 that
// is 100 high puts the top at 136, and a button at 600 then leaves a height of 448.
void CreditsBoard::FillScroller() {
    constexpr int kMargin = 16;
    const int top = layout_.Position("title").y + layout_.Size("title").y + kMargin;
    scroller_.SetTopicStyle(FONT__OINGO_32, kTopicColor);
    scroller_.SetLinesStyle(FONT__OINGO_32, kWhite);
    scroller_.SetSpacing(/*beforeTopic=*/52, /*afterTopic=*/16, /*afterLine=*/8);
    scroller_.SetRect(0, top, mWidth, layout_.Position("policy").y - kMargin - top);

    scroller_.AddTopic(layout_.Handle("credits_zingbolt2_logo"));
    scroller_.AddPerson(kVersionLabel);
    scroller_.AddSpace(24);
    scroller_.AddTopic("Developed by");
    // Draws the logo up to its heading: 16 after the heading, less 62, plus 52 before the logo
    // leaves a gap of 6.
    scroller_.AddSpace(-62);
    scroller_.AddTopic(layout_.Handle("credits_nuvari_logo"));
    scroller_.AddSpace(24);
    AddCreditsList(GetResourceFolder() + "credits.txt", scroller_);

    // Needs the full list, and has to come before Move because it sets the position afresh.
    scroller_.Build();
    scroller_.SetSpeed(0.6f);
    scroller_.SetLineFade(50);
    // Starts the list 250 pixels further up, so there is less of an empty window to wait through.
    scroller_.Move(-250);
}

// An entry is added when its newline is reached, so the last line needs one too. An empty line
// becomes an empty name, which still takes up a line's height. A "[" marks the topic wherever it
// stands and is itself left out.
void CreditsBoard::AddCreditsList(std::string_view path, CreditScroller& scroller) {
    const FileHandle file = s3eFileOpen(path, "rb");
    if (!file) return engine::LogLine("CreditsBoard: file not found.");
    std::string line;
    bool topic = false;
    for (const char c : file->Unread()) {
        if (c == '\n') {
            topic ? scroller.AddTopic(line) : scroller.AddPerson(line);
            line.clear();
            topic = false;
        } else if (c == '[') {
            topic = true;
        } else if (line.size() < kLongestLine) {
            line += c;
        }
    }
}

void CreditsBoard::StartEffects() {
    buttonEffect_.SetupButtons(&buttons_);
    buttonEffect_.SetDuration(25);
    buttonEffect_.SetDelay(10);
    buttonEffect_.SetDelayStepValue(35);
    buttonEffect_.In();
    titleEffect_.SetDuration(0.6f);
    titleEffect_.SetPoint(0, -0.6f, 3);
    titleEffect_.SetPoint(1, -2.6f, 1.5f);
    titleEffect_.In();
    GetTransition()->FadeIn(nullptr, 0);
}

void CreditsBoard::OnPress(IntPoint at, IntCode button) {
    ButtonScreen::OnPress(at, button);
    // Button ids start at 1, so 0 is a press that hit no button.
    if (button == 0) fingerY_ = at.y;
}

void CreditsBoard::OnMove(IntPoint at, IntCode) {
    if (!fingerY_) return;
    // Moves by the distance since the last event: from 300 to 280 is -20, which takes the list up.
    scroller_.Move(at.y - *fingerY_);
    fingerY_ = at.y;
}

void CreditsBoard::OnButton(IntCode button) {
    if (button == Button::Terms) return OpenURL(WebSiteURL(kTermsOfServicePage));
    BackButtonPressed();
}

void CreditsBoard::BackButtonPressed() {
    // Disabled buttons mark an exit under way, so a second press cannot start another fade.
    if (!buttons_.IsEnabled()) return;
    buttons_.SetDisabled(true);
    buttonEffect_.Out();
    titleEffect_.Out();
    GetTransition()->FadeOut(this, MSG_CLOSED);
}

Board* CreditsBoard::UpdateF(float ticks) {
    buttonEffect_.UpdateF(ticks);
    titleEffect_.UpdateF(ticks);
    buttons_.UpdateF(ticks);
    if (!fingerY_) scroller_.UpdateF(ticks);
    if (!buttonEffect_.IsOut() || !titleEffect_.IsOut()) title_.Update(ticks);
    return nullptr;
}

void CreditsBoard::Draw(Graphics* g) {
    DrawMenuBackground(g);
    const int alpha = ToAlpha(titleEffect_.GetParam());
    const ScopedTint fade(g, kWhite.WithAlpha(alpha));
    {
        const ScopedState state(g);
        titleEffect_.Execute(g);
        g->SetColor(kWhite.WithAlpha(alpha));
        title_.Draw(g);
        g->ResetScale();
    }
    scroller_.Draw(g, alpha);
    buttonEffect_.Execute(g);
}
