#pragma once

#include <deque>
#include <string>

#include "engine/scene/Prefab.h"
#include "framework/Singletons.h"

// Short texts that rise from a point of the screen and fade. While all of them are in the air, no more are shown.
class UIFloatingTextController : public ManualSingletonMono<UIFloatingTextController> {
public:
    // Its root carries a Label.
    engine::Prefab floatingTextPrefab;
    int poolSize = 10;

    void ShowText(const std::string& text, engine::Vec3 position, engine::Ref<engine::Object> parent);

    void Wake() override;

private:
    std::deque<engine::Ref<engine::Object>> textPool;
};
