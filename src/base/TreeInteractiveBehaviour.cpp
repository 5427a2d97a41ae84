/*
 * Counts timed hits on a tree; the last one pays out resources, raises the label and hides the
 * object. Init brings the same object back for another level, so it must undo what felling or a
 * broken-off animation left behind. The materials are chosen by whether the tree stands in the
 * safe zone, at Init and when the zone reports a new level.
 */
#include "base/TreeInteractiveBehaviour.h"

#include "base/SafeZoneController.h"
#include "base/buildings/BuildingManager.h"
#include "engine/core/NumberText.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Label.h"
#include "framework/sound/Audio_Manager.h"

using namespace engine;

namespace {

constexpr float kHitInterval = 0.5f;
constexpr float kSquash = 0.75f;
constexpr float kSquashSeconds = 0.1f;
// Longer than kInfoSeconds, so that the label can finish its rise before the object goes.
constexpr float kHideDelay = 1;
constexpr float kInfoRise = 1;
constexpr float kInfoSeconds = 0.75f;
const Vec3 kInfoAngles{-45, 180, 0};

}  // namespace

void TreeInteractiveBehaviour::Wake() {
    // Taken before a chop can squash the tree, as Init restores these values.
    restScale = Owner().LocalScale();
    if (info) infoRestPosition = info->LocalPosition();
}

void TreeInteractiveBehaviour::Start() {
    if (const auto zone = SafeZoneController::Instance()) {
        zone->OnZoneLevelChanged.Add(this, &TreeInteractiveBehaviour::UpdateRendererByState);
    }
}

void TreeInteractiveBehaviour::Init() {
    currentHits = 0;
    Owner().SetActive(true);
    // Also stops a pending HideSoon, which would otherwise switch the revived tree off again.
    CancelChop();
    // Before Wake has run, restScale is only its default and would overwrite the scale set in the
    // scene.
    if (IsAwake()) Owner().SetLocalScale(restScale);
    if (info) {
        Tweens::Kill(info);
        info->SetActive(false);
        if (IsAwake()) info->SetLocalPosition(infoRestPosition);
    }
    renderer->SetEnabled(true);
    UpdateRendererByState();
}

void TreeInteractiveBehaviour::UpdateRendererByState() {
    renderer->SetMaterials(SafeZoneController::IsPointInSafeZone(Owner().Position()) ? live_materials : dead_materials);
}

void TreeInteractiveBehaviour::ChopTree(Callback callback) {
    // Only the routine starts over, not the count: a tree with 2 of 3 hits needs one more.
    chopping.Stop();
    chopping = StartRoutine(Chop(std::move(callback)));
}

Routine TreeInteractiveBehaviour::Chop(Callback swingAxe) {
    while (currentHits < hitsToChop) {
        // The wait comes before the hit, so three hits take 1.5 seconds and leaving early loses
        // only the unfinished one.
        co_await Seconds{kHitInterval};
        if (swingAxe) swingAxe();
        ++currentHits;
        PlayChopEffect();
        Audio_Manager::instance()->play("sfx_chop_tree");
    }
    DestroyTree();
}

void TreeInteractiveBehaviour::CancelChop() {
    StopAllRoutines();
    isDestroyed = false;
    Tweens::Kill(Owner());
}

void TreeInteractiveBehaviour::PlayChopEffect() {
    // Within one run the height is back at rest by the next hit: squash and return take 0.2
    // seconds, and hits are 0.5 apart.
    const float height = Owner().LocalScale().y;
    Tweens::ScaleY(Owner(), height * kSquash, kSquashSeconds).SetEase(Ease::InOutSine).OnComplete([this, height] {
        Tweens::ScaleY(Owner(), height, kSquashSeconds).SetEase(Ease::InOutSine);
    });
}

void TreeInteractiveBehaviour::DestroyTree() {
    // Keeps a second call from paying out again until the flag is cleared.
    if (std::exchange(isDestroyed, true)) return;
    if (const auto buildings = BuildingManager::Instance()) {
        buildings->AddResources(amount);
        Audio_Manager::instance()->play("Collect");
    }
    ShowInfoEffect();
    // Only the drawing stops here; the object must stay active for its label and for HideSoon.
    renderer->SetEnabled(false);
    StartRoutine(HideSoon());
}

// The object stays a while for the sake of its label.
Routine TreeInteractiveBehaviour::HideSoon() {
    co_await RealSeconds{kHideDelay};
    Owner().SetActive(false);
}

void TreeInteractiveBehaviour::ShowInfoEffect() {
    if (!info || !txtAmount) return;
    info->SetActive(true);
    txtAmount->SetText("+" + ToText(amount));
    info->SetEulerAngles(kInfoAngles);
    Tweens::LocalMoveY(*info, info->LocalPosition().y + kInfoRise, kInfoSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete([label = info] { label->SetActive(false); });
}
