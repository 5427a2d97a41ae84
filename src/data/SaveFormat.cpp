#include "data/SaveFormat.h"

#include <nlohmann/json.hpp>

#include "data/SavedLimits.h"
#include "engine/core/EnumName.h"
#include "engine/core/Math.h"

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

void FromJson(const Json& json, std::string& value) {
    json.get_to(value);
}

void FromJson(const Json& json, bool& value) {
    json.get_to(value);
}

void FromJson(const Json& json, int& value) {
    value = ToInt(json.get<double>());
}

// A number that names no value keeps the default.
template <class Enum>
requires std::is_enum_v<Enum>
void FromJson(const Json& json, Enum& value) {
    const auto number = static_cast<Enum>(ToInt(json.get<double>()));
    if (List<Enum>(EnumValues<Enum>()).Contains(number)) value = number;
}

void FromJson(const Json& json, TalentData& talents);
void FromJson(const Json& json, OrderedMap<EquipmentItemData>& slots);

template <class Value>
void ReadMember(const Json& object, const char* name, Value& value) {
    Expect(object, Json::value_t::object);
    const auto member = object.find(name);
    if (member != object.end() && !member->is_null()) FromJson(*member, value);
}

void ReadLevel(const Json& object, const char* name, int& level, int lowest) {
    ReadMember(object, name, level);
    level = SavedLimits::Level(level, lowest);
}

void ReadAmount(const Json& object, const char* name, int& amount) {
    ReadMember(object, name, amount);
    amount = SavedLimits::Amount(amount);
}

void FromJson(const Json& json, TalentData& talents) {
    ReadLevel(json, "LevelHP", talents.LevelHP, 0);
    ReadLevel(json, "LevelAttack", talents.LevelAttack, 0);
    ReadLevel(json, "LevelDefense", talents.LevelDefense, 0);
}

void FromJson(const Json& json, EquipmentItemData& item) {
    ReadMember(json, "Id", item.Id);
    ReadLevel(json, "Level", item.Level, 0);
    ReadAmount(json, "HP", item.HP);
    ReadAmount(json, "Damage", item.Damage);
    ReadMember(json, "Rarity", item.Rarity);
}

void FromJson(const Json& json, EquipmentHeroData& hero) {
    ReadMember(json, "Equipment", hero.Equipment);
    ReadMember(json, "Talents", hero.Talents);
}

void FromJson(const Json& json, HeroCardData& card) {
    ReadMember(json, "Id", card.Id);
    ReadMember(json, "HeroType", card.HeroType);
    ReadMember(json, "RarityType", card.RarityType);
    ReadLevel(json, "Level", card.Level, 1);
    ReadMember(json, "CardState", card.CardState);
    ReadAmount(json, "Quantity", card.Quantity);
    ReadMember(json, "IsNew", card.IsNew);
    ReadMember(json, "CardType", card.CardType);
}

void FromJson(const Json& json, BuildingCollectionItem& card) {
    ReadMember(json, "buildingID", card.buildingID);
    ReadLevel(json, "Level", card.Level, 1);
    ReadAmount(json, "Quantity", card.Quantity);
    ReadMember(json, "isUnlocked", card.isUnlocked);
}

template <class Record>
Shared<Record> ReadRecord(const Json& json) {
    if (json.is_null()) return nullptr;
    const Shared<Record> record = MakeShared<Record>();
    FromJson(json, *record);
    return record;
}

// An emptied slot is the one place where a null is kept.
void FromJson(const Json& json, OrderedMap<EquipmentItemData>& slots) {
    Expect(json, Json::value_t::object);
    for (const auto& [slot, item] : json.items()) slots.Set(slot, ReadRecord<EquipmentItemData>(item));
}

void FromJson(const Json& json, OrderedMap<EquipmentHeroData>& heroes) {
    Expect(json, Json::value_t::object);
    for (const auto& [id, hero] : json.items()) {
        if (!hero.is_null()) heroes.Set(id, ReadRecord<EquipmentHeroData>(hero));
    }
}

template <class Record>
void FromJson(const Json& json, List<Shared<Record>>& records) {
    Expect(json, Json::value_t::array);
    for (const Json& entry : json) {
        if (!entry.is_null()) records.Add(ReadRecord<Record>(entry));
    }
}

void FromJson(const Json& json, List<FeatureKey>& features) {
    Expect(json, Json::value_t::array);
    for (const Json& entry : json) {
        FeatureKey feature = FeatureKey::None;
        FromJson(entry, feature);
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
Collection Read(const std::string& text) {
    try {
        Collection collection;
        FromJson(Json::parse(text, LimitDepth), collection);
        return collection;
    } catch (const Json::exception& failure) {
        throw Error(failure.what());
    }
}

#define SAVED_COLLECTION(Collection)               \
    template std::string Write(const Collection&); \
    template Collection Read(const std::string&)

SAVED_COLLECTION(OrderedMap<EquipmentHeroData>);
SAVED_COLLECTION(List<Shared<EquipmentItemData>>);
SAVED_COLLECTION(List<Shared<HeroCardData>>);
SAVED_COLLECTION(List<Shared<BuildingCollectionItem>>);
SAVED_COLLECTION(List<FeatureKey>);

}  // namespace SaveFormat
