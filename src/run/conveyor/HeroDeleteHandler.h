#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Camera;
}

namespace Corvex::Combat {
class CharacterBehaviour;
}

// Shows a button over a tapped hero, which trades the hero for the experience of its rarity.
class HeroDeleteHandler : public engine::Component {
public:
    // Holds a Button.
    engine::Prefab deleteButtonPrefab;

    // Null only deselects.
    void OnHeroClicked(engine::Ref<Corvex::Combat::CharacterBehaviour> hero);
    void DeleteSelectedHero();
    void DeselectHero();

private:
    void Start() override;

    engine::Ref<engine::Object> deleteButtonInstance;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<Corvex::Combat::CharacterBehaviour> selectedHero;
};
