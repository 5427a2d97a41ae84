/*
 * Shows either a row of plain stars or the single evolved one, with at most one star of the row
 * blinking by routine.
 */
#include "framework/widgets/UIStarCtr.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace {
constexpr int kMostPlainStars = 5;
constexpr float kBlinkSeconds = 0.5f;
}  // namespace

void UIStarCtr::DisplayStars(int countStar, bool isShowUpgrade) {
    const bool evolved = countStar > kMostPlainStars;
    if (evoStarImage) evoStarImage->Owner().SetActive(evolved);
    groupStar->SetActive(!evolved);
    if (evolved) return;
    // Must precede the loop, since stopping hides the star that blinked: if index 2 blinked and
    // the count is now 3, the loop lights it again.
    StopBlinking();
    for (int i = 0; i < starImages.Count(); ++i) starImages[i]->Owner().SetActive(i < countStar);
    if (isShowUpgrade) StartBlinking(countStar);
}

void UIStarCtr::StartBlinking(int index) {
    StopBlinking();
    blinkingIndex = index;
    // With five images and a count of 5 there is no index 5, so nothing blinks.
    if (starImages.HasIndex(index)) blinking = StartRoutine(Blink(index));
}

void UIStarCtr::StopBlinking() {
    blinking.Stop();
    if (starImages.HasIndex(blinkingIndex)) starImages[blinkingIndex]->Owner().SetActive(false);
    blinkingIndex = -1;
}

engine::Routine UIStarCtr::Blink(int index) {
    for (bool lit = true;; lit = !lit) {
        starImages[index]->Owner().SetActive(lit);
        co_await engine::Seconds{kBlinkSeconds};
    }
}
