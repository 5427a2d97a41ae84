#pragma once

#include "base/pipes/MultiplicationGateData.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/scene/Prefab.h"
#include "framework/Singletons.h"

namespace TemplateSystems {

class MutilpleGate;
class PipeLine;
class PipeShopController;
struct StonePatternData;
class TilePipe;

// Owns the pipe board: its tiles and stones, the bought pieces and the level's multiplication gates. After every
// change it traces the troop lines (PipeLineManagerPaths.cpp) and switches their houses on or off.
class PipeLineManager : public MonoSingleton<PipeLineManager> {
public:
    using Pieces = engine::List<engine::Ref<PipeLine>>;
    using Tiles = engine::List<engine::Ref<TilePipe>>;
    using Points = engine::List<engine::Ref<engine::Object>>;

    // Every branch of a house's line, one after another.
    struct Route {
        engine::Ref<PipeLine> spawner;
        Points points;
    };

    engine::Prefab _tileTemplate;
    // The board's centre.
    engine::Ref<engine::Object> _tileContainer;
    engine::Ref<engine::Object> _pipeContainer;
    engine::Prefab _gateTemplate;
    // Where gate slot 0 stands.
    engine::Ref<engine::Object> _mutilGatePos;
    // Rows run along x, and columns along z.
    int _rows = 5;
    int _columns = 5;
    float _spacing = 1;
    float _tileScale = 1;
    engine::Shared<StonePatternData> _stonePatternData;
    int _levelToStartStones = 5;
    // From then on, every this many levels have stones.
    int _levelStoneStep = 3;
    engine::Ref<PipeShopController> _pipeShopController;

    // Builds a fresh board. Levels count from 1.
    void SetLevel(int level);
    void SetLevel() { SetLevel(_currentLevel + 1); }
    void LoadMap();
    void SetupMultiGate(const engine::List<MultiplicationGateData>& datas);
    void OnDisableAllGate();
    // Removes the pieces, the tiles, the gates and the shop's offer.
    void ClearAll();

    // Null off the board.
    engine::Ref<TilePipe> GetTileAt(int row, int col) const;
    // Those of the eight tiles around it that hold a piece, row by row.
    Tiles GetAdjacentTiles(const TilePipe& currentTile) const;
    const Tiles& GetAllTiles() const { return _allTiles; }
    const Pieces& GetAllPipes() const { return _spawnedPipes; }

    void AddPipe(engine::Ref<PipeLine> pipe);
    // Destroys the bought piece that lies on the tile.
    void RemovePipe(TilePipe& parent);
    // Destroys a piece that lies on no tile.
    void DestroyPipe(PipeLine& pipe);

    void CheckAndConnectPaths();
    // Empty for a house that has no route.
    engine::List<engine::Vec3> GetPath(engine::Ref<PipeLine> core) const;
    engine::Ref<engine::Object> GetPointEnd(engine::Ref<PipeLine> core) const;
    bool IsErrorConnect(engine::Ref<PipeLine> pipe) const { return _errorConnected.Contains(pipe); }
    const engine::List<Route>& GetPipePaths() const { return _connectedPaths; }

private:
    void OnEnable() override;

    void SpawnTilePipes();
    void ApplyStonePattern();
    void DestroyTiles();
    void DestroyGates();

    void ResetAllPipeMaterials();
    // Every way through the pieces from that house to a dead end.
    engine::List<Points> TraceWaterFlow(PipeLine& source) const;
    void TraceWaterFlowRecursive(PipeLine& currentPipe, Points& currentPath, Pieces& visitedPipes,
                                 engine::List<Points>& allPaths, engine::Ref<PipeLine> fromPipe) const;
    void SetConnectedPipesMaterial(const Pieces& connected);
    void SetSpawningHouse();
    const Route* RouteOf(engine::Ref<PipeLine> core) const;

    int _currentLevel = 1;
    Tiles _allTiles;
    // Every bought piece, on the board or in the player's hand.
    Pieces _spawnedPipes;
    engine::List<engine::Ref<MutilpleGate>> _mutilpleGates;
    engine::List<Route> _connectedPaths;
    Pieces _errorConnected;
};

}  // namespace TemplateSystems
