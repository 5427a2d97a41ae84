/*
 * Switches hero models on and off so that at most one shows, and runs the camera only while a hero
 * is wanted.
 */
#include "meta/equipment/Hero3dUI.h"

#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

constexpr int kNobody = -1;

}  // namespace

void Hero3dUI::ShowHeroById(const std::string& heroId) {
    if (heroId.empty()) {
        LOG_WARNING("Hero ID is null or empty!");
        return;
    }
    heroCamera->SetEnabled(true);
    // An id that is not a number becomes -1, which matches no index, so every model is hidden and
    // the warning below is logged.
    const int index = ParseInt(heroId).value_or(kNobody);
    ShowOnly(index);
    if (!heroObjects.HasIndex(index) || !heroObjects[index]) LOG_WARNING("No hero found with ID: {}", heroId);
}

void Hero3dUI::HideHero() {
    heroCamera->SetEnabled(false);
    ShowOnly(kNobody);
}

void Hero3dUI::ShowOnly(int index) {
    for (int i = 0; i < heroObjects.Count(); ++i) {
        if (heroObjects[i]) heroObjects[i]->SetActive(i == index);
    }
}
