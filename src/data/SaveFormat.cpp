#include "data/SaveFormat.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

#include "data/SavedLimits.h"
#include "engine/core/EnumName.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"

using namespace engine;

namespace SaveFormat {
namespace {

using Json = nlohmann::ordered_json;

// No record nests half as deep. Copying JSON is recursive, so far deeper text could overflow the stack.
constexpr int kMaxDepth = 16;

Json IdToJson(const std::string& id) {
    return id.empty() ? Json() : Json(id);
}

Json ToJson(FeatureKey feature) {
    return static_cast<int>(feature);
}

Json ToJson(const EquipmentItemData& item) {
    return {{"Id", IdToJson(item.Id)},
            {"Level", item.Level},
            {"HP", item.HP},
            {"Damage", item.Damage},
            {"Rarity", item.Rarity}};
}

Json ToJson(const HeroCardData& card) {
    return {{"Id", IdToJson(card.Id)}, {"HeroType", card.HeroType},   {"RarityType", card.RarityType},
            {"Level", card.Level},     {"CardState", card.CardState}, {"Quantity", card.Quantity},
            {"IsNew", card.IsNew},     {"CardType", card.CardType},   {"SkillData", nullptr}};
}

Json ToJson(const BuildingCollectionItem& card) {
    return {{"buildingID", IdToJson(card.buildingID)},
            {"Level", card.Level},
            {"Quantity", card.Quantity},
            {"isUnlocked", card.isUnlocked}};
}

Json ToJson(const EquipmentHeroData& hero);

template <class Record>
Json ToJson(const Shared<Record>& record) {
    return record ? ToJson(*record) : Json();
}

template <class Item>
Json ToJson(const List<Item>& items) {
    Json array = Json::array();
    for (const Item& item : items) array.push_back(ToJson(item));
    return array;
}

template <class Record>
Json ToJson(const OrderedMap<Record>& records) {
    Json object = Json::object();
    for (const auto& [key, record] : records) object[key] = ToJson(record);
    return object;
}

Json ToJson(const EquipmentHeroData& hero) {
    const TalentData& talents = hero.Talents;
    return {
        {"Equipment", ToJson(hero.Equipment)},
        {"Talents",
         {{"LevelHP", talents.LevelHP}, {"LevelAttack", talents.LevelAttack}, {"LevelDefense", talents.LevelDefense}}}};
}

void Expect(const Json& json, Json::value_t type) {
    if (json.type() != type)
        throw Error(fmt::format("expected {}, found {}", Json(type).type_name(), json.type_name()));
}

// A record without its identity means nothing, and is left out.
class RecordError : public Error {
public:
    using Error::Error;
};

// What a reading found damaged, for the log.
class Findings {
public:
    void Add(std::string finding) { findings.push_back(std::move(finding)); }
    List<std::string> Take() { return std::exchange(findings, {}); }

private:
    List<std::string> findings;
};

// A whole number, which may also come as text so long as the text is a number and nothing else. A fraction is not
// taken for the whole number below it: that would lose part of it without a word.
double ReadWholeNumber(const Json& json) {
    std::optional<double> number;
    if (json.is_number()) number = json.get<double>();
    if (json.is_string()) number = ParseSavedNumber(json.get<std::string>());
    if (!number) throw Error(fmt::format("expected number, found {}", json.type_name()));
    if (std::trunc(*number) != *number) throw Error(fmt::format("expected a whole number, found {}", json.dump()));
    return *number;
}

void FromJson(const Json& json, std::string& value, Findings&) {
    Expect(json, Json::value_t::string);
    json.get_to(value);
}

// 0 and 1 are the only numbers that say yes or no exactly.
void FromJson(const Json& json, bool& value, Findings&) {
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_number() && (json == 0 || json == 1)) {
        value = json == 1;
    } else {
        throw Error(fmt::format("expected boolean, found {}", json.dump()));
    }
}

void FromJson(const Json& json, int& value, Findings&) {
    value = ToInt(ReadWholeNumber(json));
}

// A number that names no value keeps the default.
template <class Enum>
requires std::is_enum_v<Enum>
void FromJson(const Json& json, Enum& value, Findings&) {
    const auto number = static_cast<Enum>(ToInt(ReadWholeNumber(json)));
    if (List<Enum>(EnumValues<Enum>()).Contains(number)) value = number;
}

void FromJson(const Json& json, TalentData& talents, Findings& findings);
void FromJson(const Json& json, OrderedMap<EquipmentItemData>& slots, Findings& findings);

// A member that cannot be read keeps its default, and the reading notes it; one that is an identity takes its
// record with it.
enum class Member { Plain, Identity };

template <class Value>
void ReadMember(const Json& object, const char* name, Value& value, Findings& findings, Member kind = Member::Plain) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return;
    Value read = value;
    try {
        FromJson(*member, read, findings);
        value = std::move(read);
    } catch (const std::exception& failure) {
        if (kind == Member::Identity) throw RecordError(fmt::format("{}: {}", name, failure.what()));
        findings.Add(fmt::format("{}: {}", name, failure.what()));
    }
}

void ReadLevel(const Json& object, const char* name, int& level, int lowest, Findings& findings) {
    ReadMember(object, name, level, findings);
    level = SavedLimits::Level(level, lowest);
}

