/*
 * Holds the display rows of the elements and the index that lookups by type go through.
 */
#pragma once

#include <map>
#include <string>

#include "data/ElementType.h"
#include "engine/core/Color.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"

namespace engine {
struct Sprite;
}

struct ElementData {
    ElementType elementType = ElementType::None;
    engine::Shared<engine::Sprite> elementSprite;
    engine::Color elementColor = engine::Colors::White;
    std::string description;
};

namespace Corvex {

// How each element is shown. The rows must be complete by the first lookup.
class ConfigElemental {
public:
    engine::Shared<engine::Sprite> GetElementSprite(ElementType elementType);
    engine::Color GetElementColor(ElementType elementType);
    std::string GetElementDescription(ElementType elementType);
    // Gives the rows as listed, including duplicates of a type that the lookups pass over.
    engine::List<ElementData> GetAllElementData() const { return elementData; }

    engine::List<ElementData> elementData;

private:
    const ElementData* Find(ElementType elementType);

    // Filled by Find with copies of the rows, so a row edited afterwards does not change what the
    // lookups return.
    std::map<ElementType, ElementData> elementDataMap;
};

}  // namespace Corvex
