/*
 * Drives the hero and building card pages by taps, starting from a collection written into the
 * store as JSON. The collection has to be written before the game is launched, which OpenTab does
 * by itself when needed. Results are then read from the screen, from the saved text, or from the
 * data after a relaunch, which shows that a change was saved and not just held in memory.
 */
#include "base/buildings/BuildingData.h"
#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeShopController.h"
#include "base/pipes/PipeShopItem.h"
#include "engine/scene/Find.h"
#include "meta/MenuPagesTest.h"

using namespace engine;
using namespace TemplateSystems;

namespace {

class CardPagesTest : public MenuPagesTest {
protected:
    struct Card {
        int hero;
        CardState state = CardState::Build;
        int level = 1;
        int quantity = 0;
    };

    static void SaveCards(std::initializer_list<Card> cards) {
        std::string text;
        for (const Card& card : cards) {
            // The opening bracket comes with the first card and a comma with each later one, so
            // the list needs at least one card. Hero 1 gets the Id "01".
            text += fmt::format(R"({}{{"Id":"{:02}","HeroType":{},"CardState":{},"Level":{},"Quantity":{}}})",
                                text.empty() ? "[" : ",", card.hero, card.hero, static_cast<int>(card.state),
                                card.level, card.quantity);
        }
        Store::SetString("HeroCollection", text + "]");
    }

    void PickOwnedCard() {
        game->Tap("OwnedHeroes/HeroCard(Clone)");
        game->Tap("PickCard");
    }
};

TEST_F(CardPagesTest, ASwappedInHeroIsTheOneWhoseHouseTheShopSells) {
    SaveCards({{1}, {4, CardState::Available}});
    OpenTab("CardsTab");
    EXPECT_FALSE(game->Find("DeckSlot2"));
    EXPECT_EQ(FindObject("LockedHeroes")->Children().Count(), 3);
    const Vec2 slot = game->Locate("DeckSlot1");

    PickOwnedCard();
    game->Wait(0.3f);
    // Until a slot is chosen the swap is pending, and the tabs must stay out of reach.
    EXPECT_FALSE(game->CanTouch("MainTab"));
    Go("DeckSlot1");
    EXPECT_EQ(game->Locate("DeckSlot1"), slot);
    EXPECT_TRUE(game->CanTouch("MainTab"));

    Relaunch();
    EXPECT_EQ(Data().GetHeroCardCollection("01")->CardState, CardState::Available);
    StartLevel();
    // Hero 4 was picked in place of hero 1, so the shop's first pipe must carry its id.
    EXPECT_EQ(FindFirst<PipeShopController>()->pipeShopItems[0]->CurrentPipe()->CurentPipeData->id, "4");
}

TEST_F(CardPagesTest, ASwapCanBeCalledOff) {
    SaveCards({{1}, {4, CardState::Available}});
    OpenTab("CardsTab");
    // Taken after the page has opened, so whatever the launch itself saves is already in the text
    // and only the swap could change it.
    const std::string before = Store::GetString("HeroCollection");
    game->Tap("OwnedHeroes/HeroCard(Clone)");
    Go("ShowCard");
    Go("UseHero");
    Go("CancelSwap");
    Go("DeckSlot1");
    EXPECT_TRUE(game->Find("UpgradeHero"));
    EXPECT_FALSE(game->Find("UseHero"));
    EXPECT_EQ(Store::GetString("HeroCollection"), before);
}

TEST_F(CardPagesTest, AnUpgradeTakesCopiesAndCoinsUntilEitherRunsOut) {
    SaveCards({{.hero = 1, .level = 2, .quantity = 9}, {.hero = 2, .level = 1, .quantity = 0}});
    OpenMenu();
    const int healthBefore = Data().GetInfoDataHero("1")->GetHPLevelUpgrade(0);
    const int copiesLeft = 9 - Data().GetUpgradeCardHeroCount(2);
    // The save starts with 1000 coins, so taking 1000 off leaves the sum of the two prices. The
    // first upgrade of hero 1, from level 2, spends the price of level 2; what is left is exactly
    // the price of level 1.
    DataManager::AddCoins(Data().GetUpgradeCardHeroPrice(2) + Data().GetUpgradeCardHeroPrice(1) - 1000);

    OpenTab("CardsTab");
    Go("DeckSlot1");
    game->Tap("UpgradeHero");
    game->Tap("UpgradeHero");
    game->Tap("HeroPopupClose");
    EXPECT_TRUE(game->Sees("Lv.3"));
    Go("DeckSlot2");
    // The coins would just pay for this upgrade, so it is the lack of copies that has to refuse
    // it.
    game->Tap("UpgradeHero");

    Relaunch();
    EXPECT_EQ(Data().GetHeroCardCollection("01")->Level, 3);
    EXPECT_EQ(Data().GetHeroCardCollection("01")->Quantity, copiesLeft);
    EXPECT_EQ(Data().GetHeroCardCollection("02")->Level, 1);
    EXPECT_EQ(*DataManager::COINS, Data().GetUpgradeCardHeroPrice(1));
    EXPECT_GT(Data().GetInfoDataHero("1")->GetHPLevelUpgrade(0), healthBefore);
}

TEST_F(CardPagesTest, TheLastLevelOffersNoUpgradeAndUnknownCardsStayInTheSave) {
    SaveCards({{.hero = 42}, {.hero = 1, .level = 9, .quantity = 500}, {.hero = 0, .state = CardState::Available}});
    // With the most coins an int can hold and 500 copies, nothing but the last level can stop the
    // upgrade.
    Store::SetInt("COINS", kMaxInt);
    OpenTab("CardsTab");
    EXPECT_TRUE(log.Has("\"42\" is not in the catalogue"));
    EXPECT_EQ(CountOf("OwnedHeroes/HeroCard(Clone)"), 0);
    Go("DeckSlot1");
    game->Tap("UpgradeHero");
    EXPECT_TRUE(game->Sees("10/10"));
    EXPECT_FALSE(game->Find("UpgradeHero"));
    // Card 42 is not shown, yet it still counts among the three loaded, so a card the catalogue
    // lacks is not dropped from the collection.
    EXPECT_EQ(Data().LoadHeroCollection().Count(), 3);
}

TEST_F(CardPagesTest, ABuildingCardRaisesItsBuildingsStats) {
    Store::SetString("BuildingCollection", R"([{"buildingID":"gone"},{"buildingID":"1","Quantity":2}])");
    OpenTab("CardsTab");
    const float health = Data().GetBuildingDataByID("1")->GetLevelDataUpgrade(1)->health;
    Go("BuildingCardsTab");
    Go("LockedBuildings/BuildingCard(Clone)#1");
    EXPECT_FALSE(game->Find("UpgradeBuilding"));
    Go("OwnedBuildings/BuildingCard(Clone)");
    game->Tap("UpgradeBuilding");

    Relaunch();
    // The members missing from the text written above come back with their defaults, and the
    // unknown building keeps its place. The upgrade turns level 1 into 2 and two copies into one.
    EXPECT_EQ(Store::GetString("BuildingCollection"),
              R"([{"buildingID":"gone","Level":1,"Quantity":0,"isUnlocked":true},)"
              R"({"buildingID":"1","Level":2,"Quantity":1,"isUnlocked":true}])");
    EXPECT_EQ(*DataManager::COINS, 950);
    // The half point allows for a health that is rounded to a whole number after the tenth is
    // added.
    EXPECT_NEAR(Data().GetBuildingDataByID("1")->GetLevelDataUpgrade(1)->health, health * 1.1f, 0.5f);
}

}  // namespace
