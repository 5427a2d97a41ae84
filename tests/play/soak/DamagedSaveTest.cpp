/*
 * Spoils one key of an advanced player's save at a time and checks that the game still starts,
 * leaves the other keys alone and lets a level be played to its end. The damages are first
 * collected from a sound save as closures. For each one tried, the save is written anew, the
 * damage applied and the game played by a monkey with some help. A fault message, a stuck game or
 * a level that never ends fails the test, with the key and the damage in the trace.
 */
#include <regex>

#include "playtest/AdvancedSave.h"
#include "playtest/Monkey.h"
#include "support/LevelTest.h"
#include "support/Soak.h"

using namespace engine;

namespace {

using Save = std::map<std::string, std::string>;

struct Damage {
    std::string key;
    std::string description;
    // Holds copies of the key and the value, because it runs long after the loops that made it, on
    // a store that has been emptied and refilled since.
    std::function<void()> apply;
};

void AddDamageToValue(std::vector<Damage>& damages, const std::string& key) {
    const auto add = [&](auto set, auto value) {
        damages.push_back({key, fmt::format("{}", value), [=] { set(key, value); }});
    };
    // The values are written whatever type the key really has, so a number also meets text and the
    // other way round.
    for (const char* text : {"\x01garbage\xff", "{}", "[[]]"}) add(Store::SetString, text);
    for (const float number : {3e38f, -3e38f, std::numeric_limits<float>::quiet_NaN()}) add(Store::SetFloat, number);
    for (const int number : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1, 0})
        add(Store::SetInt, number);
    damages.push_back({key, "deleted", [=] { Store::DeleteKey(key); }});
}

// Breaks the JSON in one place, as a failing disk or another program might: the records around the break are kept.
void AddDamageToText(std::vector<Damage>& damages, const std::string& key) {
    const std::string json = Store::GetString(key);
    // Plain values have no structure to break. The test for emptiness comes first, as front must
    // not be called on an empty string.
    if (json.empty() || (json.front() != '[' && json.front() != '{')) return;
    const auto add = [&](const char* description, const std::string& spoiled) {
        damages.push_back({key, description, [=] { Store::SetString(key, spoiled); }});
    };
    // The colon is part of the match, so the replacements bring their own: "Level":12 becomes
    // "Level":1e400.
    const std::regex firstNumber(R"(:-?\d+)");
    const auto firstOnly = std::regex_constants::format_first_only;
    add("cut short", json.substr(0, json.size() / 2));
    add("a stray character after it", json + "x");
    // Lands inside the first quoted name. Without a quote, find gives npos, adding 1 wraps it to
    // 0, and the byte goes to the very front.
    add("a byte that is not UTF-8", std::string(json).insert(json.find('"') + 1, "\xff"));
    add("a number beyond a double", std::regex_replace(json, firstNumber, ":1e400", firstOnly));
    add("nesting too deep",
        std::regex_replace(json, firstNumber, ":" + std::string(40, '[') + std::string(40, ']'), firstOnly));
}

// Leaves the JSON well formed, and spoils one field in all of its records.
void AddDamageToFields(std::vector<Damage>& damages, const std::string& key) {
    const std::string json = Store::GetString(key);
    // Matches a quoted text or a bare number or word, but no bracket, so a field that holds a list
    // or an object is passed over while the fields inside it are still found.
    const std::string plainValue = R"(("[^"]*"|[-\w.]+))";
    const std::regex anyField(R"re("(\w+)":)re" + plainValue);
    std::set<std::string> fields;
    for (auto match = std::sregex_iterator(json.begin(), json.end(), anyField); match != std::sregex_iterator();
         ++match) {
        fields.insert((*match)[1]);
    }
    for (const std::string& field : fields) {
        for (const char* value : {"\"x\"", "\"\"", "\"01\"", "null", "1e30", "1e308", "\"Infinity\"", "-7", "3"}) {
            // Replaces the field wherever it occurs: with -7, both {"Level":2} and {"Level":5} in
            // a list become {"Level":-7}.
            const std::string spoiled =
                std::regex_replace(json, std::regex('"' + field + "\":" + plainValue), '"' + field + "\":" + value);
            damages.push_back({key, field + '=' + value, [=] { Store::SetString(key, spoiled); }});
        }
    }
}

