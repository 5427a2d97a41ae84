#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"
#include "engine/store/SaveFile.h"
#include "engine/store/TemporaryFolder.h"
#include "playtest/AdvancedSave.h"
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

namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;
using Values = std::map<std::string, std::string>;

// One kind of damage to one key, and what may become of it: the damaged record or field, and nothing else.
struct Damage {
    std::string name;
    std::string key;
    // The damaged text, made from the control's; or else the value put on the disk, where none deletes the key.
    std::function<std::string(const std::string& control)> text;
    std::optional<engine::StoredValue> stored;
    // The key's records after the damage, made from the control's; none for a key that is read as a number.
    std::function<void(Json& records)> survivors;
    // What the log says of it.
    std::string logged;
    bool keptAside = true;
    // What the player is shown, checked at the menu.
    std::function<void()> shown;
};

// The control's text with the value at the pointer written raw, as text that need not be JSON.
std::function<std::string(const std::string&)> Raw(const std::string& at,
                                                   std::function<std::string(const Json& value)> raw) {
    return [=](const std::string& control) {
        const std::string mark = "\"@raw@\"";
        Json records = Json::parse(control);
        const std::string written = raw(records[Pointer(at)]);
        records[Pointer(at)] = "@raw@";
        std::string text = records.dump();
        return text.replace(text.find(mark), mark.size(), written);
    };
}
std::function<std::string(const std::string&)> Raw(const std::string& at, std::string raw) {
    return Raw(at, [raw](const Json&) { return raw; });
}

std::function<void(Json&)> Set(const std::string& at, Json value) {
    return [=](Json& records) { records[Pointer(at)] = value; };
}
std::function<void(Json&)> Erase(const std::string& at) {
    return [=](Json& records) {
        const Pointer pointer(at);
        Json& parent = records[pointer.parent_pointer()];
        if (parent.is_array()) {
            parent.erase(std::stoul(pointer.back()));
        } else {
            parent.erase(pointer.back());
        }
    };
}
void Unchanged(Json&) {}

// The first slot that the rider has filled.
std::string FirstSlot(const std::string& heroEquipment) {
    return Json::parse(heroEquipment)["0"]["Equipment"].begin().key();
}

// A save with levelled cards, gear on the rider, talents and raised buildings, damaged in one place: after two
// launches round the menu, every record and key that was not damaged is what an undamaged control has, the damaged
// text is kept aside, and the log says what was lost.
class RecordDamageTest : public LevelTest {
protected:
    RecordDamageTest() { Reopen(); }

    void Reopen() {
        game.reset();
        game.emplace(playtest::Driver::Options{.saveFolder = folder.Path(), .launch = LoadGameScene});
    }

    void WriteSave() {
        Store::DeleteAll();
        playtest::WriteAdvancedSave(*game, 3);
    }

    void Apply(const Damage& damage, const Values& control) {
        if (damage.text) {
            Store::SetString(damage.key, damage.text(control.at(damage.key)));
            return;
        }
        // With the game closed, as another program or a failing disk would write it.
        game.reset();
        engine::SaveFile(folder.Path()).Write({{damage.key, damage.stored}});
        Reopen();
    }

    static Values Snapshot() {
        Values values;
        for (const std::string& key : Store::Keys()) values[key] = *Store::Describe(key);
        return values;
    }

    Values LaunchTwice(const std::function<void()>& shown = {}) {
        for (int launch = 0; launch < 2; ++launch) {
            game->Launch();
            game->Wait(kScreenChange);
            EXPECT_EQ(*UIManager::gameState, GameState::MENU);
            if (shown) shown();
            for (const char* tab : {"CardsTab", "BuildingCardsTab", "EquipmentTab", "TalentsTab", "MainTab"}) {
                Go(tab);
                // Neither a debt nor the price of what cannot be bought.
                for (const std::string& text : game->Texts()) {
                    EXPECT_NE(text, "-1") << tab;
                    EXPECT_EQ(text.find("2147483647"), text.npos) << tab;
                    EXPECT_EQ(text.find("9999"), text.npos) << tab;
                }
            }
            game->Quit();
        }
        return Snapshot();
    }

    engine::TemporaryFolder folder;
};

