/*
 * Plays through the equipment, merge and talent pages, then checks what they leave behind in the
 * save and on the rider of the next level. Bags and talents are written into the store as JSON
 * before the first OpenTab or OpenMenu launches the game. Coins are set to the exact sum of the
 * prices a test means to pay, so that one more tap has nothing left to spend.
 */
#include "combat/PlayerHeroEntity.h"
#include "combat/avatar/PlayerAttackController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "meta/MenuPagesTest.h"
#include "meta/equipment/Hero3dUI.h"
#include "meta/equipment/MergeUI.h"

using namespace engine;
using TemplateSystems::TypeRarity;

namespace {

class HeroPagesTest : public MenuPagesTest {
protected:
    // Needs at least one item, since the opening bracket is written together with the first.
    static void SaveBag(std::initializer_list<EquipmentItemData> items) {
        std::string text;
        for (const EquipmentItemData& item : items) {
            text +=
                fmt::format(R"({}{{"Id":"{}","Level":{},"HP":{},"Damage":{},"Rarity":{}}})", text.empty() ? "[" : ",",
                            item.Id, item.Level, item.HP, item.Damage, static_cast<int>(item.Rarity));
        }
        Store::SetString("BagEquipment", text + "]");
    }

    static EquipmentItemList& Bag() { return Data().BagEquipmentData(); }
    static HerosInfoData& Avatar() { return *Data().GetInfoDataHero("0"); }
    // The rider exists only inside a level, so StartLevel has to come before this and RiderDamage.
    static float RiderHealth() { return FindFirst<PlayerHeroEntity>()->MaxHealth(); }
    static float RiderDamage() {
        return FindFirst<TemplateSystems::Controllers::Player::PlayerAttackController>()->_damage;
    }

