/*
 * Checks what the game writes to Store and how it reads it back, above all when the saved text is
 * damaged. Most tests put values under the saved keys, call Load as a launch would, and compare
 * the lists in data, the log and the keys themselves. Damaged text is copied under the same key
 * with _unreadable added, while whatever can be read stays in use. FirstReward decides whether the
 * starting gifts are due, so tests that write their own collections often set it first.
 */
#include "base/buildings/BuildingData.h"
#include "data/PlayerPrefsManager.h"
#include "support/SavedGameTest.h"

using namespace engine;
using namespace TemplateSystems;
using UISystems::PlayerPrefsManager;

namespace {

class SavedStateTest : public SavedGameTest {
protected:
    // Builds the manager over whatever Store holds at that moment, so a second call in a test
    // stands for a relaunch. Heroes 1 and 3 are the starters; hero 0 has the same LevelUnlock of
    // -1 but gets no card. Building 2 stays locked at the start.
    void Load() {
        LoadData([](DataManager& manager) {
            manager.herosInfoData = TableOf<HerosInfoConfig>({{.Id = "0", .HP = 100, .LevelUnlock = -1},
                                                              {.Id = "1", .LevelUnlock = -1},
                                                              {.Id = "2", .LevelUnlock = 1},
                                                              {.Id = "3", .LevelUnlock = -1},
                                                              {.Id = "4", .LevelUnlock = 1},
                                                              {.Id = "5", .LevelUnlock = 1}});
            manager.equipmentInfoData = TableOf<EquipmentInfoConfig>(
                {{.ID = "130010", .Rarity = TypeRarity::Rate, .HP = 9}, {.ID = "100002", .Damage = 4, .HP = 25}});
            manager.buildingConfig =
                TableOf<BuildingConfig>({{.ID = "0"}, {.ID = "1"}, {.ID = "2", .LevelIndexUnlock = 3}});
        });
    }

