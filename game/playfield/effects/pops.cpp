// What a cell leaves behind when it pops.

#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/actors/particles/burst.h"
#include "game/actors/particles/debris.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"

namespace {

using Look = Burst::Look;

// A large match pops many cells in one frame, so a slow machine shows only some of them.
bool SkipPop(int& counter) {
    const int fps = Board::GetFPS();
    if (fps >= 55) return false;
    // Shows one pop in two at 50 to 54 frames a second and one in four below that. At 40, the
    // counter runs 1, 2, 3, 0 and only the 0 is shown. It is kept between calls, so the thinning
    // runs on across separate matches.
    counter = (counter + 1) % (fps < 50 ? 4 : 2);
    return counter != 0;
}

// Types not listed here pop without a sound.
void PlayPopSound(CellType type) {
    if (IsMarble(type) || type == CellType::Rainbow) Board::PlaySound(SOUND_MARBLE_POP, 0.92f);
    if (type == CellType::Wood) Board::PlaySound(SOUND_WOODEN_BLOCK_SMASHED);
    if (type == CellType::Brick) Board::PlaySound(SOUND_BRICK_BLOCK_SMASHED);
    if (type == CellType::EmptyBubble) Board::PlaySound(SOUND_BOOST_SELF_POP);
    if (type == CellType::Key) Board::PlaySound(SOUND_KEY_BUBBLE_BURST);
}

void BurstMarble(ParticleManager& layer, Point center, CellType marble) {
    const bool gentle = marble == CellType::Orange;
    Burst{kMarbleDust[ColorOf(marble)], Look::Dust, 4, gentle ? 0.5f : 1.25f, -24}.AddTo(layer, center);
    Burst{kMarbleShards[ColorOf(marble)], Look::Debris, 8, gentle ? 1 : 1.5f, -32}.AddTo(layer, center);
}

void BurstRainbow(ParticleManager& layer, Point center) {
    Burst{&IMAGE__GAME_INTERFACE_DUST, Look::Dust, 4, 1.25f, -24}.AddTo(layer, center);
    // Takes shards from every marble colour, since a rainbow has none of its own.
    for (PCImage** shards : kMarbleShards) Burst{shards, Look::Debris, 2, 1.5f, -32}.AddTo(layer, center);
}

void BurstBlock(ParticleManager& layer, Point center, std::span<PCImage** const> splinters) {
    for (PCImage** image : splinters) Burst{image, Look::Debris, 3, 2, -24}.AddTo(layer, center);
}

void BurstBubble(GameBoard& board, Point center) {
    const CellImage& bubble = board.cellImages[CellType::EmptyBubble];
    auto& skin = board.fieldLayer.add<MovingFadingParticle>(center.x, center.y, bubble.handle);
    skin.cel = bubble.cel;
    // The skin starts at the speed of the descending field, so it seems to leave the moving row,
    // then slows to a stop while it swells to twice its size.
    skin.setSrcVector(0, board.descent.speed);
    skin.setDstVector(0, 0);
    skin.setSpeed(12);
    skin.setScale(1, 2);
    Burst{&IMAGE__GAME_INTERFACE_PARTICLE_BUBBLE, Look::Glow, 16, 2, -24, {0, -2}}.AddTo(board.fieldLayer, center);
}

}  // namespace

void GameBoard::AddPopEffect(Point point, ShotKind kind, bool sound) {
    // Checked before the sound, so a skipped pop is silent as well.
    if (SkipPop(effects.popCounter)) return;
    const CellType type = CellOf(kind);
    if (sound) PlayPopSound(type);
    // A type that matches no branch, such as a power-up orb, leaves no particles, though its sound
    // may have played.
    if (IsMarble(type)) {
        BurstMarble(fieldLayer, point, type);
    } else if (type == CellType::Rainbow) {
        BurstRainbow(fieldLayer, point);
    } else if (IsOneOf(type, CellType::Wood, CellType::Brick)) {
        BurstBlock(fieldLayer, point, type == CellType::Wood ? kWoodSplinters : kBrickSplinters);
    } else if (IsBubble(type) && !IsPowerUpOrb(type)) {
        BurstBubble(*this, point);
    }
}

void GameBoard::AddColorSplat(GridPos pos, CellType marble) {
    // ColorOf picks an entry of the dust table, so anything but a marble has to be turned away
    // first.
    if (!IsMarble(marble)) return;
    Burst{kMarbleDust[ColorOf(marble)], Look::Dust, 20, 2, 8, {0, -2}}.AddTo(fieldLayer, GetDrawCenter(pos));
}

void GameBoard::LevelFailedBallParticleDone(Point topLeft, ShotKind kind) {
    // The particle reports its top left corner, while the effects want the middle of the cell.
    const Point center = topLeft + Point{kColumnPitch, kRowPitch} / 2;
    // Each ball tosses a coin for its sound, so about half are heard when many burst together. The
    // mine blast below has a toss of its own and is not thinned out by SkipPop.
    AddPopEffect(center, kind, OneIn(2));
    if (CellOf(kind) == CellType::MarbleMine && OneIn(2)) AddMineBlast(center);
}
