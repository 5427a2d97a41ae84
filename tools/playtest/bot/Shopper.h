#pragma once

#include <string_view>

namespace playtest {

class Driver;

// The bot in the main menu: it opens the chests it has earned and spends its coins.
class Shopper {
public:
    explicit Shopper(Driver& gameDriver) : driver(gameDriver) {}

    // Ends on the main page, which shows the chapter to play next, unless a lesson has started that chapter.
    void DoRounds();
    void ReturnToMainPage();

private:
    void CollectChests();
    void UpgradeHeroes();
    void TakeNewHeroIntoDeck();
    void UpgradeBuildingCard();
    void DressRider();
    void LearnTalents();

    // Throws a Failure when the button cannot be pressed.
    void Press(std::string_view button);
    // A price that is too high leaves its button dead.
    bool PressIfLive(std::string_view button);
    void PressWhileLive(std::string_view button);
    // Each page may have a lesson for a newcomer.
    void OpenTab(std::string_view tab);

    Driver& driver;
    int heroesTried = 0;
};

}  // namespace playtest
