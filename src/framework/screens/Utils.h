#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace UISystems {

// The fades behind every change of screen.
class Utils {
public:
    // Also replays the pop-ins under the group.
    static void EnableCG(engine::Ref<engine::CanvasGroup> group, bool blockRaycasts = true);
    static void DisableCG(engine::Ref<engine::CanvasGroup> group);
    // Fades `shown` in and every other group out.
    static void HideAllCGs(const engine::List<engine::Ref<engine::CanvasGroup>>& groups,
                           engine::Ref<engine::CanvasGroup> shown = nullptr);
};

}  // namespace UISystems
