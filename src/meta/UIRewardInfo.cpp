/*
 * Shows a chest's contents by setting the canvas group's alpha and touch blocking, and hides them
 * again after a fixed wait.
 */
#include "meta/UIRewardInfo.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/widgets/UIItemList.h"

using namespace engine;

namespace {

constexpr float kShownSeconds = 3;

}  // namespace

void UIRewardInfo::Setup(Object& parent, const List<Brenlo::UI::ItemInfo>& lines) {
    // Cancels the hide left from an earlier call, which would cut the new lines short.
    StopAllRoutines();
    Owner().SetParent(parent, Keep::LocalPlace);
    canvasGroup->alpha = 1;
    canvasGroup->blocksTouches = true;
    uIItemList->Setup(lines, false);
    CallAfter(kShownSeconds, [this] { Hide(); });
}

void UIRewardInfo::Hide() {
    if (!canvasGroup) return;
    canvasGroup->blocksTouches = false;
    canvasGroup->alpha = 0;
}
