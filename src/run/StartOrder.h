#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

// Holds components back, so that they wake in their turn but start after everything else in the scene.
class StartOrder : public engine::Component {
public:
    // They start in the order they were added.
    void Add(engine::Component& component) {
        component.SetEnabled(false);
        heldBack.Add(component);
    }

private:
    void Start() override {
        for (const auto& component : heldBack) component->SetEnabled(true);
    }

    engine::List<engine::Ref<engine::Component>> heldBack;
};
