/*
 * Holds a piece's state at rest: its look, its rarity and its link to a tile. OnStart must run
 * first, since it records the template name, the pose and the materials that the other methods
 * read. Changes of rarity, connection or phase all end in UpdateVisualByRarity, which picks
 * material and colour afresh from the stored flags.
 */
#include "base/pipes/PipeLine.h"

#include <utility>

#include "base/pipes/TilePipe.h"
#include "data/tables/GameConfig.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "run/GameManager.h"

using namespace engine;

namespace TemplateSystems {
namespace {

constexpr float kCombatTransparency = 0.3f;

}  // namespace

void LayFlat(Object& label) {
    label.SetEulerAngles({90, 0, 0});
}

void PipeLine::OnStart() {
    // Taken before PlaceOnTile renames the object to "Piece_" and an address; CanUpgrade compares
    // this name to tell twins.
    templateName = Owner().Name();
    _originalPosition = Owner().Position();
    _originalRotation = Owner().Rotation();
    _pipeCollider = Owner().Get<Collider>();
    if (_uIInfo) LayFlat(*_uIInfo);

    originalMaterials.clear();
    for (const Ref<MeshRenderer>& renderer : pipeRenderers) {
        // A missing renderer still adds a null, so that index i means the same renderer in both
        // lists.
        originalMaterials.Add(renderer ? Material::Make(*renderer->SharedMaterial()) : nullptr);
    }
    UpdateVisualByRarity(false);

    if (const Ref<GameManager> game = GameManager::Instance()) {
        game->OnCombatPhaseStart.Add(this, &PipeLine::OnBattleStart);
        game->OnBuildPhaseStart.Add(this, &PipeLine::OnBuildStart);
    }
}

// A piece can be discarded in flight or in the player's hand, when a second finger rerolls. It must not land after
// that.
void PipeLine::OnDisable() {
    settling.Kill();
    // Clearing the flag here also makes a later OnDrag or OnDragEnd return at once, so the
    // finger's release drops nothing.
    if (!std::exchange(_isDragging, false)) return;
    ForgetTargets();
    ShowMergeHints(false);
}

void PipeLine::OnBuildStart() {
    _transparency = 1;
    UpdateVisualByRarity(false);
    _isActivity = true;
}

void PipeLine::OnBattleStart() {
    _transparency = kCombatTransparency;
    UpdateVisualByRarity(true);
    _isActivity = false;
}

void PipeLine::SetRarity(TypeRarity rarity) {
    _pipeRarity = rarity;
    UpdateVisualByRarity(false);
    OnRarityChanged.Raise(rarity);
}

bool PipeLine::CanUpgrade(Ref<PipeLine> target) const {
    // Stopping at the highest rarity keeps the +1 in TryUpgrade inside the enum.
    if (!_canUpgrade || !target || _pipeRarity >= TypeRarity::SuperImmortal) return false;
    return target->IndexRotation == IndexRotation && target->templateName == templateName &&
           target->_pipeRarity == _pipeRarity;
}

bool PipeLine::TryUpgrade(Ref<PipeLine> target) {
    if (!CanUpgrade(target)) return false;
    // Only this piece rises, for example from Epic (2) to Legenrary (3). The target is left as it
    // was, and the caller has to remove it.
    SetRarity(static_cast<TypeRarity>(RarityIndex() + 1));
    return true;
}

void PipeLine::HandleRecommend(Ref<PipeLine> pipe, bool turnOff) {
    // Runs on the pieces that stay put, with the dragged one as `pipe`.
    if (_upgradeEffect) _upgradeEffect->Owner().SetActive(!turnOff && CanUpgrade(pipe));
}

void PipeLine::UpdateVisualByRarity(bool isTransparent) {
    for (int i = 0; i < pipeRenderers.Count() && i < originalMaterials.Count(); ++i) {
        if (!pipeRenderers[i] || !originalMaterials[i]) continue;
        pipeRenderers[i]->SetMaterial(GetTargetMaterial(i, isTransparent));
        pipeRenderers[i]->SetMaterialColor(GetRarityColor());
    }
}

Color PipeLine::GetRarityColor() const {
    const List<Color>& colors = GameManager::Instance()->GameConfig()->ColorWithRarity;
    // The rarity is the index into the list, so it needs a colour for every rarity in use. A piece
    // that can't be upgraded takes the last colour.
    return (_canUpgrade ? colors[RarityIndex()] : colors.back()).WithAlpha(_transparency);
}

// The first match wins: error, then connected, then normal, then the renderer's own material. A
// transparent piece skips the first two, so in combat neither state shows.
Shared<Material> PipeLine::GetTargetMaterial(int rendererIndex, bool isTransparent) const {
    if (!isTransparent && _isErrored && erroredMaterial) return erroredMaterial;
    if (!isTransparent && rendererIndex == 0 && _isConnected && connectedMaterial) return connectedMaterial;
    return normalMaterial ? normalMaterial : originalMaterials[rendererIndex];
}

void PipeLine::SetConnectionState(bool connected, bool isError) {
    _isConnected = connected;
    _isErrored = isError;
    UpdateVisualByRarity(false);
}

// Sets only the piece's side of the link; `tile->pipe` is not touched here.
void PipeLine::PlaceOnTile(Ref<TilePipe> tile) {
    if (!tile) return;
    _currentTile = tile;
    isPlaced = true;
    Owner().SetPosition(tile->GetPipePos());
    Owner().SetName("Piece_" + tile->Address());
}

void PipeLine::RemoveFromTile() {
    // Unlike PlaceOnTile, this clears both sides, and the tile's side must go first, while
    // `_currentTile` still points to it.
    if (_currentTile) _currentTile->pipe = nullptr;
    _currentTile = nullptr;
    isPlaced = false;
    UnConnected();
    _targetTrash = nullptr;
}

}  // namespace TemplateSystems
