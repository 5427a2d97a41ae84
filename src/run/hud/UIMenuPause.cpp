#include "run/hud/UIMenuPause.h"

#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/ListViewManager.h"

using namespace engine;

void UIMenuPause::ShowUI(const List<std::string>&, const List<ItemIconUI>& skills) {
    listViewSkills->UpdateList(skills);
}

void UIMenuPause::ShowGuideElemental() {
    elementGuide->SetActive(true);
}

void UIMenuPause::OnHomeClick() {
    // The win screen is a moment away, and leaving now would wipe the earnings before it pays them.
    if (GameManager::Instance()->CurrentPhase() == GamePhase::EndPhase) return;
    UISystems::UIManager::instance()->SetMenu();
}
