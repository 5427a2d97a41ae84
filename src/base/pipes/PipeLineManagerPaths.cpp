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

// Adds the piece's points to the way so far, beginning with the end that lies nearer to it.
void AppendOrderedPath(Points& way, const Points& path) {
    const auto gapTo = [&](const Ref<Object>& point) { return Distance(point->Position(), way.back()->Position()); };
    if (way.empty() || gapTo(path.front()) <= gapTo(path.back())) {
        way.insert(way.end(), path.begin(), path.end());
    } else {
        way.insert(way.end(), path.rbegin(), path.rend());
    }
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
        for (const Branch& branch : TraceWaterFlow(*spawner)) {
            if (branch.points.Count() < 2) continue;
            route.points.AddAll(branch.points);
            AddMissing(connected, branch.pieces);
            if (branch.pieces.back()->IsSpawner() || IsExitBlocked(branch.points.back()->Position(), branch.pieces)) {
                AddMissing(_errorConnected, branch.pieces);
            }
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

List<PipeLineManager::Branch> PipeLineManager::TraceWaterFlow(PipeLine& source) const {
    Branch soFar;
    List<Branch> allPaths;
    TraceWaterFlowRecursive(source, soFar, allPaths);
    return allPaths;
}

// Leaves `soFar` as it found it, so sibling branches do not see each other's pieces and may share them.
void PipeLineManager::TraceWaterFlowRecursive(PipeLine& currentPipe, Branch& soFar, List<Branch>& allPaths) const {
    soFar.pieces.Add(currentPipe);
    AppendOrderedPath(soFar.points, currentPipe.Path);

    bool leadsOn = false;
    const Ref<TilePipe> tile = currentPipe.GetCurrentTile();
    for (const Ref<TilePipe>& neighbour : tile ? GetAdjacentTiles(*tile) : Tiles{}) {
        if (soFar.pieces.Contains(neighbour->pipe) || !ArePipesConnected(currentPipe, *neighbour->pipe)) continue;
        leadsOn = true;
        TraceWaterFlowRecursive(*neighbour->pipe, soFar, allPaths);
    }
    if (!leadsOn) allPaths.Add(soFar);

    soFar.pieces.pop_back();
    soFar.points.resize(soFar.points.size() - currentPipe.Path.size());
}

void PipeLineManager::SetConnectedPipesMaterial(const Pieces& connected) {
    for (const Ref<PipeLine>& piece : _spawnedPipes) {
        piece->SetConnectionState(connected.Contains(piece), IsErrorConnect(piece));
    }
}

void PipeLineManager::SetSpawningHouse() {
    for (const Ref<PipeLine>& piece : _spawnedPipes) {
        if (!piece->IsSpawner()) continue;
        piece->Owner().Get<Corvex::Combat::ArmySpawner>()->Initilize(RouteOf(piece) && !IsErrorConnect(piece));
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
