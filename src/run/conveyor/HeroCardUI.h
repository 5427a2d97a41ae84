#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

struct HeroCardData;
class DraggableCard;
class MergeCardHeros;

// One card of the conveyor. Its object keeps the card's place on the belt, even while the face is dragged elsewhere.
class HeroCardUI : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    // Its parent is the badge that only hero cards wear.
    engine::Ref<engine::Image> iconImageElemental;
    // Only skill cards show a name.
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<::DraggableCard> _draggableCard;
    // Optional: the glows of a card about to merge, and of the card that comes of it.
    engine::Ref<engine::Object> _glowUnder;
    engine::Ref<engine::Object> _glowWhite;

    void Setup(engine::Shared<HeroCardData> data, engine::Ref<MergeCardHeros> mergeCardHeros);
    // Lights the card up and puts it beyond the player's reach.
    void MarkForMerge();

    const engine::Shared<HeroCardData>& CardData() const { return _cardData; }
    engine::Ref<::DraggableCard> DraggableCard() const { return _draggableCard; }
    engine::Ref<engine::Object> GlowUnder() const { return _glowUnder; }
    engine::Ref<engine::Object> GlowWhite() const { return _glowWhite; }

private:
    void OnDestroy() override;

    engine::Shared<HeroCardData> _cardData;
};