TEST_F(RecordDamageTest, EveryRecordAndKeyThatWasNotDamagedSurvivesARelaunch) {
    WriteSave();
    const Values control = LaunchTwice();
    const std::string slot = FirstSlot(control.at("HeroEquipment"));
    const auto coins = [this](int expected) {
        return [this, expected] {
            EXPECT_EQ(*DataManager::COINS, expected);
            EXPECT_TRUE(game->Sees(engine::ToText(expected)));
        };
    };
    const std::string deep = std::string(40, '[') + std::string(40, ']');
    const auto cutInLast = [](const std::string& text) { return text.substr(0, text.rfind("\"Level\"") + 9); };

    const Damage damages[] = {
        // A lost flag of the new player's gifts gives them again to nobody who has had them.
        {.name = "FirstReward deleted",
         .key = "FirstReward",
         .logged = "The saved FirstReward was lost",
         .keptAside = false},
        {.name = "FirstReward 0",
         .key = "FirstReward",
         .stored = 0,
         .logged = "The saved FirstReward was lost",
         .keptAside = false},

        // A text that is not JSON as a whole keeps every record that is.
        {.name = "a number beyond a double",
         .key = "HeroCollection",
         .text = Raw("/1/Level", "1e400"),
         .survivors = Set("/1/Level", 1),
         .logged = "Level: 1e400 is beyond the range of a number"},
        {.name = "a byte that is not UTF-8",
         .key = "BuildingCollection",
         .text = Raw("/2/buildingID", "\"2\xff\""),
         .survivors = Erase("/2"),
         .logged = "record 3 left out: buildingID: a byte that is not UTF-8"},
        {.name = "nesting too deep in a field",
         .key = "HeroCollection",
         .text = Raw("/2/IsNew", deep),
         .survivors = Erase("/2"),
         .logged = "record 3 left out: nested deeper than 16"},
        {.name = "a stray character after the list",
         .key = "BagEquipment",
         .text = [](const std::string& text) { return text + "x"; },
         .survivors = Unchanged,
         .logged = "text after the end"},
        {.name = "cut short",
         .key = "BuildingCollection",
         .text = cutInLast,
         .survivors = [](Json& records) { records.erase(records.size() - 1); },
         .logged = "cut short"},
        {.name = "a stray character in a record",
         .key = "HeroCollection",
         .text = Raw("/1/Level", [](const Json& level) { return level.dump() + " x"; }),
         .survivors = Erase("/1"),
         .logged = "record 2 left out: 'x' at byte"},
        {.name = "a stray character in the item in a slot",
         .key = "HeroEquipment",
         .text = Raw("/0/Equipment/" + slot + "/HP", [](const Json& hp) { return hp.dump() + "?"; }),
         .survivors = Set("/0/Equipment/" + slot, nullptr),
         .logged = "the item in " + slot + " left out"},

        // Numbers that a field cannot hold keep the field's default.
        {.name = "a level of 1e308",
         .key = "HeroCollection",
         .text = Raw("/2/Level", "1e308"),
         .survivors = Set("/2/Level", 1),
         .logged = "Level: 1e+308 is out of range"},
        {.name = "a level of Infinity",
         .key = "BuildingCollection",
         .text = Raw("/1/Level", "\"Infinity\""),
         .survivors = Set("/1/Level", 1),
         .logged = "Level: \"Infinity\" is not a finite number"},
        {.name = "copies beyond the range",
         .key = "HeroCollection",
         .text = Raw("/0/Quantity", "2000000"),
         .survivors = Set("/0/Quantity", 0),
         .logged = "Quantity: 2000000 is outside 0 to 1000000"},
        {.name = "a talent of 1e400",
         .key = "HeroEquipment",
         .text = Raw("/0/Talents/LevelAttack", "1e400"),
         .survivors = Set("/0/Talents/LevelAttack", 0),
         .logged = "LevelAttack: 1e400 is beyond the range"},
        {.name = "coins of 16777217.0",
         .key = "COINS",
         .stored = 16777217.0,
         .logged = "",
         .keptAside = false,
         .shown = coins(16777217)},
        {.name = "coins of 1e308",
         .key = "COINS",
         .stored = 1e308,
         .logged = "The saved COINS is out of range: 1e+308; it reads as 0.",
         .shown = coins(0)},
        {.name = "coins beyond an int",
         .key = "COINS",
         .stored = 3e9,
         .logged = "The saved COINS is out of range",
         .shown = coins(0)},
        {.name = "coins NULL",
         .key = "COINS",
         .stored = std::monostate{},
         .logged = "The saved COINS is not a number: NULL; it reads as 0.",
         .shown = coins(0)},
        {.name = "a debt",
         .key = "COINS",
         .stored = -30,
         .logged = "The saved COINS is out of range: -30",
         .shown = coins(0)},
        {.name = "a chapter beyond an int",
         .key = "Corvex_Level",
         .stored = 3e9,
         .logged = "The saved Corvex_Level is out of range",
         .shown = [this] { EXPECT_EQ(Data().GetLevel(), 0); }},
        {.name = "a wall level of NULL",
         .key = "WallLevel",
         .stored = std::monostate{},
         .logged = "The saved WallLevel is not a number",
         .shown = [] { EXPECT_EQ(*DataManager::WALL_LEVEL, 1); }},

        // Damage to a record's identity costs the record, and the copy is kept.
        {.name = "a building without an id",
         .key = "BuildingCollection",
         .text =
             [](const std::string& text) {
                 Json records = Json::parse(text);
                 records[1].erase("buildingID");
                 return records.dump();
             },
         .survivors = Erase("/1"),
         .logged = "record 2 left out: it has no buildingID"},
        {.name = "a member named twice",
         .key = "BuildingCollection",
         .text = Raw("/0/buildingID", [](const Json& id) { return id.dump() + R"(,"buildingID":"4")"; }),
         .survivors = Erase("/0"),
         .logged = "record 1 left out: buildingID: \"buildingID\" is named twice"},
        {.name = "a hero type that names no troop",
         .key = "HeroCollection",
         .text = Raw("/1/HeroType", "[1]"),
         .survivors = Erase("/1"),
         .logged = "record 2 left out: HeroType: expected number"},
    };

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        WriteSave();
        Apply(damage, control);
        const std::optional<std::string> damaged = Store::Describe(damage.key);
        log.lines.clear();
        Values after = LaunchTwice(damage.shown);

        if (!damage.logged.empty()) {
            EXPECT_TRUE(log.Has(damage.logged)) << damage.logged;
        }
        const std::string aside = damage.key + "_unreadable";
        if (damage.keptAside) {
            EXPECT_EQ(after[aside], damaged.value_or("")) << aside;
        } else {
            EXPECT_FALSE(after.contains(aside));
        }
        after.erase(aside);
        if (damage.survivors) {
            Json expected = Json::parse(control.at(damage.key));
            damage.survivors(expected);
            // Not JSON, the text would read as discarded and fail the comparison.
            EXPECT_EQ(Json::parse(after.at(damage.key), nullptr, false), expected);
            after.erase(damage.key);
        } else if (damage.key != "FirstReward") {
            after.erase(damage.key);
        }
        Values others = control;
        if (damage.key != "FirstReward") others.erase(damage.key);
        EXPECT_EQ(after, others);
    }
}

}  // namespace
