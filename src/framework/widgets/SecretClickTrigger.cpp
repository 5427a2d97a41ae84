/*
 * Hides the object at start and shows it once enough clicks follow closely. The limit applies to
 * each gap, so seven clicks at 0.5 may take up to 3 seconds.
 */
#include "framework/widgets/SecretClickTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

void SecretClickTrigger::Start() {
    if (btnActive) btnActive->onClick.Add(this, &SecretClickTrigger::CountClick);
    testObject->SetActive(false);
}

void SecretClickTrigger::CountClick() {
    const float now = engine::Time::Now();
    if (now - std::exchange(lastClickTime, now) > resetTime) clickCount = 0;
    if (++clickCount < requiredClicks) return;
    testObject->SetActive(true);
    LOG_INFO("The test object is now shown");
    clickCount = 0;
}
