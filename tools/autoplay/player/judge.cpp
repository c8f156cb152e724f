#include "tools/autoplay/player/judge.h"

#include <algorithm>
#include <cmath>

#include "game/actors/bosses/boss.h"

namespace autoplay {
namespace {

constexpr float kWinning = 1000;
constexpr float kBossHit = 60;
constexpr float kSmallKey = 25;  // For a fresh one; it doubles each time the key fades.
constexpr float kLava = 25;
constexpr float kTrap = -60;
constexpr float kGoodShot = 3;

constexpr float kFar = 1000;
using Distances = std::array<float, kCellCount>;

// Roughly the shots that it takes to get through a cell.
float DiggingCost(const FieldView& view, GridPos pos) {
    const CellType type = view.TypeAt(pos);
    if (type == CellType::Empty || IsBubble(type)) return 0.15f;
    if (view.ColorAt(pos) != CellType::Empty) return 1;
    return IsUnbreakable(type) ? 8 : 3;
}

// The cheapest dig from any of `sources` to each cell in view, both ends included.
Distances Dig(const FieldView& view, std::span<const GridPos> sources) {
    Distances distances;
    distances.fill(kFar);
    std::vector<GridPos> queue(sources.begin(), sources.end());
    for (GridPos pos : sources) distances[pos.Index()] = 0;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const GridPos from = queue[next];
        for (GridPos pos : from.Neighbors()) {
            if (!pos.IsInside() || pos.row < view.topRow || pos.row > view.lowestRow + 1) continue;
            const float distance = distances[from.Index()] + DiggingCost(view, pos);
            if (distance >= distances[pos.Index()]) continue;
            distances[pos.Index()] = distance;
            queue.push_back(pos);
        }
    }
    return distances;
}

float Urgency(const GridPiece& smallKey) {
    constexpr float kAlphaPerFade = 48;
    return std::exp2(static_cast<float>(255 - smallKey.alpha) / kAlphaPerFade);
}

float WorthOfContents(const GridPiece& piece) {
    switch (piece.type) {
        case CellType::Key: return kWinning;
        case CellType::SmallKey: return kSmallKey * Urgency(piece);
        case CellType::Hourglass: return 20;
        case CellType::FireBubble: return 10;
        case CellType::MarbleMine:
        case CellType::Skull: return 3;
        default: return IsBubble(piece.type) && piece.type != CellType::EmptyBubble ? 1 : 0;
    }
}

float WorthOfStriking(const GameBoard& board, const BigObstacle& obstacle) {
    if (const auto* boss = dynamic_cast<const Boss*>(&obstacle)) return boss->IsMiniBoss() ? kBossHit / 4 : kBossHit;
    if (board.setup.mode == LevelMode::Time && obstacle.Base() == board.setup.chestCell) return kBossHit;
    return 1.5f * static_cast<float>(obstacle.GetGridTraverser().size()) + 2;
}

// The chain of fallers is worth more with each one.
float WorthOfPoints(const Flight& flight, const Impact& impact) {
    const auto fallen = static_cast<float>(impact.fallen.size());
    const float chains = 0.2f * static_cast<float>(impact.popped.Size()) + 0.02f * fallen * fallen;
    return kGoodShot + chains * static_cast<float>(flight.multiplier) + (flight.banked ? 0.5f : 0.0f);
}

}  // namespace

Judge::Judge(const FieldView& view, const Weaknesses& weaknesses, bool looksAhead)
    : view_(view), weaknesses_(weaknesses), looksAhead_(looksAhead) {
    WeighCells();
    WeighGoals();
}

// The nearer the line, the more a cell weighs; and the lowest will get there first.
void Judge::WeighCells() {
    const GameBoard& board = view_.board;
    for (int row = 0; row <= view_.lowestRow + 1; ++row) {
        const float room = static_cast<float>(board.layout.dangerLineY) - board.toScreenY(row) - kCellCenterY;
        const float lowness = std::exp(static_cast<float>(row - view_.lowestRow) / 2.5f);
        const float weight = 0.5f + lowness + 25 * std::exp(-room / 70) + (room < kCellCenterY ? 100.0f : 0.0f);
        for (GridPos pos : Grid::Row(row)) weights_[pos.Index()] = weight;
    }
}

