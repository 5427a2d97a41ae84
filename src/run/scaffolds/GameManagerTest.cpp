/*
 * Publishes itself as the shared instance when it wakes, listens for the game and pause screens,
 * and keeps a set of equipment slots for each hero asked about.
 */
#include "run/scaffolds/GameManagerTest.h"

#include "engine/core/Log.h"
#include "framework/screens/UIManager.h"
#include "run/hud/ListViewManager.h"
#include "run/hud/UIMenuPause.h"

using UISystems::UIManager;

void GameManagerTest::Wake() {
    *instance = this;
    UIManager::onGameSet.Add(this, &GameManagerTest::InitUIGame);
    UIManager::onMenuPauseSet.Add(this, &GameManagerTest::InitUIPause);
}

void GameManagerTest::InitUIPause() {
    LOG_ERROR("InitUIPause");
    UIManager::instance()->UIPauseCtr->listViewSkills->UpdateList({});
}

GameManagerTest::Slots& GameManagerTest::GetHeroEquipment(const std::string& heroId) {
    const Slots empty{{"Weapons", ""}, {"Rings", ""}, {"Necklaces", ""}, {"Hat", ""}, {"Shirt", ""}, {"Pants", ""}};
    // Stores the starting slots only for an id not seen before; later calls return the same slots
    // with whatever was put in them. The reference stays valid while the map grows.
    return heroEquipment.try_emplace(heroId, empty).first->second;
}
