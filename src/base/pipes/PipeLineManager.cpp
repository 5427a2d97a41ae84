/*
 * Builds the tiles, turns some to stone on certain levels, and creates and discards gates and
 * pieces. A bought piece is known in two places, the `pipe` link of its tile and `_spawnedPipes`.
 * Lifting it clears the link but leaves it in the list, so the list, not the tiles, tells which
 * pieces exist. GetTileAt depends on the order in which SpawnTilePipes fills `_allTiles`.
 */
#include "base/pipes/PipeLineManager.h"

#include <algorithm>
#include <utility>

#include "base/pipes/Discard.h"
#include "base/pipes/MutilpleGate.h"
#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeShopController.h"
#include "base/pipes/StonePatternData.h"
#include "base/pipes/TilePipe.h"
#include "engine/core/Log.h"
#include "framework/screens/UIManager.h"

using namespace engine;

namespace TemplateSystems {
namespace {

constexpr float kTileHeight = 0.02f;

}  // namespace

void PipeLineManager::OnEnable() {
    // Removing first keeps a second enabling from registering the handler twice.
    UISystems::UIManager::onMenuSet.Remove(this);
    UISystems::UIManager::onMenuSet.Add(this, &PipeLineManager::OnDisableAllGate);
}

void PipeLineManager::SetLevel(int level) {
    _currentLevel = level;
    LoadMap();
    LOG_ERROR("Level set to {}. Map reloaded.", level);
}

void PipeLineManager::LoadMap() {
    SpawnTilePipes();
    if (_currentLevel >= _levelToStartStones) ApplyStonePattern();
}

void PipeLineManager::SpawnTilePipes() {
    DestroyTiles();
    // Centres the grid on the container: with 5 by 5 tiles the middle is (2, 2), so at spacing 1
    // row 0, column 4 lies at x -2, z 2.
    const Vec2 middle = Vec2(_rows - 1, _columns - 1) / 2.0f;
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const Vec2 offset = (Vec2(row, column) - middle) * _spacing;
            const Vec3 place = _tileContainer->Position() + Vec3(offset.x, kTileHeight, offset.y);
            Object& object = Instantiate(_tileTemplate, {_tileContainer, place, kNoRotation});
            object.SetLocalScale(_tileScale);

            const Ref<TilePipe> tile = object.Get<TilePipe>();
            if (!tile) continue;
            tile->boardPosition = Vec2(row, column);
            tile->position = offset;
            object.SetName("Tile_" + tile->Address());
            // Tiles must be added row by row without gaps, because GetTileAt works out the index
            // from row and column.
            _allTiles.Add(tile);
        }
    }
}

void PipeLineManager::ApplyStonePattern() {
    if (!_stonePatternData) return;
    for (const Ref<TilePipe>& tile : _allTiles) {
        tile->type = TilePipe::Type::Normal;
        tile->canAcceptPipes = tile->isActive = true;
    }

    const int levelsIn = _currentLevel - _levelToStartStones;
    // Keeps the remainder and the division below from dividing by zero.
    const int step = std::max(_levelStoneStep, 1);
    if (levelsIn % step != 0) return;

    const int count = _stonePatternData->patterns.Count();
    // With a start at 5 and a step of 3, levels 5, 8 and 11 give 0, 1 and 2, while 6 and 7 have
    // already returned. The patterns repeat: with two of them, level 11 uses the first again.
    const int index = count > 0 ? levelsIn / step % count : levelsIn / step;
    const StonePatternData::StonePattern* pattern = _stonePatternData->GetPattern(index);
    LOG_ERROR("Applying stone pattern: {} for level {} (Pattern Index: {})", pattern ? pattern->patternName : "",
              _currentLevel, index);
    if (!pattern) return;

    for (const Vec2i& stone : pattern->stonePositions) {
        const Ref<TilePipe> tile = GetTileAt(stone.x, stone.y);
        if (!tile) continue;
        tile->SetType(TilePipe::Type::Stone);
        tile->canAcceptPipes = tile->isActive = false;
    }
}

