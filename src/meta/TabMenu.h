#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class UiRect;
}  // namespace engine

// Slides the main menu's five pages sideways. The last tab only says that it is coming soon.
class TabMenu : public engine::Component {
public:
    enum class Menu { Card_Menu, Equipment_Menu, Main_Menu, Talent_Menu };

    struct TabButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Object> selected;
        engine::Ref<engine::Object> unselected;
        engine::Ref<engine::Object> tabContent;
    };

    // Both hold five, in the same order.
    engine::List<engine::Ref<engine::UiRect>> tabContents;
    engine::List<TabButton> tabs;
    // The strip that carries the pages.
    engine::Ref<engine::UiRect> content;
    float moveDuration = 0.6f;

    Menu CurrentMenu() const { return menuCur; }

    void Setup();
    // Opens the main page without a slide.
    void InitTab();
    void SelectTab(int index);
    // Only changes which tab and page are shown.
    void SelectTab(const TabButton& chosen);
    // Closes every page.
    void ResetTab();

private:
    void ShowOnly(int index);

    engine::List<float> tabPositions;
    Menu menuCur = Menu::Main_Menu;
    bool isSetup = false;
};
