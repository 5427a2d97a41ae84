/*
 * Slides the belt's two pictures left in an endless loop, and pauses or resumes both together.
 */
#include "run/conveyor/ConveyorBeltAnimation.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "run/conveyor/MergeCardHeros.h"

using namespace engine;

void ConveyorBeltAnimation::Start() {
    scrolls = {Scroll(*image1), Scroll(*image2)};
}

Tween ConveyorBeltAnimation::Scroll(UiRect& image) const {
    // Worked out once, at the start: 670 units at 335 a second make a lap of 2 seconds.
    const float duration = loopOffset / mergeCardHeros->CardSpeed();
    return Tweens::AnchoredMoveX(image, -loopOffset, duration).SetEase(Ease::Linear).SetLoops(kForever);
}

void ConveyorBeltAnimation::SetPaused(bool paused) {
    for (const Tween& scroll : scrolls) scroll.SetPaused(paused);
}