void ReadAmount(const Json& object, const char* name, int& amount, Findings& findings) {
    ReadMember(object, name, amount, findings);
    amount = SavedLimits::Amount(amount);
}

void FromJson(const Json& json, TalentData& talents, Findings& findings) {
    Expect(json, Json::value_t::object);
    ReadLevel(json, "LevelHP", talents.LevelHP, 0, findings);
    ReadLevel(json, "LevelAttack", talents.LevelAttack, 0, findings);
    ReadLevel(json, "LevelDefense", talents.LevelDefense, 0, findings);
}

void FromJson(const Json& json, EquipmentItemData& item, Findings& findings) {
    ReadMember(json, "Id", item.Id, findings, Member::Identity);
    ReadLevel(json, "Level", item.Level, 0, findings);
    ReadAmount(json, "HP", item.HP, findings);
    ReadAmount(json, "Damage", item.Damage, findings);
    ReadMember(json, "Rarity", item.Rarity, findings);
}

void FromJson(const Json& json, EquipmentHeroData& hero, Findings& findings) {
    ReadMember(json, "Equipment", hero.Equipment, findings);
    ReadMember(json, "Talents", hero.Talents, findings);
}

void FromJson(const Json& json, HeroCardData& card, Findings& findings) {
    ReadMember(json, "Id", card.Id, findings, Member::Identity);
    ReadMember(json, "HeroType", card.HeroType, findings);
    ReadMember(json, "RarityType", card.RarityType, findings);
    ReadLevel(json, "Level", card.Level, 1, findings);
    ReadMember(json, "CardState", card.CardState, findings);
    ReadAmount(json, "Quantity", card.Quantity, findings);
    ReadMember(json, "IsNew", card.IsNew, findings);
    ReadMember(json, "CardType", card.CardType, findings);
}

void FromJson(const Json& json, BuildingCollectionItem& card, Findings& findings) {
    ReadMember(json, "buildingID", card.buildingID, findings, Member::Identity);
    ReadLevel(json, "Level", card.Level, 1, findings);
    ReadAmount(json, "Quantity", card.Quantity, findings);
    ReadMember(json, "isUnlocked", card.isUnlocked, findings);
}

// Null for a record that is absent or cannot be read; the second is noted with where it stood.
template <class Record>
Shared<Record> ReadRecord(const Json& json, std::string_view where, Findings& findings) {
    if (json.is_null()) return nullptr;
    try {
        Expect(json, Json::value_t::object);
        const Shared<Record> record = MakeShared<Record>();
        FromJson(json, *record, findings);
        return record;
    } catch (const std::exception& failure) {
        findings.Add(fmt::format("{} left out: {}", where, failure.what()));
        return nullptr;
    }
}

// An emptied slot is the one place where a null is kept.
void FromJson(const Json& json, OrderedMap<EquipmentItemData>& slots, Findings& findings) {
    Expect(json, Json::value_t::object);
    for (const auto& [slot, item] : json.items())
        slots.Set(slot, ReadRecord<EquipmentItemData>(item, fmt::format("the item in {}", slot), findings));
}

void FromJson(const Json& json, OrderedMap<EquipmentHeroData>& heroes, Findings& findings) {
    Expect(json, Json::value_t::object);
    for (const auto& [id, hero] : json.items()) {
        if (const auto record = ReadRecord<EquipmentHeroData>(hero, fmt::format("hero {}", id), findings))
            heroes.Set(id, record);
    }
}

template <class Record>
void FromJson(const Json& json, List<Shared<Record>>& records, Findings& findings) {
    Expect(json, Json::value_t::array);
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (const auto record = ReadRecord<Record>(json[i], fmt::format("record {}", i + 1), findings))
            records.Add(record);
    }
}

void FromJson(const Json& json, List<FeatureKey>& features, Findings& findings) {
    Expect(json, Json::value_t::array);
    for (const Json& entry : json) {
        FeatureKey feature = FeatureKey::None;
        try {
            FromJson(entry, feature, findings);
        } catch (const Error& failure) {
            findings.Add(fmt::format("{} left out: {}", entry.dump(), failure.what()));
        }
        if (feature != FeatureKey::None && !features.Contains(feature)) features.Add(feature);
    }
}

bool LimitDepth(int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw Error("nested too deeply");
    return true;
}

}  // namespace

template <class Collection>
std::string Write(const Collection& collection) {
    try {
        return ToJson(collection).dump();
    } catch (const Json::exception& failure) {
        throw Error(failure.what());
    }
}

template <class Collection>
Reading<Collection> Read(const std::string& text) {
    try {
        Reading<Collection> reading;
        const Json json = Json::parse(text, LimitDepth);
        if (json.is_null()) return reading;
        Findings findings;
        FromJson(json, reading.collection, findings);
        reading.damage = findings.Take();
        return reading;
    } catch (const Json::exception& failure) {
        throw Error(failure.what());
    }
}

#define SAVED_COLLECTION(Collection)               \
    template std::string Write(const Collection&); \
    template Reading<Collection> Read(const std::string&)

SAVED_COLLECTION(OrderedMap<EquipmentHeroData>);
SAVED_COLLECTION(List<Shared<EquipmentItemData>>);
SAVED_COLLECTION(List<Shared<HeroCardData>>);
SAVED_COLLECTION(List<Shared<BuildingCollectionItem>>);
SAVED_COLLECTION(List<FeatureKey>);

}  // namespace SaveFormat
