#include "engine/nav/Crowd.h"

#include <recastnavigation/DetourObstacleAvoidance.h>
#include <recastnavigation/DetourProximityGrid.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace engine {
namespace {

constexpr int kGridCapacity = 4096;  // Members beyond this still walk, but nobody steps aside for them.
constexpr float kGridCell = 1;
constexpr float kSightBeyondRadius = 0.8f;
constexpr int kMaxCandidates = 64;
constexpr int kMaxNeighbours = 6;
constexpr float kLeastHeadway = 0.25f;
constexpr float kSameSpot = 1e-4f;
constexpr float kGoldenAngle = 2.39996f;

dtObstacleAvoidanceParams SamplingFor(Avoidance avoidance) {
    return {.velBias = 0.5f,
            .weightDesVel = 2,
            .weightCurVel = 0.75f,
            .weightSide = 0.75f,
            .weightToi = 2.5f,
            .horizTime = 1,
            .gridSize = 0,
            .adaptiveDivs = 5,
            .adaptiveRings = 2,
            .adaptiveDepth = static_cast<unsigned char>(avoidance == Avoidance::High ? 2 : 1)};
}

// Most squares of a throng's field hold somebody, so beyond this many a crowd is spread too thin for a table of them.
constexpr int kMostSquares = 1 << 16;

// The grid's own square of a coordinate, and the part of it that the grid keeps.
int SquareOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate * (1 / kGridCell)));
}
int KeptSquare(float coordinate) {
    return static_cast<short>(SquareOf(coordinate));
}

}  // namespace

Crowd::Crowd() : grid(std::make_unique<dtProximityGrid>()), sampler(std::make_unique<dtObstacleAvoidanceQuery>()) {
    grid->init(kGridCapacity, kGridCell);
    sampler->init(kMaxNeighbours, 1);
}

Crowd::~Crowd() = default;

void Crowd::Clear() {
    members.clear();
    grid->clear();
    listedBySquare = false;
}

void Crowd::Reserve(int count) {
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    if (wanted <= members.capacity()) return;
    // By half as much again at least, so that asking for one more each time stays cheap.
    const std::size_t room = std::max(wanted, members.capacity() * 3 / 2);
    members.reserve(room);
    bySquare.reserve(std::min(room, static_cast<std::size_t>(kGridCapacity)));
}

int Crowd::Add(const Member& member) {
    const int index = static_cast<int>(members.size());
    const Vec3 at = member.position;
    grid->addItem(static_cast<unsigned short>(index), at.x, at.z, at.x, at.z);
    members.push_back(member);
    listedBySquare = false;
    return index;
}

void Crowd::ListBySquare() {
    listedBySquare = true;
    const int count = std::min(static_cast<int>(members.size()), kGridCapacity);
    listedDensely = false;
    if (count == 0) return;
    int east = west = KeptSquare(members[0].position.x);
    int north = south = KeptSquare(members[0].position.z);
    for (int i = 1; i < count; ++i) {
        const int x = KeptSquare(members[i].position.x);
        const int z = KeptSquare(members[i].position.z);
        west = std::min(west, x);
        east = std::max(east, x);
        south = std::min(south, z);
        north = std::max(north, z);
    }
    columns = east - west + 1;
    rows = north - south + 1;
    if (static_cast<std::int64_t>(columns) * rows > kMostSquares) return;
    listedDensely = true;
    const auto squareOf = [&](const Member& member) {
        return (KeptSquare(member.position.z) - south) * columns + KeptSquare(member.position.x) - west;
    };
    // Counted into each square's end, then filled back from it, so that a square's latest member comes first.
    squareStarts.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
    for (int i = 0; i < count; ++i) ++squareStarts[squareOf(members[i])];
    for (std::size_t square = 1; square < squareStarts.size(); ++square)
        squareStarts[square] += squareStarts[square - 1];
    bySquare.resize(count);
    for (int i = 0; i < count; ++i) bySquare[--squareStarts[squareOf(members[i])]] = static_cast<unsigned short>(i);
}

