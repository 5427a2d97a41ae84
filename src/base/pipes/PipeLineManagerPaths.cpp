// The path check: which pieces form a troop line, and which lines are sound.
#include <algorithm>
#include <array>

#include "base/pipes/ArmySpawner.h"
#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/TilePipe.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "framework/Layers.h"

using namespace engine;

namespace TemplateSystems {
namespace {

using Pieces = PipeLineManager::Pieces;
using Points = PipeLineManager::Points;

// Half a tile, inclusive. The slack keeps the rounding of a turned piece from deciding.
constexpr float kConnectionReach = 0.5f + 0.001f;
constexpr int kPointsForSideOpening = 5;
constexpr float kExitHalfSize = 0.5f;

// The first, last and middle point. A piece with fewer than three openings repeats one.
std::array<Vec3, 3> GetConnectionPoints(const PipeLine& piece) {
    const Points& path = piece.Path;
    const int middle = path.Count() >= kPointsForSideOpening ? path.Count() / 2 : 0;
    return {path.front()->Position(), path.back()->Position(), path[middle]->Position()};
}

bool ArePipesConnected(const PipeLine& first, const PipeLine& second) {
    if (first.Path.empty() || second.Path.empty()) return false;
    // Three points cannot stand for four openings: two of these that meet side to side would seem closed.
    if (first.pipeType == PipeLine::PipeType::Pipe_4 && second.pipeType == PipeLine::PipeType::Pipe_4) {
        return Distance(first.Owner().Position(), second.Owner().Position()) <= 2 * kConnectionReach;
    }
    const std::array<Vec3, 3> theirs = GetConnectionPoints(second);
    return std::ranges::any_of(GetConnectionPoints(first), [&](Vec3 own) {
        return std::ranges::any_of(theirs, [&](Vec3 other) { return Distance(own, other) <= kConnectionReach; });
    });
}

// The piece's point that comes nearest to the other piece. The first of equally near ones wins.
Vec3 FindBestConnectionPoint(const PipeLine& piece, const PipeLine& other) {
    const auto gapToOther = [&](const Ref<Object>& point) {
        float gap = kInfinity;
        for (const Ref<Object>& theirs : other.Path)
            gap = std::min(gap, Distance(point->Position(), theirs->Position()));
        return gap;
    };
    return std::ranges::min(piece.Path, {}, gapToOther)->Position();
}

// Beginning with the end that lies nearer to the entrance.
Points GetPathOrderedFromConnectionPoint(const PipeLine& piece, Vec3 entrance) {
    Points path = piece.Path;
    if (Distance(path.front()->Position(), entrance) > Distance(path.back()->Position(), entrance)) {
        std::ranges::reverse(path);
    }
    return path;
}

// The piece's points in the order that a soldier passes them who has come this way.
Points GetOrderedPath(const PipeLine& piece, const Points& way, Ref<PipeLine> fromPipe) {
    if (piece.Path.empty() || !fromPipe) return piece.Path;
    const Vec3 entrance = way.empty() ? FindBestConnectionPoint(piece, *fromPipe) : way.back()->Position();
    return GetPathOrderedFromConnectionPoint(piece, entrance);
}

// Each one once, in the order that the way meets them.
Pieces GetPipesFromPath(const Points& way) {
    Pieces pieces;
    for (const Ref<Object>& point : way) {
        const Ref<PipeLine> piece = point->GetInParents<PipeLine>();
        // Searched from the back, where the piece of the point before is.
        if (piece && std::find(pieces.rbegin(), pieces.rend(), piece) == pieces.rend()) pieces.Add(piece);
    }
    return pieces;
}

// Soldiers cannot leave into a stone, or into a piece that is no part of their line.
bool IsExitBlocked(Vec3 exit, const Pieces& line) {
    for (const Ref<Collider>& collider : Physics::OverlapBox(exit, Vec3(kExitHalfSize), kNoRotation, {Layers::Tile})) {
        const Object& object = collider->Owner();
        LOG_INFO("Collider found: {} at ({:.2f}, {:.2f}, {:.2f})", object.Name(), object.Position().x,
                 object.Position().y, object.Position().z);
        const Ref<TilePipe> tile = object.Get<TilePipe>();
        if (tile && (tile->IsStone() || (tile->HasPipe() && !line.Contains(tile->pipe)))) return true;
    }
    return false;
}

void AddMissing(Pieces& set, const Pieces& pieces) {
    for (const Ref<PipeLine>& piece : pieces) {
        if (!set.Contains(piece)) set.Add(piece);
    }
}

}  // namespace

void PipeLineManager::CheckAndConnectPaths() {
    ResetAllPipeMaterials();
    _connectedPaths.clear();
    _errorConnected.clear();

    Pieces connected;
    for (const Ref<PipeLine>& spawner : _spawnedPipes) {
        if (!spawner->IsSpawner() || !spawner->isPlaced || spawner->Path.empty()) continue;

        Route route{spawner, {}};
        for (const Points& branch : TraceWaterFlow(*spawner)) {
            if (branch.Count() < 2) continue;
            route.points.AddAll(branch);
            const Pieces line = GetPipesFromPath(branch);
            AddMissing(connected, line);
            // A line that runs into a house is faulty, and its exit is looked at all the same.
            const bool endsAtHouse = line.back()->IsSpawner();
            if (IsExitBlocked(branch.back()->Position(), line) || endsAtHouse) AddMissing(_errorConnected, line);
        }
        if (!route.points.empty()) _connectedPaths.Add(std::move(route));
    }

    SetConnectedPipesMaterial(connected);
    SetSpawningHouse();
}

void PipeLineManager::ResetAllPipeMaterials() {
    for (const Ref<PipeLine>& piece : _spawnedPipes) {
        const Ref<MeshRenderer> renderer = piece->Owner().Get<MeshRenderer>();
        if (piece->isPlaced && renderer && piece->normalMaterial) renderer->SetMaterial(piece->normalMaterial);
    }
}

List<Points> PipeLineManager::TraceWaterFlow(PipeLine& source) const {
    Points currentPath;
    Pieces visitedPipes;
    List<Points> allPaths;
    TraceWaterFlowRecursive(source, currentPath, visitedPipes, allPaths, nullptr);
    return allPaths;
}

// Leaves `currentPath` and `visitedPipes` as it found them, so sibling branches may share pieces.
void PipeLineManager::TraceWaterFlowRecursive(PipeLine& currentPipe, Points& currentPath, Pieces& visitedPipes,
                                              List<Points>& allPaths, Ref<PipeLine> fromPipe) const {
    visitedPipes.Add(currentPipe);
    currentPath.AddAll(GetOrderedPath(currentPipe, currentPath, fromPipe));

    bool leadsOn = false;
    const Ref<TilePipe> tile = currentPipe.GetCurrentTile();
    for (const Ref<TilePipe>& neighbour : tile ? GetAdjacentTiles(*tile) : Tiles{}) {
        if (visitedPipes.Contains(neighbour->pipe) || !ArePipesConnected(currentPipe, *neighbour->pipe)) continue;
        leadsOn = true;
        TraceWaterFlowRecursive(*neighbour->pipe, currentPath, visitedPipes, allPaths, currentPipe);
    }
    if (!leadsOn) allPaths.Add(currentPath);

    visitedPipes.pop_back();
    currentPath.resize(currentPath.size() - currentPipe.Path.size());
}

void PipeLineManager::SetConnectedPipesMaterial(const Pieces& connected) {
    for (const Ref<PipeLine>& piece : _spawnedPipes) {
        piece->SetConnectionState(connected.Contains(piece), IsErrorConnect(piece));
    }
}

void PipeLineManager::SetSpawningHouse() {
    for (const Ref<PipeLine>& piece : _spawnedPipes) {
        if (!piece->IsSpawner()) continue;
        Corvex::Combat::ArmySpawner& spawner = *piece->Owner().Get<Corvex::Combat::ArmySpawner>();
        spawner.Initilize(RouteOf(piece) != nullptr);
        // A faulty line is started on its route and stopped again: in a fight that lets one soldier out.
        if (IsErrorConnect(piece)) spawner.Initilize(false);
    }
}

const PipeLineManager::Route* PipeLineManager::RouteOf(Ref<PipeLine> core) const {
    const auto found = std::ranges::find(_connectedPaths, core, &Route::spawner);
    return core && found != _connectedPaths.end() ? &*found : nullptr;
}

List<Vec3> PipeLineManager::GetPath(Ref<PipeLine> core) const {
    List<Vec3> positions;
    if (const Route* route = RouteOf(core)) {
        for (const Ref<Object>& point : route->points) positions.Add(point->Position());
    }
    return positions;
}

Ref<Object> PipeLineManager::GetPointEnd(Ref<PipeLine> core) const {
    const Route* route = RouteOf(core);
    return route ? route->points.back() : nullptr;
}

}  // namespace TemplateSystems
