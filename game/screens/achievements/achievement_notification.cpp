/*
 * Draws the banner for one achievement. Panel, icon and title are all placed from the y passed to
 * DrawBanner, so they slide as one.
 */
#include "game/screens/achievements/achievement_notification.h"

#include "framework/graphics/graphics.h"
#include "framework/util/strings.h"
#include "game/assets/menu_assets.h"
#include "game/assets/sounds.h"

// Icons are numbered from 1, so the id of value 0 takes "achievement_panel_icon_1".
AchievementNotification::AchievementNotification(AchievementId id)
    : SlidingBanner(/*travel=*/142, SOUND_GOT_ACHIEVEMENT),
      id_(id),
      icon_(IMAGE__PERM_ATLAS, FormatString("achievement_panel_icon_%d", static_cast<int>(id) + 1)) {}

void AchievementNotification::DrawBanner(Graphics* g, int y) {
    const int x = (mWidth - IMAGE__PERM_ACHIEVEMENT_PANEL->GetWidth()) / 2;
    g->DrawImage(IMAGE__PERM_ACHIEVEMENT_PANEL, x + 2, y);
    g->DrawImage(&icon_, x + 47, y + 43);
    g->SetFont(FONT__OINGO_32);
    g->WriteString(GetAchievementInfo(id_).title, mWidth / 2, y + 72, Align::Center);
}
