#include "support/LevelTest.h"

using engine::Store;

namespace {

// Damages one key of a used save at a time, then visits every page and starts a wave.
class BadSaveTest : public LevelTest, public testing::WithParamInterface<const char*> {
protected:
    using Values = std::map<std::string, std::string>;

    static void WriteUsedSave() {
        for (const char* key : {"HeroCollection", "BuildingCollection", "UnlockedFeatures", "SOUNDS", "MUSICS"})
            Store::DeleteKey(key);
        for (const char* key : {"First", "FirstReward", "Corvex_Level", "ProgressReward_Level_1_Milestone_0"})
            Store::SetInt(key, 1);
        Store::SetInt("COINS", 777);
        Store::SetInt("WallLevel", 2);
        Store::SetFloat("ProgressReward_Level_1_Value", 0.5f);
        Store::SetString("BagEquipment", R"([{"Id":"110003","Level":1,"HP":11,"Damage":4,"Rarity":0}])");
        Store::SetString("HeroEquipment", R"({"0":{"Talents":{"LevelHP":2}}})");
    }

    static Values OtherKeys() {
        Values values;
        for (const std::string& key : Store::Keys()) {
            if (key != GetParam() && !key.ends_with("_unreadable")) values[key] = *Store::Describe(key);
        }
        return values;
    }

    void VisitEverything() {
        Values before = OtherKeys();
        game->Launch();
        game->Wait(kScreenChange);
        // A first-launch flag that cannot be read leads into a level first.
        if (UIManager::IsGame()) {
            Go("Pause");
            Go("Home");
        }
        for (const char* button : {"CardsTab", "BuildingCardsTab", "EquipmentTab", "TalentsTab", "MainTab"}) Go(button);
        before.erase("GameplaySessions");
        for (const auto& [key, value] : before) EXPECT_EQ(Store::Describe(key), value) << key;
        Go("Play");
        game->Tap("Fight");
        EXPECT_TRUE(game->WaitUntil([] { return Level().GetActiveEnemyCount() > 0; }, 10));
        game->Quit();
    }
};

TEST_P(BadSaveTest, TheGameReachesTheMenuAndPlays) {
    const std::function<void(const char*)> damages[] = {
        [](const char* key) { Store::SetString(key, "[{\"Id\":\xff"); },
        [](const char* key) { Store::SetFloat(key, -3e38f); },
        [](const char* key) { Store::SetInt(key, std::numeric_limits<int>::max()); },
        [](const char* key) { Store::SetInt(key, std::numeric_limits<int>::min()); },
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        WriteUsedSave();
        damage(GetParam());
        VisitEverything();
    }
}

INSTANTIATE_TEST_SUITE_P(EachKey, BadSaveTest,
                         testing::Values("FirstReward", "First", "COINS", "Corvex_Level", "WallLevel", "HeroEquipment",
                                         "BagEquipment", "BuildingCollection", "HeroCollection", "GameplaySessions",
                                         "UnlockedFeatures", "ProgressReward_Level_1_Value",
                                         "ProgressReward_Level_1_Milestone_0", "SOUNDS", "MUSICS", "VIBRATION", "LEVEL",
                                         "HapticsEnabled"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace

namespace {

class TypedSaveTest : public LevelTest {};

// Numbers kept in a neighbouring type are read as those numbers, at this launch and the next.
TEST_F(TypedSaveTest, NumbersInNeighbouringTypesSurviveARelaunch) {
    const struct {
        std::function<void()> set;
        int coins;
    } cases[] = {
        {[] { Store::SetString("COINS", "9109"); }, 9109},
        {[] { Store::SetFloat("COINS", 9109.0f); }, 9109},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.coins);
        Store::SetInt("FirstReward", 1);
        test.set();
        Store::SetFloat(DataManager::LEVEL_KEY, 8.0f);
        Store::SetString(DataManager::WALL_LEVEL_KEY, "10");
        for (int launch = 0; launch < 2; ++launch) {
            game->Launch();
            game->Wait(kScreenChange);
            EXPECT_EQ(*UIManager::gameState, GameState::MENU);
            EXPECT_TRUE(game->Sees("9109"));
            EXPECT_EQ(*DataManager::COINS, 9109);
            EXPECT_EQ(Data().GetLevel(), 8);
            EXPECT_EQ(*DataManager::WALL_LEVEL, 10);
            EXPECT_FALSE(Store::HasKey("COINS_unreadable"));
            game->Quit();
        }
    }
}

}  // namespace