    // Takes every key with its value as text, whatever its type, so that two states of the store
    // can be compared as a whole and a key too many shows up as well as one missing.
    static std::map<std::string, std::string> WholeStore() {
        std::map<std::string, std::string> values;
        for (const std::string& key : Store::Keys()) values[key] = *Store::Describe(key);
        return values;
    }
};

TEST_F(SavedStateTest, ANewPlayerGetsTheGiftsInTheExactSavedForm) {
    Load();
    // The texts are compared character by character, so the order of the fields and the number
    // behind each enum are part of the saved format. Renumbering an enum or renaming a field would
    // break games already saved.
    const std::map<std::string, std::string> expected{
        {"FirstReward", "1"},
        {"COINS", "100"},
        {"HeroEquipment", "{}"},
        {"BagEquipment", R"([{"Id":"100002","Level":0,"HP":25,"Damage":4,"Rarity":0},)"
                         R"({"Id":"130010","Level":0,"HP":9,"Damage":0,"Rarity":1}])"},
        {"BuildingCollection", R"([{"buildingID":"0","Level":1,"Quantity":0,"isUnlocked":true},)"
                               R"({"buildingID":"1","Level":1,"Quantity":2,"isUnlocked":true}])"},
        {"HeroCollection", R"([{"Id":"01","HeroType":1,"RarityType":0,"Level":1,"CardState":0,"Quantity":1,)"
                           R"("IsNew":false,"CardType":0,"SkillData":null},)"
                           R"({"Id":"03","HeroType":3,"RarityType":0,"Level":1,"CardState":0,"Quantity":0,)"
                           R"("IsNew":false,"CardType":0,"SkillData":null}])"},
    };
    EXPECT_EQ(WholeStore(), expected);

    // A debt is stored as it is, but never shown: read back, it is damage.
    DataManager::AddCoins(-130);
    EXPECT_EQ(Store::GetInt("COINS"), -30);
    // FirstReward is stored by now, so this load must not hand out the gifts again: the coins stay
    // at 0 instead of going back to 100, and the bag keeps its two items.
    Load();
    EXPECT_EQ(*DataManager::COINS, 0);
    EXPECT_EQ(Store::GetInt("COINS_unreadable"), -30);
    EXPECT_TRUE(log.Has("The saved COINS is out of range: -30; it reads as 0."));
    EXPECT_EQ(data->BagEquipmentData().Count(), 2);
}

TEST_F(SavedStateTest, HeroEquipmentKeepsItsOrderAndItsEmptySlots) {
    // Hero 3 stands before hero 0 and Ring holds null, so a map that sorts its keys or a writer
    // that skips empty slots would change the text. The item's HP of 27 also differs from the 25
    // in the table and must not be reset to it.
    const std::string text =
        R"({"3":{"Equipment":{},"Talents":{"LevelHP":0,"LevelAttack":0,"LevelDefense":0}},)"
        R"("0":{"Equipment":{"SubWeapon":{"Id":"100002","Level":2,"HP":27,"Damage":6,"Rarity":0},"Ring":null},)"
        R"("Talents":{"LevelHP":1,"LevelAttack":3,"LevelDefense":0}}})";
    Store::SetInt("FirstReward", 1);
    Store::SetString("HeroEquipment", text);
    Load();
    // With the key gone, the text compared below can only come from SaveData, not from what was
    // stored above.
    Store::DeleteKey("HeroEquipment");
    data->SaveData();
    EXPECT_EQ(Store::GetString("HeroEquipment"), text);
}

TEST_F(SavedStateTest, AnUnreadableCollectionIsSetAsideAndNothingElseChanges) {
    // A hundred thousand nested lists would exhaust the stack of a reader that calls itself for
    // each level without a limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string key : {"HeroEquipment", "BagEquipment", "HeroCollection", "BuildingCollection"}) {
        // The four kinds of damage are text that is no JSON, a list whose entry is no record, a
        // bare number, and nesting without reasonable depth.
        for (const std::string& damage : {std::string("{oops"), std::string("[7]"), std::string("7"), deep}) {
            SCOPED_TRACE(key + " = " + damage.substr(0, 9));
            Store::DeleteAll();
            Load();
            // Makes the coins 123, a value no fresh start gives, so the comparison would notice if
            // the damage led to a new game.
            DataManager::AddCoins(23);
            auto expected = WholeStore();

            Store::SetString(key, damage);
            // The first load of this round has logged too; clearing leaves only what the damaged
            // load says.
            log.lines.clear();
            Load();
            data->SaveData();

            expected[key + "_unreadable"] = damage;
            // The bag is the one collection that does not come back: its items were gifts, and
            // FirstReward says they were given. The starter cards and buildings are made anew with
            // the same text as before, and the hero equipment was empty anyway.
            if (key == "BagEquipment") expected[key] = "[]";
            // Comparing inside EXPECT_TRUE keeps a failure from printing both maps, where a single
            // value can be 200000 characters long.
            EXPECT_TRUE(WholeStore() == expected);
            EXPECT_TRUE(log.Has("Failed to load"));
        }
    }
}

TEST_F(SavedStateTest, ANullCollectionReadsAsEmpty) {
    for (const std::string key :
         {"HeroEquipment", "BagEquipment", "HeroCollection", "BuildingCollection", "UnlockedFeatures"}) {
        SCOPED_TRACE(key);
        Store::DeleteAll();
        Load();
        // One session unlocks a feature, so that UnlockedFeatures is not empty in the rounds where
        // another key is set to null.
        data->IncrementGameplaySessions();
        Store::SetString(key, "null");
        log.lines.clear();
        Load();

        EXPECT_FALSE(Store::HasKey(key + "_unreadable"));
        EXPECT_FALSE(log.Has("Failed to load"));
        // Empty exactly when its own key was the null one. The starter buildings and cards return
        // after a null, but the bag stays empty, as its gifts are not given twice.
        EXPECT_TRUE(data->UnlockedFeatures().empty() == (key == "UnlockedFeatures"));
        EXPECT_EQ(data->GetBuildingCollectionItem("1")->Quantity, 2);
        EXPECT_EQ(data->CardsCollectionData().Count(), 2);
        EXPECT_EQ(data->BagEquipmentData().Count(), key == "BagEquipment" ? 0 : 2);
    }
}

