/*
 * Settles what happens once a ball has reached its cell. PutBall makes room, gives the bosses
 * their chance, and hands over to a Landing. Place writes the marble into the grid, and Resolve
 * either explodes it or joins it to the field, then passes the number of popped marbles to Score.
 * That number steers much of the rest: whether neighbours may harm the marble, which sounds play,
 * and whether the combo goes on. The hits on mines and skulls are kept in two flags until Score
 * needs them.
 */
#include <algorithm>
#include <utility>

#include "framework/util/random.h"
#include "game/actors/obstacles/big_fire_obstacle.h"
#include "game/assets/sounds.h"
#include "game/playfield/shots/flight.h"
#include "game/profile/player_profile.h"
#include "game/profile/progress_reports.h"

namespace {

// The descent speeds that the two traps throw the field down with.
constexpr float kMineLurch = 4.5f;
constexpr float kSkullLurch = 8.5f;

// What one ball does where it comes to rest.
class Landing {
public:
    // Takes the kind out of the board's shot and leaves None there, so from here on kind_ is the
    // one to ask. The shot's other fields stay and are still read, such as its velocity and
    // wallSide.
    Landing(GameBoard& board, GridPos pos, float delay, int shotId)
        : board_(board),
          pos_(pos),
          delay_(delay),
          shotId_(shotId),
          kind_(std::exchange(board.shot.kind, ShotKind::None)) {}

    void Place();
    void Resolve();

private:
    int Explode();
    int JoinField();
    int Match();
    void Score(int popped);

    void CheckBankShot();
    void SpringTrap(float lurch);
    void SufferNeighbors();
    void SpreadFire(GridPos fire);
    bool IsNextTo(CellType type) const { return board_.closeToA(type, pos_).has_value(); }

    GameBoard& board_;
    const GridPos pos_;
    const float delay_;
    // The chain's ballInfoId, which is not the scoring.shotId that Match passes on.
    const int shotId_;
    const ShotKind kind_;
    bool hitMine_ = false;
    bool hitSkull_ = false;
};

// Keeps the cell's special and countdown; whatever else the old piece held goes back to its
// default.
void Landing::Place() {
    GridPiece& piece = board_.cells[pos_];
    piece = {.type = CellOf(kind_), .special = piece.special, .countdown = piece.countdown};
}

void Landing::Resolve() {
    // Cleared before anything pops, because popping a group adds its positions to this sum.
    board_.scoring.popSum = {};
    const bool explodes =
        IsOneOf(kind_, ShotKind::Bomb, ShotKind::FireBall, ShotKind::ExplodingBall, ShotKind::FlyingBomb);
    Score(explodes ? Explode() : JoinField());
}

int Landing::Explode() {
    const bool burns = IsOneOf(kind_, ShotKind::FireBall, ShotKind::ExplodingBall);
    if (burns) Board::PlaySound(SOUND_FIRE_BALL_EXPLODE);
    gPlayerProfile.IncGoodShots();
    // Must come before the blast, which could open a straight way that the shot did not have.
    if (kind_ != ShotKind::FlyingBomb) CheckBankShot();

    const int popped = burns                     ? board_.bombEm(pos_, HitType::FireBall, 0, 0)
                       : kind_ == ShotKind::Bomb ? board_.bombEm(pos_, HitType::Bomb, delay_, 0)
                                                 : board_.bombEm(pos_, HitType::FlyingBomb, 0, 48);
    const auto dimBackground = [this] { board_.BGSetTempColor({176, 176, 176}, 0.015f); };
    switch (kind_) {
        case ShotKind::Bomb:
            board_.RecursiveUndirectionalBounce(pos_, 512, 192);
            board_.AddExplosion(BlastCenter(board_, pos_));
            break;
        case ShotKind::FireBall:
            board_.RecursiveUndirectionalBounce(pos_, 512, 192);
            dimBackground();
            break;
        case ShotKind::ExplodingBall:
            board_.RecursiveUndirectionalBounce(pos_, 320, 128, 1);
            board_.AddSearcherBoom(BlastCenter(board_, pos_));
            break;
        default:  // The flying bomb sucks the field in before it blows it out.
            board_.RecursiveUndirectionalBounce(pos_, 512, -192);
            board_.AddGridEffect(
                {.pos = pos_, .delay = 25, .strength = 6, .radius = 512, .spreadDelay = 1, .pulse = true});
            dimBackground();
    }
    return popped;
}

int Landing::JoinField() {
    const Shot& shot = board_.shot;
    Jolt(board_, pos_, {shot.bounceDx, shot.velocity.y});
    if (IsNextTo(CellType::Unbreakable) || IsNextTo(CellType::HiddenUnbreakable))
        Board::PlaySound(SOUND_UNBREAKABLE_MARBLE_COLLIDE);
    if (IsNextTo(CellType::Spinner)) Board::PlaySound(SOUND_SPINNER_HIT);
    CheckBankShot();

    // In the rows up to minPopY nothing is matched, so mines and skulls are not sprung there
    // either. The shot then counts as having popped nothing.
    const int popped = pos_.row > board_.minPopY(false) ? Match() : 0;
    board_.IncScoreChain();
    if (popped == 0) {
        board_.MakeSoundFrom(pos_);
        // How far the ball was from its cell when the frame began: a ball at (100, 200) with the
        // centre at (104, 190) gives (-4, 10).
        board_.cells[pos_].moveOffset = shot.frameStart - board_.CellCenter(pos_);
    }
    return popped;
}

// The order decides the marble's fate. Big obstacles and its own group are counted first, and if
// they give nothing, the neighbours may harm it. Lightning and colour mines come afterwards, so
// their pops raise the score but do not spare the marble.
int Landing::Match() {
    int popped = board_.BigObstaclesHit(pos_);
    popped += board_.popEm(pos_, delay_);

    hitMine_ = board_.badBomb(pos_, /*loud=*/popped == 0);
    // Unlike a skull, a mine springs even when the ball has popped a group.
    if (hitMine_) SpringTrap(kMineLurch);
    if (const auto bottle = board_.closeToA(CellType::ColorLine, pos_)) board_.ColorLine(*bottle, CellOf(kind_));
    if (popped == 0) SufferNeighbors();

    popped += board_.lightning(pos_, board_.scoring.shotId);
    return popped + board_.colorMine(pos_, board_.scoring.shotId);
}

// A bounce earns nothing when a straight shot would have done.
void Landing::CheckBankShot() {
    Shot& shot = board_.shot;
    if (shot.wallSide == 0) return;
    // The cell is emptied for the test, so that the landed marble does not stand in its own way,
    // and filled again below.
    const CellType landed = std::exchange(board_.cells[pos_].type, CellType::Empty);
    if (board_.StraightWay(board_.layout.LauncherCenter(), board_.CellCenter(pos_))) {
        shot.wallSide = 0;
        shot.greatShot = false;
    }
    board_.cells[pos_].type = landed;
}

// The combo loses everything but its clock. While the field is already bumping its speed is left
// alone, but the combo is lost all the same.
void Landing::SpringTrap(float lurch) {
    board_.scoring.combo = {.clock = board_.scoring.combo.clock};
    if (!board_.descent.IsBumping()) board_.descent.speed = lurch;
}

// Skulls, fire and ice only get at a marble that has popped nothing.
void Landing::SufferNeighbors() {
    hitSkull_ = board_.skull(pos_);
    if (hitSkull_) {
        SpringTrap(kSkullLurch);
        if (!board_.descent.IsBumping()) board_.VerticalBounce(board_.MaxGridY(), 320, -4, 0);
    }

    const std::optional<GridPos> fire = board_.closeToBigObstacleType(pos_, ObstacleKind::Fire);
    if (fire || board_.closeToBigObstacleType(pos_, KindOf(BossId::SpikeySpikesOut))) {
        // Fire and the boss's spikes both burn the marble up, but only fire goes on to claim the
        // cell. It is emptied before the new obstacle moves in. Ice has its turn only when neither
        // is near.
        board_.cells[pos_].type = CellType::Empty;
        board_.AddLavaBurst(board_.shot.position);
        if (fire) SpreadFire(*fire);
    } else if (IsNextTo(CellType::Ice)) {
        board_.cells[pos_].Recolor(CellType::Ice);
    }
}

void Landing::SpreadFire(GridPos fire) {
    Actors& actors = board_.actors;
    // The cast throws if the owner is no fire, so the cell must come from a search for
    // ObstacleKind::Fire. The new fire joins the group of the one that lit it. A group outside the
    // table is not counted, but the fire is still built.
    const int group = dynamic_cast<const BigFireObstacle&>(*board_.cells[fire].owner).GetGroupID();
    if (group >= 0 && group < std::ssize(actors.fireGroupSizes)) ++actors.fireGroupSizes[group];
    actors.obstacles.emplace_back(std::make_unique<BigFireObstacle>(board_, Shape::Single, pos_, group))
        ->PossessBalls(false);
}

void Landing::Score(int popped) {
    if (popped > 0) {
        // hitSkull_ can be true here only when the ball popped nothing by itself and lightning or
        // a colour mine then did.
        board_.GoodShot(popped, delay_, hitSkull_, shotId_);
        if (hitMine_) CountMission(MissionId::Minesweeper);
    } else {
        board_.scoring.combo.Lower();
        board_.scoring.combo.streak = 0;
    }
}

}  // namespace

