#pragma once

#include <string>

#include "engine/core/List.h"
#include "framework/Singletons.h"

namespace engine {
class Camera;
}

// The stage, out of the level's sight, on which one hero at a time is filmed for the menus.
class Hero3dUI : public MonoSingleton<Hero3dUI> {
public:
    // By hero id.
    engine::List<engine::Ref<engine::Object>> heroObjects;
    engine::Ref<engine::Camera> heroCamera;

    void ShowHeroById(const std::string& heroId);
    void HideHero();

private:
    void ShowOnly(int index);
};
