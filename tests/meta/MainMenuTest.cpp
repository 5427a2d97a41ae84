/*
 * Checks the main menu's own controls: the chapter arrows, the tabs, the lock on a feature and the
 * reward popup. The tests tap as a player would, then read the labels and page positions from the
 * menu's objects or ask whether a button can be touched. Some call the menu directly to bring
 * about what taps alone would not.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/widgets/ItemInfo.h"
#include "meta/FeatureUnlockManager.h"
#include "meta/MenuLevel.h"
#include "meta/TabMenu.h"
#include "support/LevelTest.h"

namespace {

using namespace engine;

class MainMenuTest : public LevelTest {
protected:
    static MenuLevel& Menu() { return *UIManager::instance()->MenuLevelCtr; }
};

TEST_F(MainMenuTest, BrowsingStaysWithinTheChaptersReached) {
    // Chapters are counted from 0 here but from 1 on the label, so 2 is "Chapter 3", the furthest
    // one, and the arrow leads no further.
    OpenMenu(2);
    game->Tap("NextChapter");
    EXPECT_EQ(Menu().textLevel->Text(), "Chapter 3");

    game->Tap("PreviousChapter");
    game->Tap("PreviousChapter");
    EXPECT_EQ(Menu().textLevel->Text(), "Chapter 1");
    EXPECT_FALSE(game->CanTouch("PreviousChapter"));

    game->Tap("NextChapter");
    Go("Play");
    EXPECT_EQ(Hud().TextChapter()->Text(), "Chapter 2");

    Go("Pause");
    Go("Home");
    // Coming home selects the furthest chapter again, not the second one that was just played.
    EXPECT_EQ(Menu().textLevel->Text(), "Chapter 3");
    EXPECT_TRUE(game->CanTouch("Play"));
}

TEST_F(MainMenuTest, EachTabSlidesItsOwnPageToTheMiddle) {
    OpenMenu();
    const TabMenu& tabMenu = *Menu().tabMenu;
    for (const auto& [name, index] :
         {std::pair{"CardsTab", 0}, {"TalentsTab", 3}, {"EquipmentTab", 1}, {"MainTab", 2}}) {
        Go(name);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(tabMenu.tabs[i].tabContent->IsActive(), i == index) << name;
        EXPECT_NEAR(tabMenu.tabs[index].tabContent->Position().x, 270, 0.1f) << name;
    }
    // This tab is already open, so the fifth tap adds no fifth line to the log.
    Go("MainTab");
    EXPECT_EQ(log.Count("menu_opened"), 4);

    game->Tap("SoonTab");
    game->Until("Coming soon", 1);
    EXPECT_EQ(tabMenu.CurrentMenu(), TabMenu::Menu::Main_Menu);
    EXPECT_TRUE(game->CanTouch("Play"));
}

TEST_F(MainMenuTest, ALockedFeatureShowsItsLockAndTakesNoTap) {
    OpenMenu();
    Object& lock = Object::Create("Lock");
    // Hidden at first, so that only the unlock manager can have shown it later.
    lock.SetActive(false);
    Menu().Owner().Get<FeatureUnlockManager>()->featureUIs.Add(
        {.featureKey = FeatureKey::Talent, .lockObject = lock, .button = Menu().tabMenu->tabs[3].button});
    // The feature was added after the menu had opened, so the menu has to be set up again for the
    // lock to take effect.
    UIManager::instance()->SetMenu();

    Go("TalentsTab");
    EXPECT_TRUE(lock.IsActive());
    EXPECT_EQ(Menu().tabMenu->CurrentMenu(), TabMenu::Menu::Main_Menu);
}

TEST_F(MainMenuTest, TheRewardPopupReportsItsClosingOnce) {
    OpenMenu();
    int closings = 0;
    Menu().OnRewardClosed = [&] { ++closings; };
    Menu().ShowReward({{.Id = "2", .ItemType = "Currency", .Quantity = 250}});
    game->Wait(kScreenChange);
    EXPECT_TRUE(game->Sees("+250"));
    EXPECT_FALSE(game->CanTouch("Play"));

    game->Tap("CloseReward");
    // A second request to close, made while the first is still under way, must not report again.
    Menu().CloseRewardPopup();
    game->Wait(kScreenChange);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(game->CanTouch("Play"));
}

}  // namespace
