/*
 * Dresses a belt card from its data, as a hero or as a skill, and hands the same data to the face
 * that the player drags. The conveyor later reads the data back to find merges, so Setup has to
 * come first.
 */
#include "run/conveyor/HeroCardUI.h"

#include "combat/skills/SkillData.h"
#include "data/DataManager.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIManager.h"
#include "run/conveyor/DraggableCard.h"

using namespace engine;

void HeroCardUI::Setup(Shared<HeroCardData> data, Ref<MergeCardHeros> mergeCardHeros) {
    _cardData = data;
    backgroundImage->color =
        TemplateSystems::DataManager::Instance()->rarityTypeColorsHeroData->GetColor(data->RarityType);

    const bool isSkill = data->CardType == TemplateSystems::TypeCard::Skill;
    if (isSkill) nameText->SetText(data->SkillData->skillName);
    nameText->Owner().SetActive(isSkill);
    iconImageElemental->Owner().Parent()->SetActive(!isSkill);
    // Hero type 3 loads the icon "Hero_3", while a skill's id is itself the name of its icon.
    const std::string icon = isSkill ? data->SkillData->Id : "Hero_" + ToText(static_cast<int>(data->HeroType));
    UISystems::UIManager::LoadIcon(icon, iconImage);

    if (_draggableCard) _draggableCard->Initialize(mergeCardHeros, data);
}

void HeroCardUI::MarkForMerge() {
    if (!_glowUnder) return;
    _glowUnder->SetActive(true);
    // Keeps the player from starting a drag during the short wait before the merge.
    _draggableCard->SetEnabled(false);
}

void HeroCardUI::OnDestroy() {
    // A face that is being dragged is no child of this object, and would be left behind.
    if (_draggableCard) _draggableCard->Owner().Destroy();
}
