/*
 * Keeps the one piece that may lie on a tile and shows the tile's state by its colour. A drop goes
 * through HandlePipeDrop: an empty tile takes the piece, an occupied one only a match. Both ways
 * end in PlacePipe, which links tile and piece and plays the effects.
 */
#include "base/pipes/TilePipe.h"

#include <utility>

#include "base/pipes/PipeLine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "framework/effects/ParticlesController.h"
#include "framework/sound/Audio_Manager.h"

using namespace engine;

namespace TemplateSystems {
namespace {

constexpr float kSmokeScale = 0.65f;

}  // namespace

void TilePipe::Start() {
    _currentColor = _normalColor;
    UpdateVisuals();
}

void TilePipe::SetType(Type value) {
    type = value;
    UpdateVisuals();
}

void TilePipe::UpdateVisuals() {
    // A stone keeps the colour it has.
    if (!IsStone()) _currentColor = _normalColor;
    Tint(_currentColor);
    if (_stoneVisual) _stoneVisual->SetActive(IsStone());
}

void TilePipe::Tint(Color color) {
    if (_renderer) _renderer->color = color;
}

void TilePipe::SetHighlightColor(bool highlighted) {
    if (highlighted == _isHighlighted) return;
    _isHighlighted = highlighted;
    _currentColor = highlighted ? _enterColor : _normalColor;
    Tint(_currentColor);
}

Vec3 TilePipe::GetPipePos() const {
    return pipeContainer ? pipeContainer->Position() : Owner().Position();
}

bool TilePipe::CanAcceptDrop(IDraggable& draggable) const {
    if (IsStone()) return false;
    // On an occupied tile anything that is not a PipeLine casts to null and is refused. The two
    // flags count only for an empty tile.
    return HasPipe() ? CanUpgradeWith(dynamic_cast<PipeLine*>(&draggable)) : canAcceptPipes && isActive;
}

// Kind and rarity must both match, and a piece of the highest rarity, SuperImmortal, takes no
// further one.
bool TilePipe::CanUpgradeWith(Ref<PipeLine> otherPipe) const {
    return pipe && otherPipe && pipe->pipeType == otherPipe->pipeType &&
           pipe->PipeRarity() == otherPipe->PipeRarity() && pipe->PipeRarity() < PipeLine::TypeRarity::SuperImmortal;
}

void TilePipe::PlacePipe(Ref<PipeLine> newPipe) {
    if (!newPipe) return;
    // The old piece must be off before the new one is linked. A piece put back on its own tile is
    // not removed first.
    if (pipe != newPipe) RemovePipe();
    pipe = newPipe;
    newPipe->PlaceOnTile(this);
    OnDrop(*newPipe);
}

void TilePipe::RemovePipe() {
    // The tile's pointer is cleared before RemoveFromTile runs, so the tile already counts as
    // empty during that call.
    if (pipe) std::exchange(pipe, nullptr)->RemoveFromTile();
}

void TilePipe::HandlePipeDrop(Ref<PipeLine> dropped) {
    HasPipe() ? TrySwapOrUpgrade(dropped) : PlacePipe(dropped);
}

void TilePipe::TrySwapOrUpgrade(Ref<PipeLine> dropped) {
    // A piece dropped on itself or on one that does not match changes nothing here.
    if (pipe != dropped && CanUpgradeWith(dropped)) AttemptUpgrade(dropped);
}

void TilePipe::AttemptUpgrade(Ref<PipeLine> dropped) {
    RemovePipe();
    PlacePipe(dropped);
}

void TilePipe::OnDropEnter(IDraggable& draggable) {
    if (IsStone()) {
        SetErrorColor();
    } else if (CanAcceptDrop(draggable)) {
        SetHighlightColor(true);
    }
}

// PlacePipe calls this too, so a piece laid by code gets the same smoke and sound as a dropped
// one.
void TilePipe::OnDrop(IDraggable&) {
    SetHighlightColor(false);
    Corvex::ParticlesController::PlayParticle(PARTICLE_SMOKE)
        ->SetPosition(Owner().Position())
        ->SetScale(Vec3(kSmokeScale));
    Audio_Manager::instance()->play("sfx_place_pipe");
}

}  // namespace TemplateSystems
