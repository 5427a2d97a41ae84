#pragma once

#include "support/LevelTest.h"

// The real menu, for a player whose coins and collections the test writes into the store.
class MenuPagesTest : public LevelTest {
protected:
    using Store = engine::Store;

    MenuPagesTest() {
        Store::SetInt("FirstReward", 1);
        Store::SetInt("COINS", 1000);
    }

    void OpenTab(std::string_view tab) {
        if (!game->IsLaunched()) OpenMenu();
        Go(tab);
    }
    void Relaunch(int furthestChapter = 0) {
        game->Quit();
        OpenMenu(furthestChapter);
    }
    void StartLevel() {
        OpenTab("MainTab");
        Go("Play");
    }

    bool HasDot(const std::string& button) const { return game->Find(button + "/RedDot").has_value(); }
    // How many objects of that name are shown.
    int CountOf(const std::string& name) const {
        int count = 0;
        while (game->Find(fmt::format("{}#{}", name, count + 1))) ++count;
        return count;
    }
};
