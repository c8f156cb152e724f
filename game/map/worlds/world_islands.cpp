/*
 * Builds the islands as wobbling buttons and draws them with their paths, locks, names and star
 * counts. The number of unlocked worlds is cached, so RefreshLocks must run again after the
 * player's progress changes. Each lock has its own shake timer, while one jitter is shared; Update
 * advances both, and DrawLock multiplies them into an offset.
 */
#include "game/map/worlds/world_islands.h"

#include "framework/curves/bezier.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image_font.h"
#include "framework/particles/fading_particles.h"
#include "framework/particles/particle_manager.h"
#include "framework/particles/tail_particle.h"
#include "framework/scene/board.h"
#include "framework/util/scatter.h"
#include "framework/util/strings.h"
#include "game/assets/atlas.h"
#include "game/assets/menu_assets.h"
#include "game/assets/shape_outlines.h"
#include "game/assets/sounds.h"
#include "game/map/worlds/world_sites.h"
#include "game/profile/player_profile.h"
#include "game/screens/common/button_makers.h"

namespace {

constexpr float kIslandScale = 0.8f;
constexpr int kEmptyMargin = 64;  // Round an island's picture; it takes no taps.
constexpr int kDrawOrder[] = {kRainbowForest, kMysticalJungle, kIceyHills,
                              kShiftingSands, kDeepBlueReef,   kAchievementWorld};
// Jumps to a peak of about 0.89 a third of the way through, then ebbs smoothly to 0 at 1.
constexpr CubicBezierCurve1D kShakeStrength{0, 2, 0, 0};

constexpr struct {
    const char* piece;
    IntPoint center;
} kPaths[] = {{"path_1", {512, 1284}}, {"path_2", {318, 724}}, {"path_3", {778, 420}}, {"path_4", {1328, 742}}};

float LockScale(int world) { return kWorldSites[world].lockScale * kIslandScale; }

}  // namespace

WorldIslands::WorldIslands(Atlas& atlas) : atlas_(atlas) {
    for (const int world : kDrawOrder) {
        const WorldSite& site = kWorldSites[world];
        // The id is one above the world, because id 0 means no button; WorldOf takes the one off
        // again.
        WobbleButton& island = AddCenteredButton(buttons, world + 1, atlas.Handle(site.picture), site.center.x,
                                                 site.center.y, kIslandScale);
        // The scaled margin of 51.2 is cut to 51, while the achievement world keeps the full 64.
        // The signs below pull all four sides inwards.
        const int margin = world == kAchievementWorld ? kEmptyMargin : static_cast<int>(kEmptyMargin * kIslandScale);
        island.setPadding(margin, margin, -margin, -margin);
        island.SetGeneralWobbleSpeed(0.015f);
        island.SetWobbleSpeed(0.0045f);
        island.setDisabled(world > kFirstWorld);
        islands_[world] = &island;
    }
    // A timer at 0 is a shake just starting, so without this all the locks would rattle when the
    // screen opens.
    shakes_.fill(kShakeOver);
    RefreshLocks();
}

std::optional<int> WorldIslands::WorldOf(IntCode button) {
    if (button == 0) return std::nullopt;
    return int{button} - 1;
}

Rect WorldIslands::Bounds(int world) const {
    const WobbleButton& island = Island(world);
    return {static_cast<float>(island.drawX()), static_cast<float>(island.drawY()), static_cast<float>(island.width()),
            static_cast<float>(island.height())};
}

Point WorldIslands::Center(int world) const {
    return {static_cast<float>(Island(world).centerX()), static_cast<float>(Island(world).centerY())};
}

Point WorldIslands::LockCenter(int world) const { return Center(world) + kWorldSites[world].lockOffset; }

void WorldIslands::RefreshLocks() {
    // One world is open from the start, and each finished pack opens another: with 2 packs done,
    // worlds up to 3 are open and 4 is locked.
    mWorldsUnlocked = gPlayerProfile.LevelPacksCompleted() + 1;
    for (int world = kMysticalJungle; world <= kLastWorld; ++world) Island(world).setDisabled(IsLocked(world));
}

bool WorldIslands::ShakeLockAt(IntPoint at) {
    constexpr float kRested = 1.5f;
    for (int world = kMysticalJungle; world <= kLastWorld; ++world) {
        // A locked island is a disabled button, hence the forced hit test. A shake grows by 0.015
        // per tick, so a lock stops moving after about 67 ticks and can be shaken again after 100.
        if (!IsLocked(world) || !Island(world).over(at.x, at.y, /*force=*/true) || shakes_[world] <= kRested) continue;
        shakes_[world] = 0;
        return true;
    }
    return false;
}

