/*
 * Fires parts of its own smoke at marbles and loses a hit point when a cloud that has settled is
 * disturbed. Puff turns the body part nearest the target into a cloud, UpdateCloud flies it there
 * and then watches the marble and its six neighbours for changes, and Burst marks it for removal.
 * Direct hits do no damage and only count towards a hint. As parts are used up, the body grows,
 * fades and drifts faster.
 */
#include "game/actors/bosses/jungle/boss_smokey.h"

#include <algorithm>
#include <cmath>

#include "framework/particles/fading_particles.h"
#include "game/actors/particles/particle_math.h"
#include "game/assets/sounds.h"
#include "game/playfield/drawing/paint.h"
#include "game/playfield/game_board.h"

namespace {

constexpr int kBodyParts = 9;
constexpr int kMostClouds = 3;
constexpr float kPuffsBelowY = 150;
constexpr float kPuffDrift = 8;
constexpr std::string_view kPuffPiece = "boss_smokey_body_part";
constexpr BossHint kHint{.flag = TUT_BOSS_SMOKEY,
                         .headline = "Boss Smokey",
                         .text = "Boss Smokey only takes damage when you hit the clouds that he has fired away!",
                         .minHitPoints = 4};

}  // namespace

void BossSmokey::Drift::Advance(float fastSteps, float slowSteps) {
    // Offset uses half angles, which repeat after 4 pi rather than 2 pi. Wrapping at 2 pi would
    // flip their sign and make the smoke jump.
    fast = std::fmod(fast + 0.05f * fastSteps, 4 * kPi);
    slow = std::fmod(slow + 0.021f * slowSteps, 4 * kPi);
}

Point BossSmokey::Drift::Offset(float reach) const {
    return Point{std::cos(fast) * std::sin(slow / 2), std::sin(slow) * std::cos(fast / 2)} * reach;
}

BossSmokey::BossSmokey(GameBoard& board, GridPos base) : Boss(board, BossId::Smokey, base) {
    for (int i = 0; i < kBodyParts; ++i) {
        const float fast = RandomRadians();
        const float slow = RandomRadians();
        bodyParts_.push_back({Heading(static_cast<float>(i) * 2 * kPi / kBodyParts + kPi / 5) * 64, {fast, slow}});
    }
}

// Delayed hits and pops pass through smoke.
bool BossSmokey::UpdateF(float ticks) {
    // Parts become clouds and clouds burst, so when both lists are empty there is no smoke left to
    // fire or to hit. The true result then asks for removal whatever hit points remain.
    if (IsPlaying() && clouds_.empty() && bodyParts_.empty()) return true;
    UpdateHurt(ticks);
    AnnounceWhenBelow();
    UpdateBodyParts(ticks);
    if (ScreenY() > kPuffsBelowY) {
        PuffWhenDue(ticks);
        for (int due = IsPlaying() ? wisps_.Advance(ticks) : 0; due > 0; --due) GiveOffWisp();
    }
    for (BossSmokeySmoke& cloud : clouds_) UpdateCloud(cloud, ticks);
    // Burst only sets a flag and the erasing waits until here, because the loop above still holds
    // a reference into the list when a cloud bursts.
    std::erase_if(clouds_, [](const BossSmokeySmoke& cloud) { return cloud.burst; });
    return false;
}

void BossSmokey::UpdateBodyParts(float ticks) {
    // Grows as parts leave: with 9 the goal is 0, with 3 it is about 0.67. Look turns it into a
    // larger, fainter body, and the steps below into a faster drift.
    fullness_ = Blend(fullness_, 1 - static_cast<float>(bodyParts_.size()) / kBodyParts, 0.05f);
    for (BossSmokeyBodyPart& part : bodyParts_) part.drift.Advance(1, ticks);
    const float steps = (1 + fullness_) * ticks;
    drift_.Advance(steps, steps);
}

void BossSmokey::PuffWhenDue(float ticks) {
    puffCountdown_ -= ticks;
    if (puffCountdown_ > 0) return;
    const bool shortOfBreath = hitPoints_ < 5;
    puffCountdown_ += shortOfBreath ? 300 + Rand(250.0f) : 100 + Rand(150.0f);
    // The countdown has already restarted, so at the limit this turn is skipped rather than saved
    // up. The limit is 3 clouds, or fewer with 2 hit points or 1.
    if (std::ssize(clouds_) < std::min(kMostClouds, hitPoints_)) Puff();
}

void BossSmokey::Puff() {
    std::vector<GridPos> marbles = MarblesWithin(5);
    for (const BossSmokeySmoke& cloud : clouds_) std::erase(marbles, cloud.target);
    if (bodyParts_.empty() || marbles.empty()) return;

    const GridPos target = RandomOf(marbles);
    const Point center = DrawnCenter();
    const Point way = board_.GetDrawPos(target, /*withOffsets=*/false) - center;
    const auto nearest = std::ranges::min_element(
        bodyParts_, {}, [way](const BossSmokeyBodyPart& part) { return (way - part.offset).LengthSquared(); });
    // Copies the part's place and drift before the erase makes the iterator invalid. As the drift
    // carries on, the cloud starts where the part was drawn.
    clouds_.push_back({center + nearest->offset, target, nearest->drift});
    bodyParts_.erase(nearest);
    Board::PlaySound(SOUND_BOSS_SMOKEY_SMOKE);
}

