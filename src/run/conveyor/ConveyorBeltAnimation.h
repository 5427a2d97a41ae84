#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class UiRect;
}

class MergeCardHeros;

// Scrolls the belt's picture for ever, at the speed of the cards.
class ConveyorBeltAnimation : public engine::Component {
public:
    // Two copies side by side. Both should start at an anchored x of 0, to keep in step.
    engine::Ref<engine::UiRect> image1;
    engine::Ref<engine::UiRect> image2;
    // How far they go before they start again.
    float loopOffset = 670;
    engine::Ref<MergeCardHeros> mergeCardHeros;

    void PauseConveyorBelt() { SetPaused(true); }
    void ResumeConveyorBelt() { SetPaused(false); }

private:
    void Start() override;

    engine::Tween Scroll(engine::UiRect& image) const;
    void SetPaused(bool paused);

    std::array<engine::Tween, 2> scrolls;
};