// Asks square by square, as the grid checks each answer against all its others, which is slow in a throng.
int Crowd::GatherAround(Vec3 at, float reach, std::span<unsigned short> found) {
    if (!listedBySquare) ListBySquare();
    const Vec3 first = glm::floor((at - reach) / kGridCell) * kGridCell;
    const int room = static_cast<int>(found.size());
    int count = 0;
    for (float z = first.z; z <= at.z + reach; z += kGridCell) {
        for (float x = first.x; x <= at.x + reach; x += kGridCell) {
            if (!listedDensely) {
                count += grid->queryItems(x, z, x, z, found.data() + count, room - count);
                continue;
            }
            const int column = SquareOf(x) - west;
            const int row = SquareOf(z) - south;
            if (column < 0 || column >= columns || row < 0 || row >= rows) continue;
            const int square = row * columns + column;
            const int end = std::min(squareStarts[square + 1], squareStarts[square] + room - count);
            for (int i = squareStarts[square]; i < end; ++i) found[count++] = bySquare[i];
        }
    }
    return count;
}

Crowd::Advice Crowd::Advise(int index, Avoidance avoidance) {
    if (avoidance == Avoidance::None) return {};
    FindNeighbours(index);
    return {.swerve = Swerve(members[index], avoidance), .overlap = Overlap(index)};
}

void Crowd::FindNeighbours(int index) {
    const Vec3 at = members[index].position;
    const float sight = members[index].radius + kSightBeyondRadius;
    std::array<unsigned short, kMaxCandidates> candidates;
    const int count = GatherAround(at, sight, candidates);
    neighbours.clear();
    for (int i = 0; i < count; ++i) {
        const Vec3 offset = members[candidates[i]].position - at;
        const float distanceSquared = glm::dot(offset, offset);
        if (candidates[i] != index && distanceSquared < sight * sight) {
            neighbours.push_back({distanceSquared, candidates[i]});
        }
    }
    if (neighbours.size() <= kMaxNeighbours) return;
    std::ranges::partial_sort(neighbours, neighbours.begin() + kMaxNeighbours);
    neighbours.resize(kMaxNeighbours);
}

Vec3 Crowd::Overlap(int index) const {
    const Member& member = members[index];
    Vec3 way{0};
    for (const Neighbour& neighbour : neighbours) {
        const Member& other = members[neighbour.index];
        const float distance = std::sqrt(neighbour.distanceSquared);
        const float depth = member.radius + other.radius - distance;
        if (depth <= 0) continue;
        if (distance > kSameSpot) {
            way += (member.position - other.position) * (depth / distance);
        } else {  // Members set down on one spot each leave it in a direction of their own.
            const float angle = kGoldenAngle * static_cast<float>(index);
            way += Vec3(std::cos(angle), 0, std::sin(angle)) * depth;
        }
    }
    return ClampLength(way, 2 * member.radius);
}

Vec3 Crowd::Swerve(const Member& member, Avoidance avoidance) {
    if (Normalized(member.wanted) == kZero) return kZero;
    sampler->reset();
    for (const Neighbour& neighbour : neighbours) {
        const Member& other = members[neighbour.index];
        const bool closingIn = glm::dot(other.position - member.position, member.wanted - other.velocity) > 0;
        if (closingIn) sampler->addCircle(&other.position.x, other.radius, &other.velocity.x, &other.wanted.x);
    }
    if (sampler->getObstacleCircleCount() == 0) return kZero;

    const dtObstacleAvoidanceParams sampling = SamplingFor(avoidance);
    const float pace = Length(member.wanted);
    Vec3 safe{0};
    sampler->sampleVelocityAdaptive(&member.position.x, member.radius, pace, &member.velocity.x, &member.wanted.x,
                                    &safe.x, &sampling);

    // In a throng the safest thing is to stand still, which would jam it for good. So take the direction, keep it
    // pointing onward and walk it at full pace: what overlap comes of that is pushed apart.
    const Vec3 onward = member.wanted / pace;
    safe += onward * std::max(kLeastHeadway * pace - glm::dot(safe, onward), 0.0f);
    return Normalized(safe) * pace - member.wanted;
}

}  // namespace engine
