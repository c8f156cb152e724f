#include "game/screens/stores/store_dialog.h"

#include <algorithm>

#include "framework/bridges/analytics.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image_font.h"
#include "game/assets/menu_assets.h"

StoreDialog::StoreDialog(std::string_view layoutPath, const char* screenName, PurchaseSource source)
    : Dialog({.seconds = 0.6f}), layout_(layoutPath, kLayoutCentered), source_(source), screenName_(screenName) {
    FirebaseHelper::SetScreenName(screenName_);
}

void StoreDialog::Popped(IntCode) { FirebaseHelper::SetScreenName(screenName_); }

void StoreDialog::AddDecoration(std::string_view element) {
    const LayoutElement& piece = layout_.Element(element);
    decorations_.emplace_back(piece.x, piece.y, piece.image, /*squash=*/true, /*centred=*/false);
}

AlphaButton& StoreDialog::AddRowButton(IntCode id, std::string_view element) {
    auto& button = buttons_.add<AlphaButton>(id, layout_.Element(element));
    button.setPressedOffset(4, 4);
    return button;
}

Point StoreDialog::PointOn(std::string_view element, Point share) const {
    const IntPoint corner = layout_.Position(element);
    const IntPoint size = layout_.Size(element);
    return {corner.x + share.x * size.x, corner.y + share.y * size.y};
}

// The coin and the total are centred together.
int StoreDialog::CounterX() const {
    return std::max(mWidth / 2 - FONT__OINGO_32->StringWidth(coins_.Text()) / 2 - 80, 184);
}

int StoreDialog::GetTokenX() const { return CounterX() + 72; }

void StoreDialog::Update(float ticks) {
    Animate(ticks);
    coins_.Update(ticks);
}

void StoreDialog::UpdateIdleF(float ticks) {
    buttons_.UpdateF(ticks);
    Animate(ticks);
}

void StoreDialog::Animate(float ticks) {
    for (SmallBubble& decoration : decorations_) decoration.Update(ticks);
    flights_.update(ticks);
}

void StoreDialog::DrawContent(Graphics* g) {
    layout_.DrawElement(g, "bg");
    for (const SmallBubble& decoration : decorations_) decoration.Draw(g);

    const LayoutElement& counter = layout_.Element("ply_coins");
    g->DrawImage(counter.Image(), CounterX(), counter.y);
    g->SetFont(FONT__OINGO_32);
    g->WriteString(coins_.Text(), CounterX() + 106, counter.y + 21);

    buttons_.Draw(g);
    DrawWares(g);
    flights_.draw(g);
}

void StoreDialog::DrawOnRow(Graphics* g, std::string_view element, const AlphaButton& row) const {
    const LayoutElement& piece = layout_.Element(element);
    const IntPoint sunk = Sinking(row);
    g->DrawImage(piece.Image(), piece.x + sunk.x, piece.y + sunk.y);
}
