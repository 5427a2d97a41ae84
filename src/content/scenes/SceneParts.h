#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Component;
class Object;
class VirtualCamera;
}  // namespace engine

namespace TemplateSystems {
class DataManager;
}

namespace UISystems {
class UIManager;
}

class CameraFraming;
class GameManager;
class MenuLevel;
class StartOrder;
class UIGameCtr;

namespace content {

// What the builders of the game scene share. Each field is set by the builder that makes the thing, so it is there for
// every builder further down the list in GameScene.cpp.
struct SceneParts {
    // Parents for components that have no place, and for things that stand on the field.
    engine::Ref<engine::Object> managers;
    engine::Ref<engine::Object> world;

    // Holds the tables. It has not loaded the save before it wakes.
    engine::Ref<TemplateSystems::DataManager> data;
    // It wakes before the rest, so its instance can be used in any Wake, and starts after the rest.
    engine::Ref<GameManager> game;
    // Add to it what must start later still.
    engine::Ref<StartOrder> lateStarts;

    engine::Ref<engine::Camera> camera;
    // What the level's cameras follow. Its `target` is the rider.
    engine::Ref<CameraFraming> cameraLeash;
    // The wide view from which the safe zone is seen to grow.
    engine::Ref<engine::VirtualCamera> zoneCamera;
    // The base's health, its attack points and the wall's models hang on this.
    engine::Ref<engine::Object> baseWall;
    engine::Ref<engine::Object> rider;

    // Holds every screen's group, such as `ui->MENUGAME`, ready to be filled.
    engine::Ref<UISystems::UIManager> ui;
    engine::Ref<engine::Object> canvas;
    engine::Ref<UIGameCtr> hud;
    // The HUD's bottom band, kept free for the conveyor.
    engine::Ref<engine::Object> conveyorArea;

    engine::Ref<MenuLevel> menu;
    // The tabs' pages, between the menu's top bar and its tab bar.
    engine::Ref<engine::Object> cardsPage;
    engine::Ref<engine::Object> equipmentPage;
    engine::Ref<engine::Object> mainPage;
    engine::Ref<engine::Object> talentsPage;
    // Places kept free on the main page.
    engine::Ref<engine::Object> chestArea;
    engine::Ref<engine::Object> wallCardArea;
};

}  // namespace content
