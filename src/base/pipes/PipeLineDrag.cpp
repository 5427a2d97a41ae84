// How a pipe piece is lifted, carried and dropped.
#include <optional>

#include "base/pipes/GuidedMove.h"
#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopItem.h"
#include "base/pipes/TilePipe.h"
#include "base/pipes/TrashPipePlace.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/effects/ParticlesController.h"
#include "framework/input/ObjectInputHandler.h"
#include "framework/sound/Audio_Manager.h"
#include "run/GameManager.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;

namespace TemplateSystems {
namespace {

using enum TutorialStepID;

// Reaches are compared squared, which saves a root: 1.5 gives 2.25 for tiles. Half of that, 1.125,
// is a reach of about 1.06 for the trash.
constexpr float kTileReachSquared = PipeLine::SNAP_DISTANCE * PipeLine::SNAP_DISTANCE;
constexpr float kTrashReachSquared = kTileReachSquared / 2;
constexpr float kMergeEffectHeight = 0.5f;

// Gives the first listed move whose tutorial step is running, or nothing when play is free.
std::optional<GuidedMove> CurrentGuidedMove() {
    for (const GuidedMove& move : kGuidedMoves) {
        if (::Tutorial::IsRunning(move.step)) return move;
    }
    return std::nullopt;
}

// The first of equally near ones wins.
template <class T>
Ref<T> Nearest(const List<Ref<T>>& places, Vec3 point, float reachSquared) {
    Ref<T> nearest;
    for (const Ref<T>& place : places) {
        const float distanceSquared = SqrLength(place->Owner().Position() - point);
        // The reach shrinks to the best distance so far, so one pass is enough. A place exactly at
        // the limit is not taken. Height counts too: from 0.65 up, a reach of 1.5 leaves about
        // 1.35 sideways to a place at height 0.
        if (distanceSquared >= reachSquared) continue;
        reachSquared = distanceSquared;
        nearest = place;
    }
    return nearest;
}

Tween FlyTo(PipeLine& piece, Vec3 point) {
    return Tweens::Move(piece.Owner(), point, PipeLine::ANIMATION_DURATION).SetEase(Ease::OutQuart);
}

}  // namespace

// Undoes the arithmetic of OnDragStart and OnDrag, and must change with them. For a spot at z 3
// and no gap between finger and piece, it gives z 2.35, to which OnDrag adds 0.65 again. Without a
// camera the gap counts as zero.
Vec3 PipeLine::FingerToHoldOver(Vec3 spot, Vec3 rest) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 lifted = camera ? ObjectInputHandler::GetWorldPosition(camera->WorldToScreenPoint(rest)) : rest;
    return Flat(spot - (rest - lifted)) - kForward * PIPE_HEIGHT;
}

void PipeLine::OnDragStart(Vec3 worldPosition) {
    if (!IsActiveAndEnabled() || !MayBeLifted()) return;

    // Pieces still in flight land first, so that no tile is promised to two of them.
    settling.Complete();
    // All pieces are completed, not just this one, because a swap keeps the flight of both pieces
    // in the `settling` of the one that was dropped. Landing also restores the tile links that
    // HandleTileRemoval reads below.
    for (const Ref<PipeLine>& piece : PipeLineManager::Instance()->GetAllPipes()) piece->settling.Complete();

    _isDragging = true;
    // Keeps the gap between finger and piece, so that the piece doesn't jump to the finger's
    // point.
    _dragOffset = Owner().Position() - worldPosition;
    HandleTileRemoval();
    _targetTile = nullptr;
    _targetTrash = nullptr;
    ToggleCollider(false);
}

bool PipeLine::MayBeLifted() {
    const std::optional<GuidedMove> guided = CurrentGuidedMove();
    _isTutorial = guided.has_value();
    // During a guided step only the piece marked with that step can be lifted.
    if (guided) _isActivity = tutorial == guided->step;
    // The price matters only while the piece still belongs to a shop slot; a bought piece has
    // none.
    return _isActivity && (!_shopItem || _shopItem->CanAfford(GameManager::Instance()->PlayerCurrency()));
}

