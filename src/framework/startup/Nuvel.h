#pragma once

#include "engine/platform/Analytics.h"
#include "engine/scene/Component.h"

// Listens for the analytics sink to become ready. Nothing in the game has to wait for that.
class Nuvel : public engine::Component {
    void Wake() override {
        if (!engine::Analytics::IsInitialised()) engine::Analytics::onInitialised.Add(this, [] {});
    }
    void OnDisable() override { engine::Analytics::onInitialised.Remove(this); }
};
