#include "playtest/bot/Shopper.h"

#include <fmt/format.h>

#include "playtest/Driver.h"
#include "playtest/Hand.h"
#include "playtest/bot/Lessons.h"
#include "playtest/bot/Sight.h"

namespace playtest {
namespace {

constexpr float kGlanceSeconds = 0.8f;
constexpr int kMostPurchasesOfAKind = 30;
constexpr int kChaptersToLookBack = 2;
constexpr int kDeckSize = 3;
constexpr int kHeroesToUnlock = 2;
// More than there are lessons in the menu.
constexpr int kMostHints = 6;

}  // namespace

// One wall level and the troops' cards come first. The rider and the wall share what is left.
void Shopper::DoRounds() {
    // The first lesson has left the main page already, and going back there means being led into the next level.
    PressIfLive("HeroPopupClose");
    if (driver.CanTouch("Play")) {
        CollectChests(false);
        PressIfLive("UpgradeWall");
    }
    OpenTab("CardsTab");
    TakeNewHeroIntoDeck();
    UpgradeHeroes();
    UpgradeBuildingCard();
    OpenTab("EquipmentTab");
    DressRider();
    OpenTab("TalentsTab");
    LearnTalents();
    ReturnToMainPage();
    PressWhileLive("UpgradeWall");
}

void Shopper::ReturnToMainPage() {
    PressIfLive("HeroPopupClose");
    OpenTab("MainTab");
}

void Shopper::SpendAsTaught() {
    PressIfLive("HeroPopupClose");
    if (!OpenTabIfLive("MainTab")) return;
    FollowTheHints();
    if (!OpenTabIfLive("MainTab")) return;
    CollectChests(true);
    for (int bought = 0; bought < kMostPurchasesOfAKind; ++bought) {
        const std::optional<Purchase> purchase = CheapestOnShow();
        if (!purchase) break;
        Buy(*purchase);
    }
    OpenTabIfLive("MainTab");
}

// Between lessons the menu shows a hand alone, on the tab where the next lesson waits.
void Shopper::FollowTheHints() {
    for (int hint = 0; hint < kMostHints && sight::IsShowing(sight::Screen::Menu) && FollowHand(driver); ++hint) {
        FollowLessons(driver);
    }
}

// A win has moved the page on by one chapter, and a loss may have earned a chest where it is.
void Shopper::CollectChests(bool followsTheDot) {
    const auto openShiningChests = [this] {
        for (const std::string_view chest : {"WoodChest", "SilverChest", "GoldChest"}) {
            if (!driver.Find(fmt::format("{}Place/Shine", chest))) continue;
            Press(chest);
            Press("CloseReward");
        }
    };
    int pagesBack = 0;
    const auto looksBack = [&] {
        return followsTheDot ? driver.Find("PreviousChapter/RedDot").has_value() : pagesBack < kChaptersToLookBack;
    };
    while (looksBack() && PressIfLive("PreviousChapter")) ++pagesBack;
    for (; pagesBack > 0; --pagesBack) {
        openShiningChests();
        Press("NextChapter");
    }
    openShiningChests();
}

// Each hero who is unlocked gets one chance, in a slot of his own.
void Shopper::TakeNewHeroIntoDeck() {
    Press("HeroCardsTab");
    if (heroesTried == kHeroesToUnlock) return;
    if (!PressIfLive(fmt::format("OwnedHeroes/HeroCard(Clone)#{}", heroesTried + 1))) return;
    Press("PickCard");
    Press(fmt::format("DeckSlot{}", kDeckSize - heroesTried++));
}

void Shopper::UpgradeHeroes() {
    for (int slot = 1; slot <= kDeckSize; ++slot) {
        Press(fmt::format("DeckSlot{}", slot));
        PressWhileLive("UpgradeHero");
        PressIfLive("HeroPopupClose");
    }
}

// Only the arrow tower, which is second in the list, ever has spare cards.
void Shopper::UpgradeBuildingCard() {
    Press("BuildingCardsTab");
    Press("OwnedBuildings/BuildingCard(Clone)#2");
    PressWhileLive("UpgradeBuilding");
    PressIfLive("BuildingPopupClose");
}

void Shopper::DressRider() {
    if (PressIfLive("BagItem(Clone)#1")) Press("EquipItem");
    if (!PressIfLive("WornWeapon")) return;
    PressIfLive("LevelUpItem");
    PressIfLive("ItemPopupClose");
}

// No zombie can hurt the rider, so his health can wait.
void Shopper::LearnTalents() {
    PressWhileLive("LearnAttack");
}

// Looks round the pages for every price that it could pay now.
std::optional<Shopper::Purchase> Shopper::CheapestOnShow() {
    std::optional<Purchase> cheapest;
    const auto consider = [&](Purchase purchase, std::optional<int> price) {
        if (!price || (cheapest && cheapest->price <= *price)) return;
        purchase.price = *price;
        cheapest = purchase;
    };
    if (!OpenTabIfLive("MainTab")) return std::nullopt;
    consider({.tab = "MainTab", .button = "UpgradeWall"}, LivePrice("UpgradeWall"));
    if (OpenTabIfLive("TalentsTab")) consider({.tab = "TalentsTab", .button = "LearnAttack"}, LivePrice("LearnAttack"));
    if (OpenTabIfLive("CardsTab") && PressIfLive("HeroCardsTab")) {
        for (int slot = 1; slot <= kDeckSize; ++slot) {
            if (!PressIfLive(fmt::format("DeckSlot{}", slot))) continue;
            consider({.tab = "CardsTab", .deckSlot = slot, .button = "UpgradeHero"}, LivePrice("UpgradeHero"));
            PressIfLive("HeroPopupClose");
        }
    }
    return cheapest;
}

void Shopper::Buy(const Purchase& purchase) {
    Press(purchase.tab);
    if (purchase.deckSlot > 0) {
        Press("HeroCardsTab");
        Press(fmt::format("DeckSlot{}", purchase.deckSlot));
    }
    Press(purchase.button);
    PressIfLive("HeroPopupClose");
}

std::optional<int> Shopper::LivePrice(std::string_view button) const {
    for (const Target& target : driver.Targets()) {
        if (target.name == button) return sight::PriceOn(*target.object);
    }
    return std::nullopt;
}

void Shopper::Press(std::string_view button) {
    if (!driver.WaitUntil([&] { return driver.CanTouch(button); }, kGlanceSeconds) || !PressIfLive(button)) {
        throw Failure(fmt::format("{} cannot be pressed; touchable are {}", button, ListNames(driver.Targets())));
    }
}

bool Shopper::PressIfLive(std::string_view button) {
    if (!driver.CanTouch(button)) return false;
    driver.Tap(button);
    driver.Wait(kGlanceSeconds);
    return true;
}

void Shopper::PressWhileLive(std::string_view button) {
    for (int bought = 0; bought < kMostPurchasesOfAKind && PressIfLive(button);) ++bought;
}

void Shopper::OpenTab(std::string_view tab) {
    Press(tab);
    FollowLessons(driver);
}

bool Shopper::OpenTabIfLive(std::string_view tab) {
    if (!PressIfLive(tab)) return false;
    FollowLessons(driver);
    return true;
}

}  // namespace playtest