// Empties the tile as soon as the piece is lifted, and remembers it in `_previousTile` for a
// return or a swap. A shop piece lies on no tile and leaves at the first line.
void PipeLine::HandleTileRemoval() {
    if (!_currentTile) return;
    _previousTile = _currentTile;
    _currentTile->pipe = nullptr;
    _currentTile = nullptr;
    isPlaced = false;
}

void PipeLine::ToggleCollider(bool on) {
    if (_pipeCollider) _pipeCollider->SetEnabled(on);
}

void PipeLine::OnDrag(Vec3 worldPosition) {
    if (!_isDragging) return;
    Owner().SetPosition(Flat(worldPosition + _dragOffset) + Vec3(0, PIPE_HEIGHT, PIPE_HEIGHT));
    // The targets of the last move are left before new ones are sought, so no old highlight
    // remains and at most one of tile and trash is set.
    ForgetTargets();

    _targetTrash = GetTrashNearest();
    // Trash within reach wins even over a nearer tile, and then no tile is aimed at.
    if (_targetTrash) {
        _targetTrash->OnDropEnter(*this);
        return;
    }

    _targetTile = GetTileNearest();
    HighlightTargetTile();
    ShowMergeHints(true);
}

void PipeLine::ForgetTargets() {
    if (_targetTile) {
        _targetTile->ResetHighlightColor();
        _targetTile->OnDropExit(*this);
    }
    if (_targetTrash) _targetTrash->OnDropExit(*this);
    _targetTile = nullptr;
    _targetTrash = nullptr;
}

Ref<TrashPipePlace> PipeLine::GetTrashNearest() const {
    return Nearest(FindAll<TrashPipePlace>(), Owner().Position(), kTrashReachSquared);
}

Ref<TilePipe> PipeLine::GetTileNearest() const {
    return Nearest(PipeLineManager::Instance()->GetAllTiles(), Owner().Position(), kTileReachSquared);
}

void PipeLine::HighlightTargetTile() {
    const std::optional<GuidedMove> guided = _targetTile ? CurrentGuidedMove() : std::nullopt;
    _isTutorial = guided.has_value();
    // `position` is the tile's offset from the board's centre, not its row and column, so the
    // guided tile must be given in the same measure.
    _isStepTutorial = guided && _targetTile->position == guided->tile;
    if (_isTutorial) {
        _targetTile->SetHighlightTutorialColor(_isStepTutorial);
    } else if (_targetTile) {
        _targetTile->OnDropEnter(*this);
    }
}

void PipeLine::ShowMergeHints(bool shown) {
    const Ref<PipeLineManager> board = PipeLineManager::Instance();
    if (!board) return;
    for (const Ref<PipeLine>& piece : board->GetAllPipes()) {
        if (piece && piece != this) piece->HandleRecommend(this, !shown);
    }
}

void PipeLine::OnDragEnd(Vec3) {
    if (!_isDragging) return;
    _isDragging = false;
    ToggleCollider(true);
    ShowMergeHints(false);

    // Both targets are copied first, because ForgetTargets sets them to null. In a guided step a
    // wrong tile counts as no tile.
    const Ref<TrashPipePlace> trash = _targetTrash;
    const Ref<TilePipe> tile = _isTutorial && !_isStepTutorial ? nullptr : _targetTile;
    ForgetTargets();

    // The shop case comes before the trash: a shop piece let go over the trash has no target tile,
    // so it returns to its slot unbought.
    if (_shopItem) {
        HandleShopItemDrop(tile);
    } else if (trash) {
        trash->OnDrop(*this);
    } else {
        // Even when it misses a lesson's tile, a piece from the board goes back to its own tile: the pose it was
        // offered in lies in the shop, where it would be on no tile at all.
        HandleRegularDrop(tile);
    }
}

void PipeLine::HandleShopItemDrop(Ref<TilePipe> tile) {
    if (tile && !tile->HasPipe() && !tile->IsStone()) {
        PlacePipeOnTile(*tile);
        CompleteShopPurchase();
    } else if (tile && TryUpgrade(tile->pipe)) {
        // TryUpgrade has already raised this piece's rarity in the condition above; what is left
        // is to replace the old twin. For a tile without a piece it returns false, so an empty
        // stone tile leads to the return below.
        HandleUpgrade(*tile);
        CompleteShopPurchase();
    } else {
        ReturnToOriginalPosition();
    }
}

