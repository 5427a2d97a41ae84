#pragma once

#include "data/tables/SkillCardData.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class MenuGame;
class UIElemental;

// One card of the skill pick. Its stars show the level learned so far, and the star that a pick would add blinks.
class SkillCardUI : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    // Marks a skill that summons a hero.
    engine::Ref<engine::Object> notiImage;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Button> cardButton;
    engine::Ref<engine::Image> backgroundImage;
    engine::List<engine::Ref<engine::Image>> starImages;
    // Replaces the stars once there would be more than five.
    engine::Ref<engine::Image> evoStarImage;
    engine::Ref<UIElemental> uIElemental;

    void Setup(const SkillCardData& data, int starCount, engine::Ref<MenuGame> mg);
    const SkillCardData& CardData() const { return cardData; }

    void StartBlinking(int index);
    void StopBlinking() { blinkCoroutine.Stop(); }

private:
    void ShowStars(int starCount);
    engine::Routine Blink(int index);
    void OnCardClicked();
    void SetBackgroundcolor(SkillType type);

    SkillCardData cardData;
    engine::Ref<MenuGame> menuGame;
    engine::RoutineHandle blinkCoroutine;
    bool hadClick = false;
};