void GameBoard::PutBall(GridPos pos, float delay, bool place) {
    if (!pos.IsInside()) return PopFlyingBall();  // Under a full grid there is no cell for it.

    // Read before PopAt, so that it is the chain from before this landing's pops.
    const int shotId = scoring.CurrentChain().ballInfoId;
    if (cells[pos].IsOccupied()) PopAt(pos, /*timerRan=*/false);
    if (!shot.IsFlying()) return;  // That pop has won the level.

    if (const auto block = closeToA(CellType::Unbreakable, pos)) cells[*block].pulseAngle = kPi;
    // Has to come before the Landing, which would take away the kind that the bosses ask about.
    if (DeflectedByBoss(*this, pos)) return PopFlyingBall();

    Landing landing(*this, pos, delay, shotId);
    if (place) landing.Place();
    landing.Resolve();
    // A ball from a power-up was not the loaded one, so the queue does not move on.
    if (!shot.fromPowerUp) GetNextBall();
}

// Brick, wood and marble sounds can play together. The marble sound always plays, even with no
// marble beside the cell; four or more neighbours get the fuller one.
void GameBoard::MakeSoundFrom(GridPos pos) {
    const auto neighbors = [&](auto isWanted) {
        return std::ranges::count_if(pos.Neighbors(),
                                     [&](GridPos neighbor) { return isWanted(cells.TypeAt(neighbor)); });
    };
    if (neighbors([](CellType type) { return type == CellType::Brick; }) > 0) PlaySound(SOUND_BRICK_BLOCK_COLLIDE);
    if (neighbors([](CellType type) { return type == CellType::Wood; }) > 0) PlaySound(SOUND_WOODEN_BLOCK_COLLIDE);
    if (neighbors([](CellType type) { return IsMarble(type); }) >= 4) return PlaySound(SOUND_MARBLES_COLLIDE_SEVERAL);
    PlaySound(RandomOf(std::array{SOUND_MARBLES_COLLIDE_1, SOUND_MARBLES_COLLIDE_2, SOUND_MARBLES_COLLIDE_3}));
}
