/*
 * Draws a sliding banner with a mission's icon and name. The icon's cel is looked up once, at
 * construction, while the name is asked of the profile on each draw.
 */
#include "game/screens/daily/daily_mission_notification.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/pc_image.h"
#include "game/assets/menu_assets.h"
#include "game/assets/sounds.h"
#include "game/profile/player_profile.h"

DailyMissionNotification::DailyMissionNotification(MissionId id)
    : SlidingBanner(/*travel=*/142, SOUND_GOT_ACHIEVEMENT),
      id_(id),
      iconCel_(gPlayerProfile.DailyMissionGetImageCel(id)) {}

void DailyMissionNotification::DrawBanner(Graphics* g, int y) {
    constexpr float kIconScale = 0.62f;
    const int x = (mWidth - IMAGE__DAILY_MISSION_NOTIF_PANEL->GetWidth()) / 2;
    const IntPoint frame{x + 28, y + 44};
    g->DrawImage(IMAGE__DAILY_MISSION_NOTIF_PANEL, x, y);
    g->DrawImageScaledF(IMAGE__DAILY_MISSION_ICONS, frame.x + 41.75f, frame.y + 39, kIconScale, kIconScale,
                        IMAGE__DAILY_MISSION_ICONS->GetCelRect(iconCel_));
    // The frame goes over the icon, so it covers the icon's edges wherever the two overlap.
    g->DrawImage(IMAGE__DAILY_MISSION_NOTIF_PANEL_FRAME, frame.x, frame.y);
    g->SetFont(FONT__OINGO_32);
    g->WriteString(gPlayerProfile.DailyMissionName(id_), mWidth / 2, y + 72, Align::Center);
}
