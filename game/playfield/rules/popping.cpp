// A cell never vanishes when it is hit: it gets a timer, and PopAt takes it off the grid when that runs out.

#include <cmath>

#include "framework/bridges/analytics.h"
#include "framework/particles/fading_particles.h"
#include "framework/util/random.h"
#include "game/actors/big_obstacle.h"
#include "game/actors/particles/marbles/ball_melt_particle.h"
#include "game/actors/reward_type.h"
#include "game/assets/playfield_assets.h"
#include "game/assets/sounds.h"
#include "game/playfield/game_board.h"
#include "game/playfield/rules/leaving_cell.h"
#include "game/playfield/scoring/praise.h"
#include "game/profile/progress_reports.h"

namespace {

// By colour. No mission asks for cyan.
constexpr MissionId kColorMissions[kMarbleColors] = {MissionId::PopRed,   MissionId::None,    MissionId::PopYellow,
                                                     MissionId::PopGreen, MissionId::PopPink, MissionId::PopBlue,
                                                     MissionId::PopOrange};

// Answers 0, no shot, for a cell that pops outside a score chain.
int ShotIdOf(const GameBoard& board, const GridPiece& piece) {
    return piece.chain == kNoChain ? 0 : board.scoring.chains[piece.chain].ballInfoId;
}

void ReleaseCoins(GameBoard& board, Point from) {
    Board::PlaySound(SOUND_TOKEN_BUBBLE_BURST);
    // Rand(2) is 0 or 1, so two or three coins leave, with 0, 15 and 30 as their last argument.
    const int coins = Rand(2) + 2;
    IwAnalytics::SendResourceGained("ingame", "coin", "coin", coins);
    for (int i = 0; i < coins; ++i) board.AddFlyingOrb(from, RewardType::Coins, /*sound=*/false, 1, 15.0f * i);
}

void CountPop(const GameBoard& board, CellType type) {
    // Colour missions are counted before the IsPlaying test, so marbles popped in the clear-out
    // still add to them.
    if (IsMarble(type) && type != CellType::Cyan) CountMission(kColorMissions[ColorOf(type)]);
    if (!board.attempt.IsPlaying()) return;  // The clear-out after a win earns no achievement.
    if (type == CellType::Wood) CountAchievement(AchievementId::WoodChopper);
    if (type == CellType::Brick) CountAchievement(AchievementId::BrickBreaker);
    if (type == CellType::EmptyBubble) {
        CountMission(MissionId::BubblePopper);
        CountAchievement(AchievementId::BubbleBlaster);
    }
}

// Types not listed release nothing. CountSmallKey reads the key's alpha, so this has to see the
// cell before it is vacated.
void ReleaseContents(GameBoard& board, const GridPiece& piece, Point at) {
    switch (piece.type) {
        case CellType::GrenadeOrb: return board.AddFlyingOrb(at, RewardType::GrenadeOrb, /*sound=*/true);
        case CellType::SteelOrb: return board.AddFlyingOrb(at, RewardType::SteelOrb, /*sound=*/true);
        case CellType::BumperOrb: return board.AddFlyingOrb(at, RewardType::BumperOrb, /*sound=*/true);
        case CellType::Coin: return ReleaseCoins(board, at);
        case CellType::Key: return board.KeyModeLevelComplete(at);
        case CellType::Hourglass:
            Board::PlaySound(SOUND_HOUR_GLASS_HIT);
            return board.AddFlyingOrb(at, RewardType::Hourglass, /*sound=*/false);
        case CellType::SmallKey:
            Board::PlaySound(SOUND_SMALL_KEY_HIT);
            board.AddFlyingOrb(at, RewardType::SmallKey, /*sound=*/true);
            return CountSmallKey(board, piece);
        default: return;
    }
}

// Specials that are caught in another's blast go off as they pop.
void SetOffSpecial(GameBoard& board, GridPos pos) {
    const GridPiece& piece = board.cells[pos];
    // Read first, because lightningFrom restarts this cell's pop with kNoChain, after which its
    // shot could not be found.
    const int shotId = ShotIdOf(board, piece);
    if (IsColorMine(piece.type) && !piece.fired) {
        board.colorMineFrom(pos, shotId);
        board.SetBallInfoColorMineFlag(shotId, true);
    } else if (IsLightningOrb(piece.type) && piece.savedType == GridPiece::kArmed) {
        board.lightningFrom(pos, shotId);
        board.SetBallInfoLightningFlag(shotId, true);
    } else if (piece.type == CellType::ColorLine && !piece.fired) {
        board.ColorLine(pos, CellType::Empty);
    }
}

// A quiet mine shows one small burst, a loud one two larger ones that spin in opposite directions.
void ShowMineBlast(GameBoard& board, GridPos pos) {
    const auto burst = [&, center = board.GetDrawCenter(pos)](PCImage** image, float angle, float spin, float from,
                                                              float to, float speed) {
        auto& blast = board.fieldLayer.add<RMFParticle>(center.x, center.y, image, angle, spin);
        blast.setScale(from, to);
        blast.setSpeed(speed);
        blast.setAdditive(true);
        blast.setFadeInAndOut(true);
        blast.setSrcVector(0, 4);
        blast.setDstVector(0, 0);
        blast.setVectorSpd(0.02f);
    };
    if (!board.cells[pos].loud) return burst(&IMAGE__GAME_BLUE_EXPLO_IN, 0, 4, 0.05f, 0.5f, 4);
    burst(&IMAGE__GAME_BLUE_EXPLO_IN, 0, 4, 0.1f, 2, 4);
    burst(&IMAGE__GAME_EXPLO_IN, 45, -3, 0.2f, 3, 6);
}

}  // namespace

