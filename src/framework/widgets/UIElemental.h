#pragma once

#include "data/ElementType.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace Corvex {
class ConfigElemental;
}

// The badge of an element, which hides for none.
class UIElemental : public engine::Component {
public:
    // The badge's frame.
    engine::Ref<engine::Object> rectTransform;
    engine::Ref<engine::Image> elementIcon;
    engine::Shared<Corvex::ConfigElemental> configElemental;

    void Setup(ElementType type);
};
