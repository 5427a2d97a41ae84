#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace Brenlo::UI {
struct ItemInfo;
class UIItemList;
}  // namespace Brenlo::UI

// The tooltip that tells, for a few seconds, what a chest holds.
class UIRewardInfo : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<Brenlo::UI::UIItemList> uIItemList;

    // Moves under `parent` and shows the lines there.
    void Setup(engine::Object& parent, const engine::List<Brenlo::UI::ItemInfo>& lines);
    void Hide();

private:
    // Leaving the page ends the wait that would have hidden it.
    void OnDisable() override { Hide(); }
};