// The order matters: the effects, counts, contents, specials and score read the cell's type and
// chain, so they run before Vacate. The fall runs after it, because an occupied cell would still
// hold up its neighbours.
void GameBoard::PopAt(GridPos pos, bool timerRan) {
    GridPiece& piece = cells[pos];
    const Point at = toScreen(pos) + Point{std::trunc(piece.wobble.offset.x), std::trunc(piece.wobble.offset.y)};

    if (piece.type == CellType::Bomb && timerRan) Shake();
    if (piece.type == CellType::FireBubble) {
        BGAdditiveFlash(0.3f, 0.02f);
        if (!piece.meteorLaunched) CountMission(MissionId::Firefighter);
    }
    // A melting cell gets the ordinary pop effect when CreateMeltParticle answers false. That call
    // can also clear a key's type, so it has to stand before ReleaseContents.
    if (!(piece.melts && CreateMeltParticle(pos))) AddPopEffect(at, ShotOf(piece.type), /*sound=*/true);
    CountPop(*this, piece.type);
    ReleaseContents(*this, piece, at);
    SetOffSpecial(*this, pos);
    // A lightning orb that has just fired has given up its chain, so it is not scored here.
    if (piece.chain != kNoChain) ApplyScoreChainScore(piece.chain, at);
    if (piece.type == CellType::MarbleMine) ShowMineBlast(*this, pos);

    // For an orb that has just fired this is 0, which makes Drop leave the fallers' chains with
    // the shot they already have.
    const int shotId = ShotIdOf(*this, piece);
    piece.Vacate();
    scoring.popSum = {};
    const int fallen = makeFall(shotId);
    ShowPraise(*this, fallen, scoring.fallers.ToPoint() + Point{0, kPraiseDrop}, 0);
    RefreshLowestRow();

    // A lightning strike leaves 4 here, giving a bounce of 4 * 32 = 128. It follows the fall, so
    // cells that have dropped are no longer there to bounce.
    if (piece.pendingBounce > 0) RecursiveUndirectionalBounce(pos, 196, piece.pendingBounce * 32);
    piece.pendingBounce = -1;
}

// True means that no pop effect is needed, which includes an empty cell; false asks PopAt for one.
bool GameBoard::CreateMeltParticle(GridPos pos) {
    GridPiece& piece = cells[pos];
    if (!piece.IsOccupied()) return true;
    if (IsLightningOrb(piece.type)) return false;
    if (piece.type == CellType::Key) {
        KeyModeLevelComplete(CellCenter(pos) + piece.SlideOffset());
        // The level has just been completed, so the type is cleared to keep ReleaseContents from
        // completing it a second time.
        piece.type = CellType::Empty;
        return false;
    }
    if (piece.type == CellType::Obstacle) {
        // A cell without an owner, or an owner that supplies no particle, falls back to the pop
        // effect.
        std::unique_ptr<PCParticle> melting = piece.owner ? piece.owner->GetBallMeltParticle() : nullptr;
        if (!melting) return false;
        fieldLayer.addParticleFirst(std::move(melting));
        return true;
    }

    const LeavingLook look = LookOfLeavingCell(*this, pos);
    auto& melting = fieldLayer.addFirst<BallMeltParticle>(*this, look.fieldTopLeft, look.image ? *look.image : nullptr);
    melting.SetCel(look.cel);
    melting.SetBounceProps(piece.wobble);
    return true;
}
