/*
 * Flies a reward to its counter along a Bezier curve, shedding stars, then reports its arrival
 * once and fades out in place. Each update steps the picture, follows a moving counter, places the
 * token and only then advances progress_, so the position drawn belongs to the progress before
 * that step. A token with a board reports to the board and uses the play field's pictures; one
 * without uses the menu pictures and the arrival callback, if one is set.
 */
#include "game/actors/particles/flights/token_particle.h"

#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/fade.h"
#include "framework/particles/fading_particles.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/menu_assets.h"
#include "game/assets/playfield_assets.h"
#include "game/playfield/game_board.h"

namespace {

// The pictures are held as handles and read at each use, so the table can be built before they are
// loaded. A null handle means a bare trail.
struct TokenLook {
    PCImage** onField;
    PCImage** inMenu;
    float trailInterval;  // Ticks between two stars.
    Color trailColor;
};

// By RewardType.
constexpr TokenLook kLooks[] = {
    {&IMAGE__PERM_TOKEN, &IMAGE__PERM_TOKEN, 0.3f, kWhite},
    {nullptr, nullptr, 0.2f, kWhite},
    {&IMAGE__GAME_PARTICLE_BUMPER, &IMAGE__PERM_PARTICLE_BUMPER, 0.2f, {64, 255, 64}},
    {&IMAGE__GAME_PARTICLE_STEEL, &IMAGE__PERM_PARTICLE_STEEL, 0.2f, {255, 64, 255}},
    {&IMAGE__GAME_PARTICLE_GRENADE, &IMAGE__PERM_PARTICLE_GRENADE, 0.2f, {64, 128, 255}},
    {&IMAGE__GAME_SMALL_KEY, &IMAGE__GAME_SMALL_KEY, 0.5f, kWhite},
    {&IMAGE__PERM_HOURGLASS, &IMAGE__PERM_HOURGLASS, 0.2f, {64, 128, 255}},
};

constexpr float kTicksPerCel = 2;
constexpr float kLastKeySpeed = 0.025f;  // It ends the level, so the player is not kept waiting.
constexpr float kHourglassScale = 0.25f;
constexpr float kStarBlendStep = 0.0156f;

// The enum value is the index, so the rows of kLooks must keep the order of RewardType.
const TokenLook& LookOf(RewardType type) { return kLooks[static_cast<int>(type)]; }

Point RandomMenuHandle(Point from, Point to) { return (from + to) / 2 + Point{0, Scatter(400)}; }

Point RandomFieldHandle(Point from, Point to) {
    return {static_cast<float>(Rand(Board::GetWidth())), (from.y + to.y) / 2};
}

// A unit direction pushes the control point 200 away from the base point, which bends the start of
// the flight that way.
Point DirectedHandle(Point from, Point to, Point direction) {
    return Point{(from.x + to.x) / 2, Blend(from.y, to.y, 0.25f)} + direction * 200;
}

RMFParticle& AddStar(ParticleManager& trail, Point at, PCImage** image) {
    const float angle = RandomRadians();
    const float spin = Scatter(6);
    auto& star = trail.addFirst<RMFParticle>(at.x, at.y, image, angle, spin);
    star.setRandomCel();
    star.setAdditive(true);
    return star;
}

}  // namespace

// The target is given twice, so the curve's speed drops to zero there and the token eases in.
// Halfway through its progress it is at (from + 3 * control + 4 * to) / 8.
TokenParticle::TokenParticle(ParticleManager* trail, RewardType type, Point from, Point to, Point control)
    : PCParticle(from.x, from.y), trail_(trail), path_(from, control, to, to) {
    SetType(type);
}

TokenParticle::TokenParticle(GameBoard* board, ParticleManager* trail, Point from, Point to, RewardType type)
    : TokenParticle(trail, type, from, to, board ? RandomFieldHandle(from, to) : RandomMenuHandle(from, to)) {
    // Set only after the delegated constructor has run, so the choice of handle above tests the
    // argument and not the member.
    board_ = board;
    speed_ = 0.007f + Rand(0.003f);
}

TokenParticle::TokenParticle(GameBoard* board, ParticleManager* trail, Point from, Point to, RewardType type,
                             Point direction)
    : TokenParticle(trail, type, from, to, board ? DirectedHandle(from, to, direction) : RandomMenuHandle(from, to)) {
    board_ = board;
}

TokenParticle::~TokenParticle() {
    if (type_ == RewardType::Hourglass) --sLiveHourGlasses;
}

// Keeps the live hourglass count right through any change of type: the old type is taken off
// before the new one is added, so setting Hourglass twice still counts one. The cel restarts
// because the new picture may have fewer cels.
void TokenParticle::SetType(RewardType type) {
    if (type_ == RewardType::Hourglass) --sLiveHourGlasses;
    if (type == RewardType::Hourglass) ++sLiveHourGlasses;
    type_ = type;
    cel_ = 0;
}

const PCImage* TokenParticle::ImageOf(RewardType type, bool onField) {
    PCImage** handle = onField ? LookOf(type).onField : LookOf(type).inMenu;
    return handle ? *handle : nullptr;
}

