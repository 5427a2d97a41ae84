/*
 * Asks the data manager about each listed feature and sets its object, lock and button to match,
 * once at the start and again whenever the menu is set. The alerts only show a notice and change
 * no state.
 */
#include "meta/FeatureUnlockManager.h"

#include "data/DataManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/screens/TextNotiEffect.h"
#include "framework/screens/UIManager.h"

void FeatureUnlockManager::Start() {
    UpdateFeatureUI();
    // The refresh above covers an onMenuSet that was raised before this subscription.
    UISystems::UIManager::onMenuSet.Add(this, &FeatureUnlockManager::UpdateFeatureUI);
}

void FeatureUnlockManager::UpdateFeatureUI() {
    for (const FeatureUI& feature : featureUIs) {
        const bool unlocked = TemplateSystems::DataManager::Instance()->IsFeatureUnlocked(feature.featureKey);
        if (feature.featureObject) feature.featureObject->SetActive(unlocked);
        if (feature.lockObject) feature.lockObject->SetActive(!unlocked);
        if (feature.button) feature.button->SetInteractable(unlocked);
    }
}

void FeatureUnlockManager::ShowLockAlert_2() {
    TextNotiEffect::Instance()->ShowNoti("coming soonClear Chapter 2 to unlock");
}

void FeatureUnlockManager::ShowLockAlert_3() {
    TextNotiEffect::Instance()->ShowNoti("Clear Chapter 3 to unlock");
}

void FeatureUnlockManager::ShowLockAlertComingSoon() {
    TextNotiEffect::Instance()->ShowNoti("Coming soon");
}
