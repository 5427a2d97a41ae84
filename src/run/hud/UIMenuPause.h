#pragma once

#include <string>

#include "data/ItemIconUI.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"

class ListViewManager;

// The pause screen, which lists the skills learned in this run.
class UIMenuPause : public engine::Component {
public:
    engine::Ref<ListViewManager> listViewSkills;
    engine::Ref<engine::Object> btnGuide;
    engine::Ref<engine::Object> elementGuide;

    // The heroes are not shown.
    void ShowUI(const engine::List<std::string>& heroIds, const engine::List<ItemIconUI>& skills);
    void ShowGuideElemental();
    // The guide has no condition to check.
    void CheckShowButtonGuide() {}
    // Gives the level up for the main menu.
    void OnHomeClick();
};
