#include "playtest/bot/Shopper.h"

#include <fmt/format.h>

#include "playtest/Driver.h"
#include "playtest/bot/Lessons.h"

namespace playtest {
namespace {

constexpr float kGlanceSeconds = 0.8f;
constexpr int kMostPurchasesOfAKind = 30;
constexpr int kChaptersToLookBack = 2;
constexpr int kDeckSize = 3;
constexpr int kHeroesToUnlock = 2;

}  // namespace

// One wall level and the troops' cards come first. The rider and the wall share what is left.
void Shopper::DoRounds() {
    // The first lesson has left the main page already, and going back there means being led into the next level.
    PressIfLive("HeroPopupClose");
    if (driver.CanTouch("Play")) {
        CollectChests();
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

// A win has moved the page on by one chapter, and a loss may have earned a chest where it is.
void Shopper::CollectChests() {
    const auto openShiningChests = [this] {
        for (const std::string_view chest : {"WoodChest", "SilverChest", "GoldChest"}) {
            if (!driver.Find(fmt::format("{}Place/Shine", chest))) continue;
            Press(chest);
            Press("CloseReward");
        }
    };
    int pagesBack = 0;
    while (pagesBack < kChaptersToLookBack && PressIfLive("PreviousChapter")) ++pagesBack;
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

}  // namespace playtest
