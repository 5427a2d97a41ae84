#include "data/SaveFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "data/SalvagingJsonReader.h"
#include "data/SavedLimits.h"
#include "engine/core/EnumName.h"
#include "engine/core/NumberText.h"

using namespace engine;

namespace SaveFormat {
namespace {

using Json = SalvagingJsonReader::Json;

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

// A value as the log shows it: a long one by its start.
std::string Shown(const Json& json) {
    constexpr std::size_t kShown = 40;
    const std::string text = json.dump(-1, ' ', true);
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

// A whole number that an int holds, which may also come as text so long as the text is a number and nothing else.
// A fraction is not taken for the whole number below it, nor a number beyond an int for the largest: either would
// change it without a word.
int ReadWholeNumber(const Json& json) {
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    std::optional<double> number;
    if (json.is_number_integer()) {
        const auto integer = json.get<std::int64_t>();
        if (std::in_range<int>(integer)) return static_cast<int>(integer);
        number = static_cast<double>(integer);
    } else if (json.is_number()) {
        number = json.get<double>();
    } else if (json.is_string()) {
        number = ParseSavedNumber(json.get<std::string>());
    }
    if (!number) throw Error(fmt::format("expected number, found {}", Shown(json)));
    if (!std::isfinite(*number)) throw Error(fmt::format("{} is not a finite number", Shown(json)));
    if (std::trunc(*number) != *number) throw Error(fmt::format("expected a whole number, found {}", Shown(json)));
    if (!(*number >= kLowest && *number <= kHighest)) throw Error(fmt::format("{} is out of range", Shown(json)));
    return static_cast<int>(*number);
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
        throw Error(fmt::format("expected boolean, found {}", Shown(json)));
    }
}

void FromJson(const Json& json, int& value, Findings&) {
    value = ReadWholeNumber(json);
}

template <class Enum>
requires std::is_enum_v<Enum>
void FromJson(const Json& json, Enum& value, Findings&) {
    const int number = ReadWholeNumber(json);
    if (!List<Enum>(EnumValues<Enum>()).Contains(static_cast<Enum>(number)))
        throw Error(fmt::format("{} names no value", number));
    value = static_cast<Enum>(number);
}

void FromJson(const Json& json, TalentData& talents, Findings& findings);
void FromJson(const Json& json, OrderedMap<EquipmentItemData>& slots, Findings& findings);

// A member that cannot be read keeps its default, and the reading notes it; an identity that is missing or cannot be
// read takes its record with it.
enum class Member { Plain, Identity };

// An empty id is written as null, so it reads as none too: a record kept with it at one launch would go at the next.
bool IsNone(const Json& member, Member kind) {
    return member.is_null() || (kind == Member::Identity && member == "");
}

template <class Value>
void ReadMember(const Json& object, const char* name, Value& value, Findings& findings, Member kind = Member::Plain) {
    const auto member = object.find(name);
    if (member == object.end() || IsNone(*member, kind)) {
        if (kind == Member::Identity) throw RecordError(fmt::format("it has no {}", name));
        return;
    }
    Value read = value;
    try {
        if (const auto damage = SalvagingJsonReader::DamageOf(*member)) throw Error(*damage);
        FromJson(*member, read, findings);
        value = std::move(read);
    } catch (const std::exception& failure) {
        if (kind == Member::Identity) throw RecordError(fmt::format("{}: {}", name, failure.what()));
        findings.Add(fmt::format("{}: {}", name, failure.what()));
    }
}

// A number outside its range is as damaged as one that is not a number, and keeps the default too: a level of 1e308
// brought down to the highest would show a level and a price that were never earned. The default is the record's,
// brought into the range: a card of level 0 would be no card.
void ReadNumber(const Json& object, const char* name, int& value, int lowest, int highest, Findings& findings) {
    const int fallback = std::clamp(value, lowest, highest);
    int read = fallback;
    ReadMember(object, name, read, findings);
    if (read < lowest || read > highest) {
        findings.Add(fmt::format("{}: {} is outside {} to {}", name, read, lowest, highest));
        read = fallback;
    }
    value = read;
}

void ReadLevel(const Json& object, const char* name, int& level, int lowest, Findings& findings) {
    ReadNumber(object, name, level, lowest, SavedLimits::kMaxLevel, findings);
}

void ReadAmount(const Json& object, const char* name, int& amount, Findings& findings) {
    ReadNumber(object, name, amount, 0, SavedLimits::kMaxAmount, findings);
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

// A card is its hero: the id and the hero type name it together. A hero type is kept as it was written even when it
// names no troop, so that a card the catalogue does not know is still the same card when it is saved again.
void FromJson(const Json& json, HeroCardData& card, Findings& findings) {
    ReadMember(json, "Id", card.Id, findings, Member::Identity);
    int heroType = static_cast<int>(card.HeroType);
    ReadMember(json, "HeroType", heroType, findings, Member::Identity);
    card.HeroType = static_cast<TroopType>(heroType);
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
        if (const auto damage = SalvagingJsonReader::DamageOf(json)) throw Error(*damage);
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
    for (std::size_t i = 0; i < json.size(); ++i) {
        FeatureKey feature = FeatureKey::None;
        try {
            if (const auto damage = SalvagingJsonReader::DamageOf(json[i])) throw Error(*damage);
            FromJson(json[i], feature, findings);
        } catch (const Error& failure) {
            findings.Add(fmt::format("entry {} left out: {}", i + 1, failure.what()));
        }
        if (feature != FeatureKey::None && !features.Contains(feature)) features.Add(feature);
    }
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
        SalvagingJsonReader::Salvage salvage = SalvagingJsonReader::Read(text);
        Reading<Collection> reading;
        if (salvage.value.is_null()) return reading;
        if (const auto damage = SalvagingJsonReader::DamageOf(salvage.value)) throw Error(*damage);
        Findings findings;
        for (std::string& damage : salvage.damage) findings.Add(std::move(damage));
        FromJson(salvage.value, reading.collection, findings);
        reading.damage = findings.Take();
        return reading;
    } catch (const SalvagingJsonReader::Unreadable& failure) {
        throw Error(failure.what());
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
