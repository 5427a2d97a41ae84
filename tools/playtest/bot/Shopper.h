#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace playtest {

class Driver;

// The bot in the main menu: it opens the chests it has earned and spends its coins.
class Shopper {
public:
    explicit Shopper(Driver& gameDriver) : driver(gameDriver) {}

    // Both end on the main page, which shows the chapter to play next, unless a lesson has started that chapter.
    void DoRounds();
    // A newcomer's visit: it follows the hand to the lessons that wait, and the red dot back to the chests it has
    // earned, and then buys, cheapest first, what the menu has shown it: the wall's next level, a card upgrade for a
    // hero in its deck, and the Attack talent.
    void SpendAsTaught();
    void ReturnToMainPage();

private:
    struct Purchase {
        std::string tab;
        // 0 for a button on the tab itself.
        int deckSlot = 0;
        std::string button;
        int price = 0;
    };

    void FollowTheHints();
    // Follows the red dot on the arrow back, or looks back a few chapters.
    void CollectChests(bool followsTheDot);
    std::optional<Purchase> CheapestOnShow();
    void Buy(const Purchase& purchase);
    // The price on the button, when it can be pressed.
    std::optional<int> LivePrice(std::string_view button) const;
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
    // A tab that is still locked cannot be pressed; nor can any once a lesson has led into the level.
    bool OpenTabIfLive(std::string_view tab);

    Driver& driver;
    int heroesTried = 0;
};

}  // namespace playtest
