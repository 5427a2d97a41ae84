#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace Corvex::Combat {
class CharacterBehaviour;
}

struct HeroCardData;

// A place on the field for a hero, which stands under the slot's first child. Cards find it by a collider on the Slot
// layer.
class SlotBehavior : public engine::Component {
public:
    enum class SlotState { None, Red, Green };
    using Hero = engine::Ref<Corvex::Combat::CharacterBehaviour>;

    // Carries a SpriteRenderer.
    engine::Ref<engine::Object> highlightObj;
    // Marks a recommended slot.
    engine::Ref<engine::Image> plusImage;
    bool IsTutorialSlot = false;

    bool IsEmpty() const;
    Hero CharacterBehaviour() const { return characterBehaviour; }
    void SetCharacterBehaviour(Hero hero) { characterBehaviour = hero; }
    // Upgrades the slot's hero with the card, if there is one and it can be. Either callback may be empty.
    void HandleCharacter(const HeroCardData& cardData, const engine::Callback& success, const engine::Callback& fail);

    void SetHighlight(SlotState state);
    void ToggleRecommend(bool value, engine::Color color);

    // Whether the tutorial is still steering the player to another slot.
    bool IsTutorialSummonSlotActive() const;
    bool IsTutorialMergeSlotActive() const;

private:
    Hero characterBehaviour;
};
