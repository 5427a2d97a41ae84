#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/NameHash.h"
#include "framework/input/TouchInterfaces.h"
#include "run/tutorial/TutorialStepID.h"

namespace engine {
struct Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace TemplateSystems {

struct PipeData;
class PipeShopItem;
class TilePipe;
class TrashPipePlace;

// Turns a label on a piece to face up, whichever way the piece is turned.
void LayFlat(engine::Object& label);

// One tile-sized section of a troop line. It is offered in the shop, bought by dragging it onto the board, and then
// moved, merged, swapped or trashed. Everything that follows the finger is in PipeLineDrag.cpp.
class PipeLine : public engine::Component, public IDraggable, public IClickable {
public:
    enum class PipeType { Pipe_I, Pipe_4, Pipe_T, Pipe_Corner, Pipe_HouseSpawner };
    enum class TypeRarity { Common, Rare, Epic, Legenrary, Immortal, SuperImmortal };

    static constexpr int PARTICLE_UPGRADE = NameHash("Upgrade");
    // How near a dragged piece must come to a tile to aim at it.
    static constexpr float SNAP_DISTANCE = 1.5f;
    static constexpr float ANIMATION_DURATION = 0.15f;
    // A dragged piece floats this high, and as far beyond the finger, which would otherwise hide it.
    static constexpr float PIPE_HEIGHT = 0.65f;

    // Where a finger must be on the ground to hold over `spot` a piece that it lifted, at the piece's picture, from
    // where it lay at `rest`: the piece keeps the gap between them as well as floating ahead.
    static engine::Vec3 FingerToHoldOver(engine::Vec3 spot, engine::Vec3 rest);

    // Raised whenever the piece has come to rest.
    engine::Event<> OnPlace;
    engine::Event<TypeRarity> OnRarityChanged;

    // The tutorial step in which this is the piece to drag.
    TutorialStepID tutorial = TutorialStepID::None;
    PipeType pipeType = PipeType::Pipe_I;
    bool isPlaced = false;
    // The points that a soldier passes, from one opening to the other. The first, the last and, of five or more, the
    // middle one join it to its neighbours.
    engine::List<engine::Ref<engine::Object>> Path;
    engine::Shared<engine::Material> normalMaterial;
    engine::Shared<engine::Material> connectedMaterial;
    engine::Shared<engine::Material> erroredMaterial;
    // Only the first of these shows that the piece is connected.
    engine::List<engine::Ref<engine::MeshRenderer>> pipeRenderers;
    bool _canUpgrade = true;
    engine::Ref<engine::Object> _uIInfo;
    // Shown while a piece that would merge with this one is dragged.
    engine::Ref<engine::ParticleSystem> _upgradeEffect;
    engine::Shared<PipeData> CurentPipeData;
    // Quarter turns about the vertical axis.
    int IndexRotation = 0;

    // The shop calls this once it has turned the new piece.
    void OnStart();
    void OnBuildStart();
    void OnBattleStart();

    TypeRarity PipeRarity() const { return _pipeRarity; }
    int RarityIndex() const { return static_cast<int>(_pipeRarity); }
    void SetRarity(TypeRarity rarity);
    TutorialStepID Tutorial() const { return tutorial; }
    void SetTutorial(TutorialStepID step) { tutorial = step; }
    PipeType GetPipeType() const { return pipeType; }
    bool IsSpawner() const { return pipeType == PipeType::Pipe_HouseSpawner; }
    bool IsPlaced() const { return isPlaced; }
    bool IsDragging() const { return _isDragging; }
    engine::Ref<TilePipe> GetCurrentTile() const { return _currentTile; }
    engine::Ref<TilePipe> GetPreviousTile() const { return _previousTile; }
    // The tile that it would land on now, while it is dragged.
    engine::Ref<TilePipe> GetTargetTile() const { return _targetTile; }
    // Null once it is bought.
    engine::Ref<PipeShopItem> GetShopItem() const { return _shopItem; }
    void SetShopItem(engine::Ref<PipeShopItem> slot) { _shopItem = slot; }

    // Only twins merge: the same template, turned the same way, of the same rarity below the highest.
    bool CanUpgrade(engine::Ref<PipeLine> target) const;
    bool TryUpgrade(engine::Ref<PipeLine> target);
    void HandleRecommend(engine::Ref<PipeLine> pipe, bool turnOff);

    void UpdateVisualByRarity(bool isTransparent);
    engine::Color GetRarityColor() const;
    engine::Shared<engine::Material> GetTargetMaterial(int rendererIndex, bool isTransparent) const;

    bool IsConnected() const { return _isConnected; }
    bool IsErrored() const { return _isErrored; }
    void SetConnectionState(bool connected, bool isError);
    void OnConnected(bool isError) { SetConnectionState(true, isError); }
    void UnConnected() { SetConnectionState(false, false); }

    // For TilePipe, which keeps its own side of the link.
    void PlaceOnTile(engine::Ref<TilePipe> tile);
    void RemoveFromTile();

    void OnDragStart(engine::Vec3 worldPosition) override;
    void OnDrag(engine::Vec3 worldPosition) override;
    void OnDragEnd(engine::Vec3 worldPosition) override;
    void OnClick() override {}

private:
    void OnDisable() override;

    bool MayBeLifted();
    void HandleTileRemoval();
    void ToggleCollider(bool on);
    void ForgetTargets();
    engine::Ref<TrashPipePlace> GetTrashNearest() const;
    engine::Ref<TilePipe> GetTileNearest() const;
    void HighlightTargetTile();
    void ShowMergeHints(bool shown);

    void HandleShopItemDrop(engine::Ref<TilePipe> tile);
    void HandleRegularDrop(engine::Ref<TilePipe> tile);
    void PlacePipeOnTile(TilePipe& tile);
    void CompleteShopPurchase();
    void HandleUpgrade(TilePipe& tile);
    void ReturnToOriginalPosition();
    void ReturnToPreviousTile();
    void SwapPipes(engine::Ref<TilePipe> tile);

    // The object itself is named after the place it lies in.
    std::string templateName;
    engine::List<engine::Shared<engine::Material>> originalMaterials;
    engine::Vec3 _originalPosition{0};
    engine::Quat _originalRotation = engine::kNoRotation;
    engine::Ref<engine::Collider> _pipeCollider;
    engine::Ref<TilePipe> _currentTile;
    engine::Ref<PipeShopItem> _shopItem;
    TypeRarity _pipeRarity = TypeRarity::Common;
    bool _isConnected = false;
    bool _isErrored = false;
    float _transparency = 1;
    // Whether it may be dragged.
    bool _isActivity = true;

    bool _isDragging = false;
    // A tutorial step decides where the piece may go, and whether it is over that tile.
    bool _isTutorial = false;
    bool _isStepTutorial = false;
    engine::Vec3 _dragOffset{0};
    engine::Ref<TilePipe> _previousTile;
    engine::Ref<TilePipe> _targetTile;
    engine::Ref<TrashPipePlace> _targetTrash;
    // The short flight of a return or a swap.
    engine::Tween settling;
};

}  // namespace TemplateSystems