bool TokenParticle::update(float dt) {
    Animate(dt);
    // Must come before the evaluation, so that a counter that moved is followed in this same tick.
    FollowCounter();
    const Point reached = path_.evaluate(progress_);
    x = reached.x;
    y = reached.y;
    if (progress_ < 1) {
        Fly(dt);
        return true;
    }
    // Progress stays at 1 from here on, so the token fades at its target, in about 25 ticks.
    alpha_ = std::max(alpha_ - 0.04f * dt, 0.0f);
    return alpha_ > 0;
}

void TokenParticle::Animate(float dt) {
    if (!IsAnimated() || !Image()) return;
    celTimer_ += dt;
    if (celTimer_ <= kTicksPerCel) return;
    // Keeps the remainder, so uneven ticks do not slow the animation.
    celTimer_ -= kTicksPerCel;
    cel_ = (cel_ + 1) % Image()->GetCelCount();
}

void TokenParticle::FollowCounter() {
    if (startX_) {
        path_.setPoint(0, startX_(), path_.point(0).y);
    } else if (endX_) {
        // Both end points move together; moving only the last would lose the eased arrival.
        for (const int index : {2, 3}) path_.setPoint(index, endX_(), path_.point(index).y);
    }
}

void TokenParticle::Fly(float dt) {
    // With fewer than two keys left the flight takes 40 ticks, against about 134 at the default
    // speed of 0.0075.
    const bool lastKey = type_ == RewardType::SmallKey && board_ && board_->SmallKeysLeft() < 2;
    progress_ = std::min(progress_ + (lastKey ? kLastKeySpeed : speed_) * dt, 1.0f);
    if (progress_ < 1) {
        LeaveTrail(dt);
    } else {
        // Reached once per token, since update() stops calling Fly() when progress_ is 1.
        Arrive();
    }
}

void TokenParticle::Arrive() const {
    if (!board_) {
        if (onArrival_) onArrival_(type_);
        return;
    }
    switch (type_) {
        case RewardType::Coins: board_->GotToken(coinValue); break;
        case RewardType::SmallKey: board_->GotSmallKey(); break;
        // A star trail is only for show, so its arrival gives nothing.
        case RewardType::StarTrail: break;
        default: board_->GotOrb(type_); break;
    }
}

void TokenParticle::LeaveTrail(float dt) {
    // Coins and keys turn through their cels instead, so only the other types are rotated.
    if (!IsAnimated()) spin_ = std::fmod(spin_ + 6 * dt, 360.0f);
    const float interval = LookOf(type_).trailInterval;
    // Emits as many stars as the elapsed time covers and carries the rest over. A coin with dt 1
    // and interval 0.3 drops three and keeps 0.1. An interval of zero would never leave this loop.
    for (trailTimer_ += dt; trailTimer_ >= interval; trailTimer_ -= interval) {
        if (IsAnimated()) {
            AddCoinStar();
        } else {
            AddOrbStar();
        }
    }
}

// The play field's pictures are not loaded while only menus show.
PCImage** TokenParticle::StarImage(bool sharp) const {
    if (board_) return sharp ? &IMAGE__GAME_INTERFACE_PARTICLE_STAR_SHARP : &IMAGE__GAME_INTERFACE_PARTICLE_STAR;
    return sharp ? &IMAGE__PERM_PARTICLE_STAR_SHARP : &IMAGE__PERM_PARTICLE_STAR;
}

void TokenParticle::AddOrbStar() const {
    const Point heading = RandomHeading();
    const Point at = Point{x, y} + heading * (8 + Rand(8.0f));
    const bool sharp = OneIn(2);
    RMFParticle& star = AddStar(*trail_, at, StarImage(sharp));
    if (sharp) star.kind = kSharpOrbStar;
    star.setColor(LookOf(type_).trailColor);
    star.setSpeed(2 + Rand(4.0f));
    star.setSrcVector(heading * 2);
    // The second vector points back along the flight and slightly up, so it depends on the token's
    // heading at this moment.
    star.setDstVector(path_.evaluateDeriv(progress_, /*normalise=*/true) * -4 - Point{0, 2});
    star.setVectorSpd(kStarBlendStep);
}

void TokenParticle::AddCoinStar() const {
    const Point heading = RandomHeading();
    const Point at = Point{x, y} + heading * (12 + Rand(12.0f));
    RMFParticle& star = AddStar(*trail_, at, StarImage(/*sharp=*/true));
    star.kind = kCoinStar;
    star.setSrcVector(heading);
    star.setDstVector(-path_.dx(progress_, /*normalise=*/true), 2 + Rand(1.0f));
    star.setScale(0.5f, 0.25f);
    star.setCombinedSpeed(kStarBlendStep);
}

void TokenParticle::draw(Graphics* g) {
    const PCImage* image = Image();
    // A bare trail has no picture; its stars are shed by update() all the same.
    if (!image) return;
    const ScopedDrawMode normal(g, DrawMode::Normal);
    const ScopedTint tint(g, kWhite.WithAlpha(ToAlpha(alpha_)));
    const float scale = type_ == RewardType::Hourglass ? kHourglassScale : 1;
    g->DrawImageRotatedAndScaledF(image, x, y, spin_, scale, scale, image->GetCelRect(cel_));
}
