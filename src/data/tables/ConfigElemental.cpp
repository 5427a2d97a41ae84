/*
 * Answers lookups of an element's sprite, colour and description through one shared index. Find
 * builds the index from the rows on the first call, and the getters turn a type without a row into
 * a fallback value.
 */
#include "data/tables/ConfigElemental.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"

using namespace engine;

namespace Corvex {

Shared<Sprite> ConfigElemental::GetElementSprite(ElementType elementType) {
    if (const ElementData* element = Find(elementType)) return element->elementSprite;
    LOG_WARNING("No sprite found for element type: {}", EnumName(elementType));
    return nullptr;
}

Color ConfigElemental::GetElementColor(ElementType elementType) {
    if (const ElementData* element = Find(elementType)) return element->elementColor;
    LOG_WARNING("No color found for element type: {}", EnumName(elementType));
    return Colors::White;
}

// Unlike the sprite and the colour, a missing description gives an empty text without a warning.
std::string ConfigElemental::GetElementDescription(ElementType elementType) {
    const ElementData* element = Find(elementType);
    return element ? element->description : "";
}

const ElementData* ConfigElemental::Find(ElementType elementType) {
    // An empty index counts as not yet built, so while there are no rows each lookup tries again.
    if (elementDataMap.empty()) {
        for (const ElementData& element : elementData) {
            // emplace leaves an existing key alone, so the first row of a type wins.
            const bool isFirst = elementDataMap.emplace(element.elementType, element).second;
            if (!isFirst) LOG_WARNING("Duplicate element type found: {}", EnumName(element.elementType));
        }
    }
    const auto found = elementDataMap.find(elementType);
    return found == elementDataMap.end() ? nullptr : &found->second;
}

}  // namespace Corvex