void PipeLineManager::SetupMultiGate(const List<MultiplicationGateData>& datas) {
    DestroyGates();
    for (const MultiplicationGateData& data : datas) {
        // Slots are counted in tile spacings to the right of slot 0, and a negative slot stands to
        // its left.
        const Vec3 place = _mutilGatePos->Position() + kRight * (_spacing * data.indexPositon);
        const Ref<MutilpleGate> gate = Instantiate(_gateTemplate, {Owner(), place, kNoRotation}).Get<MutilpleGate>();
        if (!gate) continue;
        gate->SetupGate(data.multiplyCount);
        _mutilpleGates.Add(gate);
    }
}

void PipeLineManager::OnDisableAllGate() {
    // Gates are only switched off here and stay in the list until DestroyGates.
    for (const Ref<MutilpleGate>& gate : _mutilpleGates) gate->Owner().SetActive(false);
}

void PipeLineManager::ClearAll() {
    for (const Ref<TilePipe>& tile : _allTiles) tile->RemovePipe();
    // The list is emptied before the first piece is discarded. A piece in hand walks GetAllPipes
    // when it is disabled, and so finds no pieces that are on their way out.
    for (const Ref<PipeLine>& piece : std::exchange(_spawnedPipes, {})) Discard(piece->Owner());
    DestroyTiles();
    DestroyGates();
    if (_pipeShopController) _pipeShopController->ClearAllShopPipes();
}

void PipeLineManager::DestroyTiles() {
    for (const Ref<TilePipe>& tile : std::exchange(_allTiles, {})) Discard(tile->Owner());
}

void PipeLineManager::DestroyGates() {
    for (const Ref<MutilpleGate>& gate : std::exchange(_mutilpleGates, {})) Discard(gate->Owner());
}

Ref<TilePipe> PipeLineManager::GetTileAt(int row, int col) const {
    // The column needs its own check: with 5 columns, row 0, column 5 would give index 5, which is
    // row 1, column 0.
    if (row < 0 || col < 0 || row >= _rows || col >= _columns) return nullptr;
    const int index = col + row * _columns;
    return _allTiles.HasIndex(index) ? _allTiles[index] : nullptr;
}

PipeLineManager::Tiles PipeLineManager::GetAdjacentTiles(const TilePipe& currentTile) const {
    const int ownRow = currentTile.Row();
    const int ownColumn = currentTile.Column();
    Tiles neighbours;
    for (int row = ownRow - 1; row <= ownRow + 1; ++row) {
        for (int column = ownColumn - 1; column <= ownColumn + 1; ++column) {
            if (row == ownRow && column == ownColumn) continue;
            // Places beyond the edge come back null, so the loops need no limits of their own; a
            // corner tile has at most three neighbours.
            const Ref<TilePipe> tile = GetTileAt(row, column);
            if (tile && tile->HasPipe()) neighbours.Add(tile);
        }
    }
    return neighbours;
}

void PipeLineManager::AddPipe(Ref<PipeLine> pipe) {
    // Adding a piece twice changes nothing, so each is listed once.
    if (!pipe || _spawnedPipes.Contains(pipe)) return;
    _spawnedPipes.Add(pipe);
    pipe->Owner().SetParent(_pipeContainer);
}

void PipeLineManager::RemovePipe(TilePipe& parent) {
    // The link is cleared in any case, but a piece that isn't in the list is not destroyed.
    const Ref<PipeLine> piece = std::exchange(parent.pipe, nullptr);
    if (piece && _spawnedPipes.Contains(piece)) DestroyPipe(*piece);
}

void PipeLineManager::DestroyPipe(PipeLine& pipe) {
    // Leaves the list before it is discarded, so that code run by the discard no longer meets it
    // there.
    _spawnedPipes.Remove(pipe);
    Discard(pipe.Owner());
}

}  // namespace TemplateSystems