    void EquipFromBag(int place) {
        Go(fmt::format("BagItem(Clone)#{}", place));
        Go("EquipItem");
    }
    // A chosen item leaves the list and the next one moves up, so tapping the first place again
    // takes another item.
    void ChooseForMerge(int count) {
        for (int i = 0; i < count; ++i) game->Tap("MergeItem(Clone)#1");
    }
};

TEST_F(HeroPagesTest, WornAndLevelledGearCountsInTheNextLevel) {
    SaveBag({{.Id = "110003", .HP = 10, .Damage = 3}, {.Id = "110004", .HP = 30, .Damage = 5}});
    OpenTab("EquipmentTab");
    EquipFromBag(1);
    // The second ring takes the slot and sends the first back to the bag, where it is again the
    // only item.
    EquipFromBag(1);
    Go("WornRing");
    game->Tap("LevelUpItem");

    Relaunch();
    ASSERT_EQ(Bag().Count(), 1);
    EXPECT_EQ(Bag()[0]->Id, "110003");
    EXPECT_EQ(*DataManager::COINS, 1000 - Data().GetPriceInfo(1));
    StartLevel();
    // Just the worn ring counts: its 30 health and 5 damage, plus 1 each for the level bought.
    EXPECT_EQ(RiderHealth(), Avatar().HP + 31);
    EXPECT_EQ(RiderDamage(), Avatar().Damage + 6);
}

TEST_F(HeroPagesTest, AnEmptiedSlotKeepsItsNameAndGivesNothingBack) {
    SaveBag({{.Id = "110003"}});
    OpenTab("EquipmentTab");
    EquipFromBag(1);
    Go("WornRing");
    // For an item that is already worn, the same button takes it off.
    Go("EquipItem");
    EXPECT_NE(Store::GetString("HeroEquipment").find(R"({"Ring":null})"), std::string::npos);
    EquipFromBag(1);
    // The slot was saved as null; putting the ring on again must not move that null into the bag
    // as if it were an item.
    EXPECT_EQ(Store::GetString("BagEquipment"), "[]");
}

TEST_F(HeroPagesTest, LevellingStopsAtTheCapAndWithoutCoins) {
    SaveBag({{.Id = "100601", .Rarity = TypeRarity::Legenrary1}, {.Id = "100001", .Level = 3}});
    OpenTab("EquipmentTab");
    Go("BagItem(Clone)#2");
    game->Tap("LevelUpItem");
    game->Tap("LevelUpItem");
    // Levels are saved from 0 but shown from 1, so the saved level 4 reads 5/5. The first tap got
    // there from 3 and the second changed nothing.
    EXPECT_TRUE(game->Sees("5/5"));
    EXPECT_FALSE(game->Find("LevelUpPrice"));
    game->Tap("ItemPopupClose");

    // Brings the balance to the price of one level, whatever it was before, so the second tap
    // below finds no coins.
    DataManager::AddCoins(Data().GetPriceInfo(1) - *DataManager::COINS);
    Go("BagItem(Clone)#1");
    game->Tap("LevelUpItem");
    game->Tap("LevelUpItem");
    EXPECT_EQ(Store::GetString("BagEquipment"), R"([{"Id":"100601","Level":1,"HP":1,"Damage":2,"Rarity":6},)"
                                                R"({"Id":"100001","Level":4,"HP":1,"Damage":1,"Rarity":0}])");
    EXPECT_EQ(Store::GetInt("COINS"), 0);
}

TEST_F(HeroPagesTest, AMergeKeepsTheBestInputAndHappensOnce) {
    SaveBag({{"100002", 0, 5, 4}, {"130010"}, {"100002", 3, 8, 7}, {"100002", 1, 6, 5}, {"nonsense"}, {"151011"}});
    OpenTab("EquipmentTab");
    // Six records give five items, as the one with an unknown id is not shown.
    EXPECT_EQ(CountOf("BagItem(Clone)"), 5);
    EXPECT_TRUE(HasDot("EquipmentTab"));
    Go("OpenMerge");
    // The three alike and "130010" are offered; "151011" is in the bag but cannot be merged.
    EXPECT_EQ(CountOf("MergeItem(Clone)"), 4);
    ChooseForMerge(3);
    game->Tap("Merge");
    EXPECT_FALSE(game->Find("Merge"));
    // Calls the merge again while its result is on the screen, when the button is already gone; a
    // second merge would show in the counts below.
    FindFirst<MergeUI>()->MergeItems();
    game->Wait(kScreenChange);
    Go("MergeDone");
    Go("MergeBack");
    EXPECT_EQ(CountOf("BagItem(Clone)"), 3);
    EXPECT_FALSE(HasDot("EquipmentTab"));

    Relaunch();
    // Six records less three inputs plus one result make four, so the unknown one is still in the
    // save.
    ASSERT_EQ(Bag().Count(), 4);
    const auto bonus = Data().GetRankUpBonusInfoData(TypeRarity::Rate);
    const EquipmentItemData& merged = *Bag().back();
    // Level 3, health 8 and damage 7 all come from the best input, not from the first one chosen,
    // and the rank's bonus is added on top.
    EXPECT_EQ(std::tie(merged.Id, merged.Level, merged.HP, merged.Damage),
              std::tuple("100102", 3, 8 + bonus->HPRankUp, 7 + bonus->DamageRankUp));
}

TEST_F(HeroPagesTest, MergeInputsCanBeTakenBack) {
    SaveBag({{"100002"}, {"100002"}, {"100002"}, {"130010"}});
    OpenTab("EquipmentTab");
    Go("OpenMerge");
    ChooseForMerge(1);
    // Once an item is chosen only its own kind is offered, which leaves out "130010".
    EXPECT_EQ(CountOf("MergeItem(Clone)"), 2);
    ChooseForMerge(2);
    game->Tap("MergeInput3");
    EXPECT_FALSE(game->Find("Merge"));
    EXPECT_EQ(CountOf("MergeItem(Clone)"), 1);
    // Taking back the first input releases the other one too, so all four items are offered again.
    game->Tap("MergeInput1");
    EXPECT_FALSE(game->Find("MergePreview"));
    EXPECT_EQ(CountOf("MergeItem(Clone)"), 4);

    ChooseForMerge(2);
    Go("MergeBack");
    // The two inputs left on the merge page must be free again when it closes. Wearing one leaves
    // two alike, too few for a merge, so the dot goes.
    EquipFromBag(1);
    EXPECT_FALSE(HasDot("BagItem(Clone)"));
    Go("OpenMerge");
    EXPECT_FALSE(game->Find("MergeInput1"));
}

TEST_F(HeroPagesTest, TalentsAreBoughtUntilTheCoinsOrTheTableEnd) {
    Store::SetString("HeroEquipment", R"({"0":{"Talents":{"LevelAttack":29}}})");
    OpenMenu();
    // Exactly enough for the last attack level and the first health level, so the second tap on
    // health has to fail.
    DataManager::AddCoins(Data().GetTalentPrice(30) + Data().GetTalentPrice(1) - 1000);
    OpenTab("TalentsTab");
    EXPECT_TRUE(HasDot("TalentsTab"));
    game->Tap("LearnAttack");
    EXPECT_FALSE(game->Find("LearnAttack"));
    game->Tap("LearnHealth");
    game->Tap("LearnHealth");
    // The dot need not follow the purchase at once, so it gets a little over a second.
    game->Wait(1.1f);
    EXPECT_FALSE(HasDot("TalentsTab"));

    Relaunch();
    EXPECT_EQ(*DataManager::COINS, 0);
    StartLevel();
    EXPECT_EQ(RiderHealth(), Avatar().HP + Data().GetTalentBonus(1, "HP"));
    EXPECT_EQ(RiderDamage(), Avatar().Damage + Data().GetTalentBonus(30, "Attack"));
}

TEST_F(HeroPagesTest, ArrowsGoWhereTheyPointAndEachVisitStartsFromTheAvatar) {
    for (const auto& [tab, arrows] : {std::pair("EquipmentTab", "GearHero"), std::pair("TalentsTab", "TalentHero")}) {
        OpenTab(tab);
        // Going back from the first hero wraps round to the last.
        game->Tap(std::string(arrows) + "Previous");
        EXPECT_TRUE(game->Sees("Lancer") && game->Sees("Unlock at chapter 4"));
        // A tap on the tab that is already open must not switch the hero's camera off.
        Go(tab);
        EXPECT_TRUE(Hero3dUI::Instance()->heroCamera->IsEnabled());
        Go("MainTab");
        EXPECT_FALSE(Hero3dUI::Instance()->heroCamera->IsEnabled());
        Go(tab);
        EXPECT_TRUE(game->Sees("Warden"));
        // The arrows go on from the row browsed to last, the Lancer's, which is the last of all.
        game->Tap(std::string(arrows) + "Next");
        EXPECT_TRUE(game->Sees("Warden") && !game->Sees("Unlock at"));
        game->Tap(std::string(arrows) + "Next");
        EXPECT_TRUE(game->Sees("Swordsman"));
        game->Tap(std::string(arrows) + "Previous");
        game->Tap(std::string(arrows) + "Previous");
        EXPECT_TRUE(game->Sees("Lancer"));
    }
}

}  // namespace
