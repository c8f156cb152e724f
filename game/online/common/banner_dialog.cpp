/*
 * Gives the online dialogs their layout, spinner place and headline, and keeps them moving while
 * another dialog lies on top.
 */
#include "game/online/common/banner_dialog.h"

#include "framework/widgets/thinker.h"
#include "framework/widgets/wobble_button.h"

BannerDialog::BannerDialog(std::string_view layoutPath, float pauseTicks)
    : PausedDialog(pauseTicks), layout_(layoutPath, kLayoutCentered) {
    Thinker::Init(mWidth / 2, mHeight / 2);
}

void BannerDialog::UpdateIdleF(float ticks) {
    // A dialog that has not come in yet must not start its entrance or its buttons from here.
    if (Paused()) return;
    buttons_.UpdateF(ticks);
    effect_.UpdateF(ticks);
    Animate(ticks);
}

AlphaButton& BannerDialog::AddLayoutButton(IntCode id, std::string_view element) {
    return buttons_.add<WobbleButton>(id, layout_.Element(element));
}

void BannerDialog::DrawHeadline(Graphics* g) const {
    layout_.DrawElement(g, "banner", wobble_.BannerScale());
    layout_.DrawElement(g, "title", wobble_.TitleScale());
}
