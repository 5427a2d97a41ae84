/*
 * Moves a strip of pages so that the chosen one comes into view. Setup places the pages and stores
 * the strip position that shows each of them. SelectTab by index then reports the change, advances
 * the tutorial, shows the page and slides the strip. It needs Setup to have run, because
 * tabPositions is empty until then.
 */
#include "meta/TabMenu.h"

#include <array>

#include "engine/core/EnumName.h"
#include "engine/core/Screen.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"
#include "framework/screens/TextNotiEffect.h"
#include "framework/sound/Audio_Manager.h"
#include "meta/equipment/Hero3dUI.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;

namespace {

// Where each page lies on the strip, in screen widths.
constexpr std::array kPageOffsets{-3.0f, -2.0f, 0.0f, 2.0f, 3.0f};
constexpr int kMainTab = static_cast<int>(TabMenu::Menu::Main_Menu);
constexpr int kNoTab = -1;

void ShowTab(const TabMenu::TabButton& tab, bool open) {
    if (tab.selected) tab.selected->SetActive(open);
    if (tab.unselected) tab.unselected->SetActive(!open);
    if (tab.tabContent) tab.tabContent->SetActive(open);
}

void AdvanceTutorial(TabMenu::Menu opened) {
    switch (opened) {
        case TabMenu::Menu::Card_Menu:
            Tutorial::CompleteIfCurrent(TutorialStepID::Card_Menu);
            break;
        case TabMenu::Menu::Equipment_Menu:
            Tutorial::CompleteIfCurrent(TutorialStepID::Equipment_Menu);
            break;
        case TabMenu::Menu::Talent_Menu:
            Tutorial::CompleteIfCurrent(TutorialStepID::Talent_Menu);
            break;
        case TabMenu::Menu::Main_Menu:
            if (Tutorial::IsCurrent(TutorialStepID::Upgrade_Card)) Tutorial::Start(TutorialStepID::Back_to_fight);
            break;
    }
}

}  // namespace

void TabMenu::Setup() {
    // InitTab comes here each time the menu is set, and a second pass would add the positions and
    // click handlers again.
    if (std::exchange(isSetup, true)) return;
    for (int i = 0; i < std::ssize(kPageOffsets); ++i) {
        const float x = kPageOffsets[i] * Screen::Size().x;
        tabContents[i]->SetAnchoredPosition({x, 0});
        // The strip moves against the page: on a screen 1000 wide, page 3 lies at 2000, so the
        // strip goes to -2000.
        tabPositions.Add(-x);
        tabs[i].button->onClick.Add(this, [this, i] { SelectTab(i); });
    }
}

void TabMenu::InitTab() {
    Setup();
    content->SetAnchoredX(tabPositions[kMainTab]);
    // The strip is already in place, so the slide started here has no distance to cover.
    SelectTab(kMainTab);
}

void TabMenu::SelectTab(int index) {
    // The last of five tabs, index 4, has no value in Menu, so it leaves before the cast and the
    // open page stays.
    if (index == tabs.Count() - 1) {
        TextNotiEffect::Instance()->ShowNoti("Coming soon");
        return;
    }
    if (const auto menu = static_cast<Menu>(index); menu != menuCur) {
        Analytics::MenuClosed(EnumName(menuCur));
        Analytics::MenuOpened(EnumName(menu));
        menuCur = menu;
    }
    AdvanceTutorial(menuCur);
    Audio_Manager::instance()->play("Popup");
    // The page that is open already would not bring its hero back.
    if (const auto preview = Hero3dUI::Instance(); preview && !tabs[index].tabContent->IsActive()) preview->HideHero();
    // Must follow the hero check, which reads whether the page was open before this call.
    ShowOnly(index);

    // After quick taps, the earlier slide would otherwise still pull the strip towards its own
    // page.
    Tweens::Kill(content->Owner());
    Tweens::AnchoredMoveX(*content, tabPositions[index], moveDuration);
}

void TabMenu::SelectTab(const TabButton& chosen) {
    for (const TabButton& tab : tabs) ShowTab(tab, tab.button == chosen.button);
}

void TabMenu::ResetTab() {
    ShowOnly(kNoTab);
}

void TabMenu::ShowOnly(int index) {
    for (int i = 0; i < tabs.Count() - 1; ++i) ShowTab(tabs[i], i == index);
}