void BossSmokey::GiveOffWisp() {
    const Point outward = RandomHeading();
    const Point start = DrawnCenter() + GetDrawOffset() + outward * 60;
    auto& wisp = board_.fieldLayer.addFirst<MovingFadingParticle>(start.x, start.y, Piece("boss_smokey_particle"));
    wisp.setSrcVector(outward * (0.5f + Rand(1.0f)));
    wisp.setScale(0.5f + Rand(1.0f), 0.25f);
    wisp.setDstVector(outward * 0.1f);
    wisp.setCombinedSpeed(0.01f - Rand(0.005f));
    wisp.setFadeInAndOut(true);
}

void BossSmokey::UpdateCloud(BossSmokeySmoke& cloud, float ticks) {
    cloud.drift.Advance(1, ticks);
    if (!cloud.attachedToMarble()) {
        cloud.progress = std::min(cloud.progress + 0.01f * ticks, 1.0f);
        // Landing on an empty cell bursts the cloud without damage; only the branch below costs a
        // hit point.
        if (cloud.attachedToMarble() && board_.gridType(cloud.target) == CellType::Empty) Burst(cloud);
    } else if (IsDisturbed(cloud)) {
        DecStamina();
        Burst(cloud);
    }
    // Taken after the check, so that IsDisturbed compares with the previous update. Clouds in
    // flight record too, which gives the first check after landing something to compare with.
    cloud.closeTypes = GetCloseTypes(cloud.target);
}

// Its marble has gone, or something new has come next to it. A neighbour that goes is no matter.
bool BossSmokey::IsDisturbed(const BossSmokeySmoke& cloud) const {
    // A neighbour that turns Empty is calm; one that fills up or changes type is not. The cloud's
    // own cell is in the list too, so a new type there also counts.
    const auto isCalm = [](CellType now, CellType before) { return now == CellType::Empty || now == before; };
    return board_.gridType(cloud.target) == CellType::Empty ||
           !std::ranges::equal(GetCloseTypes(cloud.target), cloud.closeTypes, isCalm);
}

std::array<CellType, 7> BossSmokey::GetCloseTypes(GridPos pos) const {
    std::array<CellType, 7> types{board_.gridType(pos)};
    std::ranges::transform(pos.Neighbors(), types.begin() + 1, [this](GridPos cell) { return board_.gridType(cell); });
    return types;
}

Point BossSmokey::CloudPosition(const BossSmokeySmoke& cloud) const {
    const float way = QuadraticBezierCurve1D::zeroToOne(cloud.progress);
    return Blend(cloud.start, board_.GetDrawCenter(cloud.target), way) + cloud.drift.Offset(kPuffDrift);
}

void BossSmokey::Burst(BossSmokeySmoke& cloud) {
    cloud.burst = true;
    const Point at = CloudPosition(cloud);
    auto& smoke = board_.hudLayer.add<MovingFadingParticle>(at.x, at.y, Piece(kPuffPiece));
    smoke.setScale(1, 2.5f);
    smoke.setCombinedSpeed(0.01f);
}

void BossSmokey::DecStamina() { TakeDamage(1, SOUND_BOSS_GENERAL_HIT_FOAM_GAS); }

std::optional<GridPos> BossSmokey::SettledCloud() const {
    // The front cloud is the oldest, and all of them advance at the same rate, so if it has not
    // settled no other has.
    if (clouds_.empty() || !clouds_.front().attachedToMarble()) return std::nullopt;
    return clouds_.front().target;
}

bool BossSmokey::Hit(HitType, bool force, GridPos) {
    if (!AcceptHit(force)) return false;
    CountMiss(kHint);
    Board::PlaySound(SOUND_BOSS_GENERAL_HIT_FOAM_GAS, 0.5f);
    return false;
}

void BossSmokey::AddDeathEffect() {
    for (BossSmokeySmoke& cloud : clouds_) Burst(cloud);
    Boss::AddDeathEffect();
}

void BossSmokey::DrawBehind(Graphics* g) const {
    const PCImage* puff = *Piece(kPuffPiece);
    for (const BossSmokeySmoke& cloud : clouds_) DrawCentered(g, puff, CloudPosition(cloud));
    const Point center = DrawnCenter();
    // Opened after the clouds are drawn, so the hurt colour reaches only the parts still on the
    // body.
    const ScopedTint tint(g, HurtColor());
    for (const BossSmokeyBodyPart& part : bodyParts_)
        DrawCentered(g, puff, center + part.offset + part.drift.Offset(kPuffDrift));
}

// The eyes drift twice as far as the body.
Figure BossSmokey::Look() const {
    const Point center = DrawnCenter();
    const Point drift = drift_.Offset(6);
    const Point body = center + drift / 2;
    const float scale = 1 + 0.45f * fullness_;
    return {.center = body,
            .scale = {scale, scale},
            .bar = center + Point{0, kBarDrop},
            .sprites = {{.image = Piece("boss_smokey"), .at = body, .alpha = 255 - static_cast<int>(129 * fullness_)},
                        {Piece("boss_smokey_eyes"), center + drift + Point{3, 0}}}};
}