// One damaged record among good ones costs that record, or that field, and nothing else, also after a relaunch.
TEST_F(SavedStateTest, ADamagedRecordCostsOnlyItself) {
    // IsNew is written as the number 1 and must still read as true. The level is passed as raw
    // JSON, so a caller can put a string or a fraction there.
    const auto card = [](int id, const std::string& level) {
        return fmt::format(R"({{"Id":"{:02}","HeroType":{},"Level":{},"CardState":0,"Quantity":3,"IsNew":1}})", id, id,
                           level);
    };
    const auto item = [](const std::string& id, const std::string& hp) {
        return fmt::format(R"({{"Id":{},"Level":2,"HP":{},"Damage":4,"Rarity":1}})", id, hp);
    };
    // Numbers inside strings are accepted, so "7" reads as 7, and 6.0 is whole enough to be 6.
    // "abc" costs only the level, which becomes 1, but an Id that is a number costs the whole
    // card.
    const std::string cards = "[" + card(1, "5") + "," + card(3, "\"abc\"") + "," + card(2, "\"7\"") + "," +
                              R"({"Id":1,"Level":9},)" + card(4, "6.0") + "," + card(5, "2.5") + "," + card(6, "3") +
                              "]";
    // The item with the id 5 and the bare 7 are left out, while the HP of "x" falls to 0 and that
    // item stays. Three of five entries remain.
    const std::string bag = "[" + item(R"("100002")", "25") + "," + item("5", "25") + ",7," +
                            item(R"("130010")", "\"x\"") + "," + item(R"("110003")", "\"11\"") + "]";
    // Hero 1 is no record and goes. A Ring with an unusable id leaves its slot behind, empty, and
    // hero 2 keeps its talents although its equipment is a list instead of an object.
    const std::string heroes = R"({"0":{"Equipment":{"Hat":{"Id":"100002","Level":1},"Ring":{"Id":[]}},)"
                               R"("Talents":{"LevelHP":2,"LevelAttack":"x"}},"1":5,)"
                               R"("2":{"Equipment":[],"Talents":{"LevelDefense":4}}})";
    Store::SetInt("FirstReward", 1);
    Store::SetString("HeroCollection", cards);
    Store::SetString("BagEquipment", bag);
    Store::SetString("HeroEquipment", heroes);

    // The first launch stores the repaired collections, so the second has nothing to report. The
    // texts set aside must survive that second launch unchanged.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        log.lines.clear();
        Load();
        EXPECT_EQ(log.Has("Failed to load part of the"), launch == 0);
        EXPECT_EQ(Store::GetString("HeroCollection_unreadable"), cards);
        EXPECT_EQ(Store::GetString("BagEquipment_unreadable"), bag);
        EXPECT_EQ(Store::GetString("HeroEquipment_unreadable"), heroes);

        const auto& deck = data->CardsCollectionData();
        // A fraction is not a level: it is not cut down to the level below, but taken for damage. The catalogue
        // lacks hero 6, whose card is kept as it is.
        const std::pair<const char*, int> levels[] = {{"01", 5}, {"03", 1}, {"02", 7}, {"04", 6}, {"05", 1}, {"06", 3}};
        // The order in the save is kept, with 03 before 02. Stopping here on a wrong count keeps
        // the loop from reading past the end of the deck or of levels.
        ASSERT_EQ(deck.Count(), std::ssize(levels));
        for (int i = 0; i < deck.Count(); ++i) {
            EXPECT_EQ(deck[i]->Id, levels[i].first);
            EXPECT_EQ(deck[i]->Level, levels[i].second);
            EXPECT_EQ(deck[i]->Quantity, 3);
            EXPECT_TRUE(deck[i]->IsNew);
        }

        const auto& items = data->BagEquipmentData();
        ASSERT_EQ(items.Count(), 3);
        const std::tuple<const char*, int> hps[] = {{"100002", 25}, {"130010", 0}, {"110003", 11}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(items[i]->Id, std::get<0>(hps[i]));
            EXPECT_EQ(items[i]->HP, std::get<1>(hps[i]));
            EXPECT_EQ(items[i]->Level, 2);
            EXPECT_EQ(items[i]->Rarity, TypeRarity::Rate);
        }

        const auto& equipment = data->HeroEquipmentData();
        ASSERT_EQ(equipment.Count(), 2);
        const EquipmentHeroData& first = *equipment.Get("0");
        EXPECT_EQ(first.Equipment.Get("Hat")->Level, 1);
        EXPECT_TRUE(first.Equipment.Contains("Ring"));
        EXPECT_EQ(first.Equipment.Get("Ring"), nullptr);
        EXPECT_EQ(first.Talents.LevelHP, 2);
        EXPECT_EQ(first.Talents.LevelAttack, 0);
        EXPECT_EQ(equipment.Get("2")->Talents.LevelDefense, 4);
    }
}

