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

// Missing members keep their defaults, null records are left out, and numbers are brought into range.
// Throws Error when the text is not JSON or has another shape.
template <class Collection>
Collection Read(const std::string& text);

}  // namespace SaveFormat
