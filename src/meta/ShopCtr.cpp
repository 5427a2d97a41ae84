/*
 * Sells upgrade levels: a button reads its saved level when enabled, and a purchase takes the
 * coins, saves the next level and redraws that button.
 */
#include "meta/ShopCtr.h"

#include "data/DataManager.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIManager.h"

using namespace engine;
using UISystems::PlayerPrefsManager;

void UIShopBtn::Setup() {
    _level = PlayerPrefsManager::GetLevel(_type);
    // The label runs one ahead of the saved level, so a saved 0 reads "Lv 1".
    _textLevel->SetText("Lv " + ToText(_level + 1));
    _textPrice->SetText(IsAffordable() ? ToText(_price) : "<color=red>" + ToText(_price) + "</color>");
}

void UIShopBtn::Buy() {
    if (!IsAffordable()) return;
    UISystems::UIManager::AddCoins(-ToInt(_price));
    PlayerPrefsManager::SaveLevel(_type, _level + 1);
    Setup();
}

bool UIShopBtn::IsAffordable() const {
    return _price <= static_cast<double>(*TemplateSystems::DataManager::COINS);
}

void ShopCtr::Setup() {
    for (const Ref<UIShopBtn>& button : uIShopBtns) button->Owner().SetActive(true);
}