// A text that does not read as a whole keeps every record that is whole: those before the damage, and those after it
// wherever the list can be picked up again. What was damaged is kept aside, and the next launch finds nothing amiss.
TEST_F(SavedStateTest, ATextDamagedInOnePlaceKeepsEveryWholeRecord) {
    // Level 2 is the sign of a card read from the text, since a damaged level falls back to 1.
    const auto card = [](int id, std::string_view level = "2") {
        return fmt::format(R"({{"Id":"{:02}","HeroType":{},"Level":{},"CardState":0}})", id, id, level);
    };
    const std::string one = card(1), three = card(3), four = card(4);
    const std::string deep = std::string(20, '[') + std::string(20, ']');
    using Levels = std::vector<std::pair<std::string, int>>;
    // Damage to one value costs the field: -1e400, or a level beyond an int, gives level 1. Damage
    // that leaves the text of the record in doubt, such as a bad byte or nesting too deep, costs
    // the record. A level named twice counts as damaged, so neither 4 nor 5 is taken; an id named
    // twice leaves no sure identity, and the card goes. A missing comma or a stray closer between
    // records costs none of them.
    const struct {
        std::string name;
        std::string text;
        Levels cards;
    } cases[] = {
        {"a number beyond a double",
         "[" + one + "," + card(3, "-1e400") + "," + four + "]",
         {{"01", 2}, {"03", 1}, {"04", 2}}},
        {"a level of 1e308", "[" + card(1, "1e308") + "]", {{"01", 1}}},
        {"a level of Infinity", "[" + card(1, "\"Infinity\"") + "]", {{"01", 1}}},
        {"a level beyond an int", "[" + card(1, "3000000000") + "]", {{"01", 1}}},
        {"a byte that is not UTF-8 in an id",
         "[" + one + ",{\"Id\":\"0\xc3\x28\",\"HeroType\":3}," + four + "]",
         {{"01", 2}, {"04", 2}}},
        {"a byte that is not UTF-8 in a name",
         "[" + one + ",{\"Id\":\"03\",\"Le\x80vel\":4}," + four + "]",
         {{"01", 2}, {"04", 2}}},
        {"a control character in an id",
         "[" + one + ",{\"Id\":\"0\x01\",\"HeroType\":3}," + four + "]",
         {{"01", 2}, {"04", 2}}},
        {"half of a pair of escapes",
         "[" + one + R"(,{"Id":"\ud800","HeroType":3},)" + four + "]",
         {{"01", 2}, {"04", 2}}},
        {"nesting too deep in a field",
         "[" + one + R"(,{"Id":"03","HeroType":3,"IsNew":)" + deep + "}," + four + "]",
         {{"01", 2}, {"04", 2}}},
        {"a stray character after the list", "[" + one + "," + three + "] x", {{"01", 2}, {"03", 2}}},
        {"cut short in a string", "[" + one + "," + three + R"(,{"Id":"0)", {{"01", 2}, {"03", 2}}},
        {"cut short after a comma", "[" + one + "," + three + ",", {{"01", 2}, {"03", 2}}},
        {"a stray character in a record",
         "[" + one + R"(,{"Id":"03",x"HeroType":3},)" + four + "]",
         {{"01", 2}, {"04", 2}}},
        {"a closer of the other kind", "[" + one + ",}," + three + "]", {{"01", 2}, {"03", 2}}},
        {"a missing comma", "[" + one + three + "," + four + "]", {{"01", 2}, {"03", 2}, {"04", 2}}},
        {"a level named twice",
         R"([{"Id":"01","HeroType":1,"Level":4,"Level":5},)" + three + "]",
         {{"01", 1}, {"03", 2}}},
        {"an id named twice", R"([{"Id":"01","Id":"04","HeroType":1},)" + three + "]", {{"03", 2}}},
        {"an empty id", "[" + one + R"(,{"Id":"","HeroType":3,"Level":4},)" + four + "]", {{"01", 2}, {"04", 2}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Store::DeleteAll();
        Store::SetInt("FirstReward", 1);
        Store::SetString("HeroCollection", test.text);
        for (int launch = 0; launch < 2; ++launch) {
            log.lines.clear();
            Load();
            EXPECT_EQ(log.Has("Failed to load part of the hero collection"), launch == 0);
            EXPECT_EQ(Store::GetString("HeroCollection_unreadable"), test.text);
            Levels levels;
            for (const auto& held : data->CardsCollectionData()) levels.emplace_back(held->Id, held->Level);
            // The whole list is compared, so a card that is lost, moved or made up fails the test.
            // It also shows that a deck with one usable card does not get the other starter added.
            EXPECT_EQ(levels, test.cards);
        }
    }

    // Inside a hero's record, a broken item costs its slot alone; a record cut short is not whole, and goes.
    Store::SetString("HeroEquipment", R"({"0":{"Equipment":{"Hat":{"Id":"100002","Level":1 x},)"
                                      R"("Ring":{"Id":"110003","Level":2}},"Talents":{"LevelHP":2}},)"
                                      R"("1":{"Talents":{"LevelHP":3})");
    Load();
    const auto& heroes = data->HeroEquipmentData();
    ASSERT_EQ(heroes.Count(), 1);
    const EquipmentHeroData& rider = *heroes.Get("0");
    // The slot must still be there and hold null, which is not the same as a slot that was
    // dropped.
    EXPECT_TRUE(rider.Equipment.Contains("Hat"));
    EXPECT_EQ(rider.Equipment.Get("Hat"), nullptr);
    EXPECT_EQ(rider.Equipment.Get("Ring")->Level, 2);
    EXPECT_EQ(rider.Talents.LevelHP, 2);
    EXPECT_TRUE(log.Has("hero 1 left out: cut short"));
}

TEST_F(SavedStateTest, KeysOfTheWrongTypeNeitherGrantAgainNorVanish) {
    Load();
    DataManager::AddCoins(400);
    // A FirstReward of the wrong type still counts as given: 100 + 400 coins stay 500, where a
    // second grant would add to them. The number under HeroCollection is set aside like damaged
    // text, and the two starter cards return.
    Store::SetString("FirstReward", "yes");
    Store::SetInt("HeroCollection", 12);
    Load();
    EXPECT_EQ(*DataManager::COINS, 500);
    EXPECT_EQ(Store::Describe("HeroCollection_unreadable"), "12");
    EXPECT_EQ(data->CardsCollectionData().Count(), 2);
}

// Numbers out of their range are damage, and keep their fields' defaults; records without an identity are left out.
TEST_F(SavedStateTest, WildNumbersKeepTheirDefaultsAndRecordsWithoutAnIdentityGo) {
    Store::SetInt("FirstReward", 1);
    // Only the entries with a text for an id remain, x and 10zz02. Neither is a number, so the
    // sorting below must cope with ids it cannot take apart.
    Store::SetString("BagEquipment", R"([null,{"Id":"x"},{"Id":null,"Level":-4},{"Id":"10zz02","Rarity":99}])");
    Store::SetString("BuildingCollection", R"([{"buildingID":"1"},null])");
    Store::SetString("HeroCollection", R"([{"Id":"01","HeroType":1,"Level":-7,"Quantity":1e99,"CardState":-3}])");
    Store::SetString("HeroEquipment", R"({"1":null,"0":{"Equipment":{"Hat":{"Id":"?","HP":9e18}},"Talents":null}})");
    Store::SetInt("Corvex_Level", -5);
    Store::SetInt("WallLevel", std::numeric_limits<int>::min());
    // One below the limit is still a valid amount, so AddCoins(50) later has room for one coin
    // before it would overflow.
    Store::SetInt("COINS", kMaxInt - 1);
    Store::SetInt("GameplaySessions", kMaxInt);
    Store::SetInt("SOUNDS", -8);
    Store::SetFloat("ProgressReward_Level_0_Value", 1e30f);
    Load();

    EXPECT_EQ(log.Count("Failed to load part of the"), 3);
    const auto bag = DataManager::SortBagEquipmentData(data->BagEquipmentData());
    ASSERT_EQ(bag.Count(), 2);
    EXPECT_EQ(data->BagEquipmentData()[1]->Rarity, TypeRarity::Common);
    EXPECT_TRUE(data->IsBuildingUnlocked("1"));
    EXPECT_EQ(data->GetBuildingCollectionItem("1")->Level, 1);
    const auto card = data->GetHeroCardCollection("01");
    EXPECT_EQ(card->Level, 1);
    EXPECT_EQ(card->Quantity, 0);
    EXPECT_EQ(card->CardState, CardState::Build);
    EXPECT_EQ(data->HeroEquipmentData().Get("0")->Equipment.Get("Hat")->HP, 0);
    // The record of hero 0 survives with Talents set to null, and it is that record the talent
    // upgrade needs.
    EXPECT_TRUE(data->CanUpgradeTalent());
    EXPECT_EQ(data->GetLevel(), 0);
    EXPECT_EQ(*DataManager::WALL_LEVEL, 1);
    // -1 is also the answer for a level whose progress was never saved.
    EXPECT_EQ(data->GetProgressValue(0), -1);
    EXPECT_EQ(PlayerPrefsManager::GetSoundState(), 1);
    // The damaged number is copied aside, but its own key keeps the old value too until something
    // writes to it.
    for (const char* key : {"Corvex_Level", "WallLevel", "ProgressReward_Level_0_Value"})
        EXPECT_EQ(Store::Describe(std::string(key) + "_unreadable"), Store::Describe(key)) << key;

    // Both counters stop at kMaxInt instead of wrapping to a negative number.
    DataManager::AddCoins(50);
    data->IncrementGameplaySessions();
    EXPECT_EQ(Store::GetInt("COINS"), kMaxInt);
    EXPECT_EQ(Store::GetInt("GameplaySessions"), kMaxInt);
    // Missing prices come back from the tables as kMaxInt, which a full purse would match, so a
    // plain comparison of amounts is not enough to refuse them.
    EXPECT_FALSE(DataManager::CanAfford(DataManager::kNoPrice));
}

TEST_F(SavedStateTest, ADeckWithoutAKnownHeroGetsTheStartersBack) {
    // Hero 77 is not in the catalogue and 03 is saved with a CardState other than Build, so no
    // known hero is ready for use. Loading then adds 01 and puts 03 back to Build while keeping
    // its level of 4, which makes three cards with 77 still first.
    Store::SetString("HeroCollection",
                     R"([{"Id":"77","HeroType":1},{"Id":"03","HeroType":3,"Level":4,"CardState":1}])");
    Load();
    // The card that names no hero of the catalogue stays as it is, unseen, and the log tells of it.
    EXPECT_TRUE(log.Has("Hero cards that the tables do not know, kept but not shown (1): 77 of hero type 1"));
    EXPECT_EQ(data->CardsCollectionData().Count(), 3);
    EXPECT_EQ(data->CardsCollectionData()[0]->Id, "77");
    EXPECT_EQ(data->GetHeroCardCollection("01")->CardState, CardState::Build);
    EXPECT_EQ(data->GetHeroCardCollection("03")->CardState, CardState::Build);
    EXPECT_EQ(data->GetHeroCardCollection("03")->Level, 4);
}

TEST_F(SavedStateTest, AFailedWriteLeavesTheStoredBuildingsAlone) {
    Load();
    const std::string before = Store::GetString("BuildingCollection");
    // This byte alone is not valid UTF-8, so the list cannot be written as JSON. The save must
    // fail before it touches the key, or the good text would be lost.
    data->BuildingCollectionData()[0]->buildingID = "\xff";
    data->SaveBuildingCollection();
    EXPECT_TRUE(log.Has("Failed to save building collection: "));
    EXPECT_EQ(Store::GetString("BuildingCollection"), before);
}

TEST_F(SavedStateTest, ASecondManagerLeavesTheFirstInCharge) {
    Load();
    const auto card = data->GetHeroCardCollection("01");
    // Written by others, as the talent and wall upgrades do: the second's load reads them into the shared counts.
    Store::SetInt("COINS", 777);
    Store::SetInt("WallLevel", 4);
    const Ref second = Object::Create("Second").Add<DataManager>(content::SetTables);
    // The second manager is gone only after a step, so the check on its reference has to come
    // after this.
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(DataManager::Instance(), data);
    // The very same card object shows that the first manager's collections were not rebuilt,
    // although the coins and the wall level were read anew.
    EXPECT_EQ(data->GetHeroCardCollection("01"), card);
    EXPECT_EQ(*DataManager::COINS, 777);
    EXPECT_EQ(*DataManager::WALL_LEVEL, 4);
}

TEST_F(SavedStateTest, ProgressGoesUnderItsKeys) {
    Load();
    EXPECT_EQ(data->GetProgressValue(4), -1);
    data->SaveProgressValue(4, 0.5f);
    // Written by hand, beyond the two states saved next. Saving a shorter list must leave the
    // later milestones alone, so reading three gives true, false, true.
    Store::SetInt("ProgressReward_Level_4_Milestone_2", 1);
    data->SaveAllProgressRewardStates(4, {true, false});
    data->SaveLongestTimeSurvival(4, 90);
    // A shorter time must not replace the longer one, so 90 stays.
    data->SaveLongestTimeSurvival(4, 30);
    PlayerPrefsManager::SaveTutorial(10);
    PlayerPrefsManager::SaveLevel(UISystems::TYPELEVEL::LEVELHp, 3);
    for (int start = 0; start < 3; ++start) data->IncrementGameplaySessions();

    EXPECT_EQ(data->GetAllProgressRewardStates(4, 3), (List<bool>{true, false, true}));
    EXPECT_EQ(Store::GetFloat("ProgressReward_Level_4_Value"), 0.5f);
    EXPECT_EQ(Store::GetInt("ProgressReward_Level_4_Milestone_0"), 1);
    EXPECT_EQ(Store::GetInt("LongestTimeSurvival_Level_4_Value"), 90);
    EXPECT_EQ(Store::GetInt("TUTORIALKEY_10"), 1);
    EXPECT_EQ(Store::GetInt("LEVELHp"), 3);
    // Three sessions have unlocked three features, saved as their numbers, and Talent is not among
    // them.
    EXPECT_EQ(Store::GetString("UnlockedFeatures"), "[1,2,3]");
    EXPECT_FALSE(data->IsFeatureUnlocked(FeatureKey::Talent));
}

}  // namespace
