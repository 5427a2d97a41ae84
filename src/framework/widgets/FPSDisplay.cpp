/*
 * Counts frames over unscaled time and divides by the time really elapsed, so 61 frames in 1.01
 * seconds show 60.
 */
#include "framework/widgets/FPSDisplay.h"

#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

using namespace engine;

void FPSDisplay::Update() {
    time += Time::UnscaledDelta();
    ++frameCount;
    if (time < pollingTime) return;
    if (fpsText) fpsText->SetText("FPS: " + ToText(RoundToInt(frameCount / time)));
    frameCount = 0;
    time -= pollingTime;
}
