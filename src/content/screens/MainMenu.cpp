/*
 * Builds the main menu inside the manager's MENU group: tabs with their pages, the top bar, the
 * main page, the reward popup and the touch lock. MenuLevel is the hub, and most builders store
 * their widgets in it for use at run time. The pages are also stored in the scene, where the
 * cards, equipment and talents pages get no more than a backdrop here. The manager and its MENU
 * group must exist before this runs.
 */
#include "content/screens/MainMenu.h"

#include <array>

#include "content/kit/Kit.h"
#include "content/scenes/SceneParts.h"
#include "content/screens/IconLists.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIItemList.h"
#include "meta/FeatureUnlockManager.h"
#include "meta/MenuLevel.h"
#include "meta/TabMenu.h"

using namespace engine;

namespace content {
namespace {

// The two heights are used both to inset the pages and to size the lock's covers, so the covers
// stay in line with the bars when a height changes.
constexpr float kTopBarHeight = 160;
constexpr float kTabBarHeight = 210;

struct TabLook {
    // Its objects are this plus "Tab" and "Page".
    const char* name;
    // The caption may differ from the name: the Equipment tab reads "Gear", while its objects are
    // EquipmentTab and EquipmentPage.
    const char* text;
    const char* icon;
};

// The order matters, because TabOf uses the value of a TabMenu::Menu entry as the index. Moving a
// row here without changing the enum would return the wrong tab and page.
constexpr std::array kTabs{
    TabLook{"Cards", "Cards", "tab_cards"},  TabLook{"Equipment", "Gear", "tab_equipment"},
    TabLook{"Main", "Battle", "tab_battle"}, TabLook{"Talents", "Talents", "tab_talents"},
    TabLook{"Soon", "Soon", "tab_soon"},
};

TabMenu& AddTabs(MenuLevel& menu) {
    TabMenu& tabMenu = menu.Owner().Add<TabMenu>();
    tabMenu.content = AddRect(menu, "Pages", Place::Inset({.top = kTopBarHeight, .bottom = kTabBarHeight}));
    // It reaches down past the safe area.
    AddImage(menu, "TabBarBack", Place::BottomBand(2 * kTabBarHeight, -kTabBarHeight - 30),
             {.color = UiColors::Midnight});
    // The backing starts 240 below the edge and is 420 high, so it ends at 180. The tabs, 210
    // high, rise 30 above it.
    HorizontalLayout& bar = AddRow(menu, "TabBar", Place::BottomBand(kTabBarHeight), {.spacing = 0, .fill = true});

    for (const TabLook& look : kTabs) {
        UiRect& page = AddRect(tabMenu.content, std::string(look.name) + "Page");
        // Each page starts inactive, and nothing in this function picks the first one to show.
        page.Owner().SetActive(false);
        const Tab tab = AddTab(bar, std::string(look.name) + "Tab", Place::Sized({216, kTabBarHeight}),
                               {.text = look.text, .icon = look.icon});
        // Page and button go in during the same pass, so one index means the same tab in both
        // lists.
        tabMenu.tabContents.Add(page);
        tabMenu.tabs.Add({tab.button, tab.selected, tab.unselected, page.Owner()});
    }
    return tabMenu;
}

const TabMenu::TabButton& TabOf(const TabMenu& tabMenu, TabMenu::Menu menu) {
    return tabMenu.tabs[static_cast<int>(menu)];
}

// Only the main page lets the field show through.
Object& CoveredPage(const TabMenu& tabMenu, TabMenu::Menu menu) {
    // The backdrop goes in before any other builder can use the page through the scene, so it is
    // the page's first child and lies behind what follows.
    Object& page = *TabOf(tabMenu, menu).tabContent;
    AddBackdrop(page);
    return page;
}

void AddTopBar(UISystems::UIManager& ui, MenuLevel& menu) {
    // One label is held in two places: MenuLevel keeps it as textCoin, and the manager has it in
    // its list of coin texts.
    menu.textCoin = AddPill(menu, "Coins", Place::TopLeft({300, 80}, {40, 42}), "coin").label;
    ui.coinsTexts.Add(menu.textCoin);
    AddRoundButton(menu, "Settings", Place::TopRight({124, 124}, {28, 20}), {.icon = "gear"})
        .button.onClick.Add(&ui, &UISystems::UIManager::SetSettingsOnMenu);
}

void FillMainPage(SceneParts& scene, MenuLevel& menu) {
    Object& page = *scene.mainPage;
    // The ribbon starts with no text; its title is kept in textLevel so that it can be filled in
    // later.
    menu.textLevel = AddRibbon(page, "Chapter", Place::Top({680, 150}, {0, 20}), "").title;
    menu.previousLevelButton =
        AddRoundButton(page, "PreviousChapter", Place::TopLeft({130, 130}, {44, 26}), {.icon = "arrow_left"}).button;
    menu.nextLevelButton =
        AddRoundButton(page, "NextChapter", Place::TopRight({130, 130}, {44, 26}), {.icon = "arrow_right"}).button;

    // Measured from the bottom of the page, the parts stack without touching: Play from 36 to 216,
    // the chests from 240 to 510, the wall cards from 530 to 720.
    scene.wallCardArea = AddRect(page, "WallCardArea", Place::Bottom({960, 190}, {0, 530})).Owner();
    scene.chestArea = AddRect(page, "ChestArea", Place::Bottom({960, 270}, {0, 240})).Owner();
    AddButton(page, "Play", Place::Bottom({560, 180}, {0, 36}),
              {.text = "Play", .color = UiColors::Yellow, .icon = "swords", .textSize = 84})
        .button.onClick.Add(&menu, &MenuLevel::OnStartGame);
}

void AddFeatureLocks(MenuLevel& menu) {
    // This reads menu.tabMenu, so the tabs must be built and stored in the menu first.
    const TabMenu::TabButton& tab = TabOf(*menu.tabMenu, TabMenu::Menu::Card_Menu);
    // The lock is a child of the button, so it moves and hides with it.
    Image& lock = AddIcon(tab.button, "Lock", Place::TopRight({72, 72}, {16, 30}), "lock");
    menu.Owner().Add<FeatureUnlockManager>().featureUIs = {
        {.featureKey = FeatureKey::DeckBuilder, .lockObject = lock.Owner(), .button = tab.button}};
}

void AddRewardPopup(MenuLevel& menu) {
    const Popup popup =
        AddPopup(menu, "RewardPopup",
                 {.title = "Rewards", .size = {940, 640}, .ribbonColor = UiColors::Yellow, .closeName = ""});
    // The popup's group is stored twice, as an object to switch on and off and as a CanvasGroup.
    menu.rewardPopup = popup.group.Owner();
    menu.canvasGroup = popup.group;
    menu.itemRewards =
        AddRewardList(AddWell(popup.body, "RewardWell", Place::TopBand(270, 10)), "Rewards", Place::Fill());
    menu.closeRewardButton =
        AddButton(popup.body, "CloseReward", Place::Bottom({440, 150}), {.text = "Collect"}).button;
}

// It covers both bars, and leaves the page between them to the card that is being placed.
void AddLock(MenuLevel& menu) {
    menu.panelLockMenu = AddRect(menu, "MenuLock").Owner();
    // The clear colour keeps the covers unseen, while blocksTouches makes them stop taps meant for
    // the bars.
    const ImageOptions cover{.color = Colors::Clear, .blocksTouches = true};
    AddImage(menu.panelLockMenu, "TopBarCover", Place::TopBand(kTopBarHeight), cover);
    AddImage(menu.panelLockMenu, "TabBarCover", Place::BottomBand(kTabBarHeight), cover);
    // The covers are children of this one object, so switching it on or off locks or frees both
    // bars together.
    menu.panelLockMenu->SetActive(false);
}

}  // namespace

void BuildMainMenu(SceneParts& scene) {
    MenuLevel& menu = scene.ui->MENU->Owner().Add<MenuLevel>();
    scene.menu = menu;

    TabMenu& tabMenu = AddTabs(menu);
    // This link and scene.mainPage below must be set before the calls that follow, since
    // AddFeatureLocks reads the one and FillMainPage the other.
    menu.tabMenu = tabMenu;
    scene.cardsPage = CoveredPage(tabMenu, TabMenu::Menu::Card_Menu);
    scene.equipmentPage = CoveredPage(tabMenu, TabMenu::Menu::Equipment_Menu);
    scene.talentsPage = CoveredPage(tabMenu, TabMenu::Menu::Talent_Menu);
    // The main page is taken straight from its tab and so gets no backdrop.
    scene.mainPage = TabOf(tabMenu, TabMenu::Menu::Main_Menu).tabContent;

    AddTopBar(*scene.ui, menu);
    FillMainPage(scene, menu);
    AddFeatureLocks(menu);
    AddRewardPopup(menu);
    AddLock(menu);
}

}  // namespace content
