/*
 * Fades canvas groups and switches their input. The alpha changes gradually but the input flags
 * change at once, so a screen on its way out no longer takes touches.
 */
#include "framework/screens/Utils.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/screens/PopOut.h"

using namespace engine;

namespace UISystems {
namespace {
constexpr float kFadeSeconds = 0.6f;
}

void Utils::EnableCG(Ref<CanvasGroup> group, bool blockRaycasts) {
    // Unscaled, so the fade-in goes on even when game time is slowed or stopped.
    Tweens::Fade(*group, 1, kFadeSeconds).SetUnscaled();
    group->interactable = true;
    group->blocksTouches = blockRaycasts;
    for (const Ref<PopOut>& popOut : group->Owner().GetAllInChildren<PopOut>()) popOut->PlayShowAnim();
}

void Utils::DisableCG(Ref<CanvasGroup> group) {
    Tweens::Fade(*group, 0, kFadeSeconds);
    group->interactable = false;
    group->blocksTouches = false;
}

void Utils::HideAllCGs(const List<Ref<CanvasGroup>>& groups, Ref<CanvasGroup> shown) {
    // A group that is already showing is enabled again, which replays its pop-ins.
    for (const Ref<CanvasGroup>& group : groups) group == shown ? EnableCG(group, true) : DisableCG(group);
}

}  // namespace UISystems