void Judge::WeighGoals() {
    constexpr float kWayToGoal = 5;
    const GameBoard& board = view_.board;
    for (GridPos pos : view_.Cells()) {
        const CellType type = view_.TypeAt(pos);
        if (type == CellType::Empty) continue;
        weights_[pos.Index()] += WorthOfContents(board.cells[pos]);
        if (type == CellType::Key) WeighWayTo({&pos, 1}, kWayToGoal);
        if (type == CellType::SmallKey) WeighWayTo({&pos, 1}, kWayToGoal * Urgency(board.cells[pos]));
        if (type == CellType::Hourglass) WeighWayTo({&pos, 1}, kWayToGoal / 2);
    }
    for (GridPos pos : weaknesses_.lifelines) {
        WeighWayTo({&pos, 1}, kWayToGoal / 2);
        weights_[pos.Index()] += kBossHit;
    }
    for (Point eye : weaknesses_.eyes) {
        const GridPos pos = board.ScreenToGrid(eye);
        if (eye.y > 0 && pos.row <= view_.lowestRow) WeighWayTo({&pos, 1}, kWayToGoal);
    }
    for (const Boss* boss : Boss::BossTraverser()) {
        if (boss->IsMiniBoss() || boss->GetGridBaseY() < view_.topRow) continue;
        WeighWayTo(boss->GetGridTraverser(), kWayToGoal / 2);
    }
}

// Cells gain by how little a dig through them is longer than the best dig.
void Judge::WeighWayTo(std::span<const GridPos> goal, float worth) {
    const std::span<const GridPos> air = Grid::Row(view_.lowestRow + 1);
    const Distances fromAir = Dig(view_, air);
    const Distances fromGoal = Dig(view_, goal);
    float best = kFar;
    for (GridPos pos : air) best = std::min(best, fromGoal[pos.Index()] - DiggingCost(view_, pos));
    for (GridPos pos : view_.Cells()) {
        const float detour = fromAir[pos.Index()] + fromGoal[pos.Index()] - DiggingCost(view_, pos) - best;
        weights_[pos.Index()] += worth * std::exp(-std::max(detour, 0.0f));
    }
}

float Judge::WorthOf(const Flight& flight, ShotKind nextBall) const {
    const Impact impact = ForecastImpact(view_, weaknesses_, flight);
    float worth = WorthOfRemoving(impact.popped, impact.fallen) + WorthOfBossWork(flight);
    for (const BigObstacle* obstacle : impact.struck) worth += WorthOfStriking(view_.board, *obstacle);
    if (impact.goodShot) worth += WorthOfPoints(flight, impact);
    if (impact.stuck) worth += WorthOfSticking(*impact.stuck, flight.kind, nextBall);
    if (impact.paintsRow) worth += 8;
    if (impact.feedsFire) worth -= 6;
    if (impact.springsTrap) worth += kTrap;
    if (flight.stopsLava) worth += kLava;
    return worth;
}

float Judge::WorthOfRemoving(const CellSet& popped, std::span<const GridPos> fallen) const {
    float worth = 0;
    for (GridPos pos : popped) {
        if (view_.TypeAt(pos) != CellType::Empty) worth += weights_[pos.Index()];
    }
    for (GridPos pos : fallen) worth += weights_[pos.Index()];
    return worth;
}

float Judge::WorthOfBossWork(const Flight& flight) const {
    if (flight.hitsEye) return kBossHit;
    if (!flight.landing) return 0;
    if (weaknesses_.shields.Has(*flight.landing)) return kBossHit / 3;
    const auto isCloud = [this](GridPos pos) { return weaknesses_.clouds.Has(pos); };
    return kBossHit * static_cast<float>(std::ranges::count_if(flight.landing->Neighbors(), isCloud));
}

float Judge::WorthOfSticking(GridPos pos, ShotKind kind, ShotKind nextBall) const {
    constexpr float kPairShare = 0.3f;  // Of a group's worth, for making it ready to pop.
    constexpr float kCoverShare = 0.06f;
    const float pairShare = kind == nextBall ? 2 * kPairShare : kPairShare;
    float worth = -weights_[pos.Index()];
    for (GridPos neighbor : pos.Neighbors()) {
        const CellType color = view_.ColorAt(neighbor);
        if (color == CellType::Empty) continue;
        if (color == CellOf(kind)) {
            worth += 0.6f * weights_[pos.Index()] + (looksAhead_ ? pairShare * WorthOfGroupAt(neighbor) : 1);
        } else if (looksAhead_) {
            worth -= kCoverShare * WorthOfGroupAt(neighbor);
        }
    }
    return worth;
}

float Judge::WorthOfGroupAt(GridPos pos) const {
    if (groupWorths_[pos.Index()] == 0) {
        CellSet group;
        view_.FloodGroup(pos, view_.ColorAt(pos), group);
        const float worth = WorthOfRemoving(group, view_.Fallers(group));
        for (GridPos member : group) groupWorths_[member.Index()] = worth;
    }
    return groupWorths_[pos.Index()];
}

}  // namespace autoplay