// The lock spins away inside a spreading outline of itself.
void WorldIslands::BurstLock(int world, ParticleManager& layer) const {
    // This is only the show: it unlocks nothing, and the standing lock vanishes once Draw finds
    // the world neither locked nor about to open.
    const Point at = LockCenter(world);
    auto& outline = layer.add<CurvePoofParticle>(std::span(LOCKER_POLYGON), &layer, &IMAGE__PERM_STAR_PARTICLES,
                                                 /*life=*/0.5f, /*delay=*/0.0015f);
    outline.setCurveScale(32, 400);
    outline.setClosedCurve(true);
    outline.setAdditive(true);
    outline.setPosition(at.x, at.y);
    outline.setRandomness(0.25f);
    outline.setParticleSpeed(0, 6);
    outline.setDestinationVectorMultiply(1, 1);
    outline.setGravity(0);
    outline.setAngleSpeed(4);
    outline.setColor(255, 128, 0, 255, 0, 255);

    auto& lock = layer.add<RMFParticle>(at.x, at.y, atlas_.Handle("world_locked"), /*angle=*/0, /*angleSpeed=*/6);
    // Over the first world the lock grows from 0.56 to 2.24.
    lock.setScale(LockScale(world), 4 * LockScale(world));
    lock.setCombinedSpeed(0.015f);
    Board::PlaySound(SOUND_WORLD_UNLOCK);
}

void WorldIslands::Update(float ticks) {
    buttons.UpdateF(ticks);
    for (float& shake : shakes_) shake = MoveTowards(shake, kShakeOver, 0.015f * ticks);
    UpdateRattle(ticks);
}

void WorldIslands::UpdateRattle(float ticks) {
    // Easing towards the target, instead of jumping to it, makes the locks swing rather than
    // flicker.
    rattle_ = Blend(rattle_, rattleTarget_, 0.25f);
    rattleTimer_ -= ticks;
    if (rattleTimer_ > 0) return;
    // Targets lie 32 from the resting place, in a random direction. With the peak strength of
    // 0.89, a lock strays about 28 at most.
    rattleTarget_ = RandomHeading() * 32;
    rattleTimer_ = 2.5f;
}

void WorldIslands::Draw(Graphics* g, std::optional<int> aboutToOpen) {
    for (const auto& [piece, center] : kPaths) g->DrawImageCentered(atlas_.Piece(piece), center.x, center.y);
    buttons.Draw(g);
    for (int world = kFirstWorld; world <= kLastWorld; ++world) {
        // Unlike the loops in RefreshLocks and ShakeLockAt, this one takes in the first world, so
        // that it can be shown with a lock as well. An empty `aboutToOpen` equals no world.
        if (IsLocked(world) || world == aboutToOpen) DrawLock(g, world);
    }
    // The labels come after all islands and locks, so neither can cover a name.
    for (const int world : kDrawOrder) DrawLabel(g, world);
}

void WorldIslands::DrawLock(Graphics* g, int world) const {
    const Point at = LockCenter(world) + rattle_ * kShakeStrength.evaluate(shakes_[world]);
    g->DrawImageScaledF(atlas_.Piece("world_locked"), at.x, at.y, LockScale(world), LockScale(world));
}

void WorldIslands::DrawLabel(Graphics* g, int world) const {
    constexpr int kOverlap = 8;  // Of the star's picture and the text.
    const WorldSite& site = kWorldSites[world];
    const Point center{Island(world).DrawX(), Island(world).DrawY()};
    const Point name = center + site.nameOffset;
    g->DrawImageCenteredF(atlas_.Piece(site.name), name.x, name.y);

    const std::string stars =
        FormatString("%d/%d", gPlayerProfile.LevelPackStars(world), gPlayerProfile.LevelPackMaxStars(world));
    const PCImage* star = atlas_.Piece("world_selection_star");
    const int textIndent = star->GetWidth() - kOverlap;
    // Centres star and text as one piece: with a star 40 wide, the text starts 32 in, and if it is
    // 60 wide the line begins 46 left of the name's centre.
    const Point line{name.x - (textIndent + FONT__WORLD_SELECT->StringWidth(stars)) / 2, center.y + site.starsY};
    g->DrawImageF(star, line.x, line.y);
    g->SetColor(kWhite);
    // The glow goes first, so that the plain letters lie on top of it.
    for (const ImageFont* font : {FONT__WORLD_SELECT_GLOW, FONT__WORLD_SELECT}) {
        g->SetFont(font);
        g->WriteStringF(stars, line.x + textIndent, line.y + 24);
    }
}
