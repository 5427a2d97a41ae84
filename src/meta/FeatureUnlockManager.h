#pragma once

#include "data/FeatureKey.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

// Shows a lock in place of each part of the menu that the player has not unlocked yet.
class FeatureUnlockManager : public engine::Component {
public:
    // Any of the three may be left out.
    struct FeatureUI {
        FeatureKey featureKey = FeatureKey::None;
        engine::Ref<engine::Object> featureObject{};
        engine::Ref<engine::Object> lockObject{};
        engine::Ref<engine::Button> button{};
    };

    engine::List<FeatureUI> featureUIs;

    void UpdateFeatureUI();
    void ShowLockAlert_2();
    void ShowLockAlert_3();
    void ShowLockAlertComingSoon();

private:
    void Start() override;
};
