/*
 * Checks what the three stalls offer and what a reroll costs. Setting up the shop starts a build
 * phase with a fixed kind of offer and puts the reroll price back to its start, while a refresh
 * draws new pieces by weight under two extra rules. The draws are random, so the tests repeat them
 * many times.
 */
#include <set>

#include "TroopLineTest.h"
#include "engine/ui/Label.h"

using namespace engine;
using namespace TemplateSystems;

namespace {

using PipeShopTest = TroopLineTest;

TEST_F(PipeShopTest, EachBuildPhaseOpensWithADeckHerosHouseAndTwoStraights) {
    std::set<std::string> houses;
    // The house is drawn at random, and 40 rounds give each of the three every chance to turn up.
    for (int phase = 0; phase < 40; ++phase) {
        Shop().SetupShop();
        houses.insert(OnOffer(0)->CurentPipeData->id);
        // The two ids are joined as text, so "66" means that both pieces are straights.
        EXPECT_EQ(OnOffer(1)->CurentPipeData->id + OnOffer(2)->CurentPipeData->id, "66");
    }
    EXPECT_EQ(houses, (std::set<std::string>{"1", "2", "3"}));
}

TEST_F(PipeShopTest, ARerollThatCannotBePaidChangesNothing) {
    const Ref<Label> price = Hud().TextCurrencyReroll();
    // The first reroll takes 5 of the 6 coins. The next costs 7, and its price turns red.
    Level().InitGold(6);
    game->Tap("Reroll");
    EXPECT_EQ(price->Text(), "7");
    EXPECT_EQ(price->color, Colors::Red);

    const Ref<PipeLine> offered = OnOffer(0);
    game->Tap("Reroll");
    EXPECT_EQ(Gold(), 1);
    // A reroll would have destroyed the offered piece, so a live reference shows that the offer
    // stayed.
    EXPECT_TRUE(offered);

    Shop().SetupShop();
    EXPECT_EQ(price->Text(), "5");
}

TEST_F(PipeShopTest, RerollsAvoidTripletsAndForceAHouseIntoEveryFifthOffer) {
    // The comparison gives a weight of 1 to piece 7 and 0 to the rest. Houses then appear only
    // when forced, and only the rotation can tell the three pieces apart.
    for (const Shared<PipeData>& piece : Shop().shopConfig->availablePipes) piece->spawnWeight = piece->id == "7";
    Level().InitGold(100000);
    for (int roll = 1; roll <= 100; ++roll) {
        Shop().RefreshShop();
        EXPECT_EQ(OnOffer(0)->IsSpawner(), roll % 5 == 0) << roll;
        const std::set turns{OnOffer(0)->IndexRotation, OnOffer(1)->IndexRotation, OnOffer(2)->IndexRotation};
        // More than one rotation means no triplet. Rolls with a forced house are excused.
        EXPECT_TRUE(OnOffer(0)->IsSpawner() || turns.size() > 1) << roll;
    }
}

}  // namespace
