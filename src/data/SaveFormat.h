#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "data/EquipmentData.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"

#include "data/BuildingCollectionItem.h"
#include "data/EquipmentData.h"
#include "data/FeatureKey.h"
#include "data/HeroCardData.h"
#include "engine/core/List.h"

// Envelopes that put a collection under one "data" member. The saved texts do without them.
struct HeroEquipmentWrapper {
    std::map<std::string, std::map<std::string, std::map<std::string, int>>> data;
};

struct BagEquipmentWrapper {
    engine::List<engine::Shared<EquipmentItemData>> data;
};

// The JSON text of the saved collections: compact, members in a fixed order, enums as numbers, nulls written out.
// It knows OrderedMap<EquipmentHeroData>, lists of shared items, hero cards and building cards, and List<FeatureKey>.
namespace SaveFormat {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws Error for a text member that is not UTF-8.
template <class Collection>
std::string Write(const Collection& collection);

// What a text held, and what of it was damaged: each record left out, and each member that kept its default.
template <class Collection>
struct Reading {
    Collection collection;
    engine::List<std::string> damage;
};

// Reads record by record, and keeps every record that is whole. Missing and null members keep their defaults, null
// records are left out, and a null text is an empty collection. A member of the wrong type, or a number that is not
// finite or lies outside its field's range, keeps its default; so does one named twice. A record whose identity is
// missing or cannot be read, or whose id is empty, is left out. A record that breaks off or holds something that is
// not JSON is left out, and the reading picks up at the next one. Each of these is listed in the reading's damage. A
// number may come as text and a yes or no as 0 or 1; a fraction where a whole number belongs is of the wrong type.
// Throws Error when the text is not JSON at all or the collection itself has another shape.
template <class Collection>
Reading<Collection> Read(const std::string& text);

}  // namespace SaveFormat