void PipeLine::HandleRegularDrop(Ref<TilePipe> tile) {
    // Its own tile was emptied at the lift and would pass for a free one, so it is caught here and
    // the piece flies back.
    if (!tile || tile == _previousTile || tile->IsStone()) {
        _previousTile ? ReturnToPreviousTile() : ReturnToOriginalPosition();
    } else if (!tile->HasPipe()) {
        PlacePipeOnTile(*tile);
        OnPlace.Raise();
    } else if (TryUpgrade(tile->pipe)) {
        HandleUpgrade(*tile);
        OnPlace.Raise();
    } else {
        SwapPipes(tile);
    }
}

void PipeLine::PlacePipeOnTile(TilePipe& tile) {
    ::Tutorial::CompleteIfCurrent({Tutorial_Begin, Pick_Pipe_1, Pick_Pipe_2, Pick_Pipe_3});
    tile.PlacePipe(this);
    _previousTile = nullptr;
}

void PipeLine::CompleteShopPurchase() {
    // The slot must hear of the sale before the link is cut. From then on OnDragEnd treats the
    // piece as one from the board.
    _shopItem->HandleBoughtPipeItem();
    _shopItem = nullptr;
    _previousTile = nullptr;
    OnPlace.Raise();
}

void PipeLine::HandleUpgrade(TilePipe& tile) {
    ::Tutorial::CompleteIfCurrent({Merge_Troop, Merge_Pipe_2, Merge_Pipe_1});

    // Read before RemovePipe, which clears `tile.pipe` and discards the twin. The dragged piece
    // then takes over that twin's place and turn.
    const Quat rotation = tile.pipe->Owner().Rotation();
    PipeLineManager::Instance()->RemovePipe(tile);
    tile.PlacePipe(this);
    _previousTile = nullptr;
    Owner().SetRotation(rotation);
    // Turning the piece can turn its label as well, so the label is laid flat afterwards.
    if (_uIInfo) LayFlat(*_uIInfo);

    Corvex::ParticlesController::PlayParticle(PARTICLE_UPGRADE)
        ->SetPosition(Owner().Position() + kUp * kMergeEffectHeight)
        ->SetScale(kOne);
    Audio_Manager::instance()->play("Merge");
}

void PipeLine::ReturnToOriginalPosition() {
    UnConnected();
    settling = Tweens::LocalMove(Owner(), _originalPosition, ANIMATION_DURATION).SetEase(Ease::OutQuart);
    // The turn is restored and OnPlace raised on landing, not when the finger lets go.
    settling.OnComplete([this] {
        Owner().SetRotation(_originalRotation);
        OnPlace.Raise();
    });
}

void PipeLine::ReturnToPreviousTile() {
    if (!_previousTile) return;
    UnConnected();
    settling = FlyTo(*this, _previousTile->Owner().Position()).OnComplete([this] {
        // The link to the tile is restored only here, so until it lands the piece has no current
        // tile. The tile is tested again because the board may change during the flight.
        if (_previousTile) _previousTile->PlacePipe(this);
        _previousTile = nullptr;
        OnPlace.Raise();
    });
}

void PipeLine::SwapPipes(Ref<TilePipe> tile) {
    // A piece that lay on no tile has none to trade, and would otherwise hang where it was let go.
    if (!_previousTile) return ReturnToOriginalPosition();

    // Taken before the tile is cleared, since the flight and the landing still need the other
    // piece.
    const Ref<PipeLine> other = tile->pipe;
    UnConnected();
    tile->RemovePipe();

    const Sequence flights(Owner());
    // Join runs both flights together. If A came from tile 1 and is dropped on tile 2, which holds
    // B, then A lands on 2 and B on 1.
    flights.Append(FlyTo(*this, tile->GetPipePos())).Join(FlyTo(*other, _previousTile->GetPipePos()));
    settling = flights.OnComplete([this, tile, other] {
        if (tile) tile->PlacePipe(this);
        if (_previousTile) _previousTile->PlacePipe(other);
        _previousTile = nullptr;
        OnPlace.Raise();
    });
}

}  // namespace TemplateSystems