// Goes further than BadSaveTest: every key that an advanced player has, the fields inside the collections too, and then
// a monkey on the menu and a level played to its end.
class DamagedSaveTest : public LevelTest {
protected:
    void StartFromSoundSave() {
        game->Quit();
        Store::DeleteAll();
        WriteAdvancedSave(*game, 1);
        // Added by hand so that Store::Keys lists them, and they get damaged in their turn.
        for (const char* key :
             {"SOUNDS", "MUSICS", "VIBRATION", "HapticsEnabled", "LEVEL", "ProgressReward_Level_0_Milestone_0"}) {
            Store::SetInt(key, 1);
        }
    }

    static Save KeysBut(const std::string& damaged) {
        Save save;
        for (const std::string& key : Store::Keys()) {
            // An unreadable first-launch flag leads into a level, which counts as a session.
            if (key != damaged && (damaged != "First" || key != "GameplaySessions")) save[key] = *Store::Describe(key);
        }
        return save;
    }

    void TapIfAble(std::string_view button) {
        if (game->CanTouch(button)) Go(button);
    }

    void PlayThrough(const Damage& damage, int seed) {
        // Taken after the damage and before the launch, so a difference found later is the game's
        // own doing.
        const Save others = KeysBut(damage.key);
        game->Launch();
        game->Wait(1);
        if (damage.key != "First") {
            EXPECT_EQ(*UIManager::gameState, GameState::MENU);
        }
        // Has to come before the monkey, whose play changes the save rightfully.
        for (const auto& [key, value] : others) EXPECT_EQ(Store::Describe(key), value) << key;

        playtest::Monkey monkey(*game, seed);
        // Refers to the monkey's own record, so the loop below sees wins, losses and a stuck game
        // as they happen.
        const playtest::Watchdog& found = monkey.Findings();
        monkey.Play(kSecondsOnMenu);
        // From here on it is hurried along: the fights are not what is in question.
        for (int turn = 0; turn < kMostTurns && found.Wins() + found.Losses() == 0 && !found.Stuck(); ++turn) {
            monkey.Play(1);
            if (UIManager::IsGame()) {
                if (Level().CurrentPhase() == GamePhase::BuildPhase) TapIfAble("Fight");
            } else if (*UIManager::gameState == GameState::MENU) {
                TapIfAble("MainTab");
                TapIfAble("Play");
            }
            KillEnemies();
        }
        EXPECT_EQ(found.Stuck(), std::nullopt);
        EXPECT_GT(found.Wins() + found.Losses(), 0);
        game->Quit();
        for (const std::string& message : Faults::Messages()) ADD_FAILURE() << message;
        // The messages outlive the game, and would otherwise be counted against the next damage as
        // well.
        Faults::Clear();
    }

    static constexpr float kSecondsOnMenu = 30;
    static constexpr int kMostTurns = 3600;
};

TEST_F(DamagedSaveTest, TheOtherKeysAreKeptAndALevelCanBePlayed) {
    StartFromSoundSave();
    std::vector<Damage> damages;
    for (const std::string& key : Store::Keys()) {
        AddDamageToValue(damages, key);
        AddDamageToFields(damages, key);
        AddDamageToText(damages, key);
    }
    // This one exists only while a chest is open.
    AddDamageToValue(damages, "ProgressReward_Open");
    // The one more is ProgressReward_Open, which is damaged although the sound save does not have
    // it.
    const std::size_t keys = Store::Keys().size() + 1;

    int tried = 0;
    // A quick run takes the damages at 0, 131, 262 and so on, and a long one takes them all.
    for (std::size_t i = 0; i < damages.size(); i += QuickOrLong(131, 1)) {
        SCOPED_TRACE(damages[i].key + ": " + damages[i].description);
        StartFromSoundSave();
        // Has to follow the fresh save, which would wipe it out.
        damages[i].apply();
        PlayThrough(damages[i], ++tried);
    }
    fmt::print("keys={} damages={}\n", keys, tried);
}

}  // namespace
