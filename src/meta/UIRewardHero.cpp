/*
 * Shows one hero's name and icon from the catalogue, then hands over to the menu when closed.
 */
#include "meta/UIRewardHero.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIManager.h"

using namespace engine;
using UISystems::UIManager;

void UIRewardHero::ShowRewardHeroById(const std::string& id) {
    if (id.empty()) {
        LOG_WARNING("Hero ID is null or empty!");
        return;
    }
    // "03" becomes the number 3 and then the text "3", so the lookup and the icon name use the
    // same form.
    const std::string heroId = ToText(ParseInt(id).value());
    const auto hero = TemplateSystems::DataManager::Instance()->GetInfoDataHero(heroId);
    LOG_ERROR("{} id{}", hero->Name, heroId);
    UIManager::LoadIcon("Hero_" + heroId, iconImage);
    txtName->SetText(hero->Name);
}

void UIRewardHero::OnClose() {
    UIManager::instance()->SetMenu();
}
