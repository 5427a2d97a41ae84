/*
 * Starts one endless routine for the slow tick and forwards late updates to a single callback,
 * which may be unset.
 */
#include "framework/UpdateManager.h"

void UpdateManager::Start() {
    StartRoutine(Tick(_oneSecond));
}

void UpdateManager::LateUpdate() {
    if (OnLateUpdate) OnLateUpdate();
}

engine::Routine UpdateManager::Tick(float period) {
    while (true) {
        // The wait comes first, so the first tick is one period after Start.
        co_await engine::Seconds{period};
        OnUpdateSecond.Raise();
    }
}
