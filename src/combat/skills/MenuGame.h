#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "combat/skills/AbilityType.h"
#include "data/ItemIconUI.h"
#include "data/tables/SkillCardData.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

struct SkillTypeColors;
class SkillCardUI;

// The screen that opens at each level-up and lets the player pick one of up to three skills.
class MenuGame : public engine::Component {
public:
    using SkillAction = std::function<void(const SkillCardData&)>;
    using Icons = engine::List<engine::Ref<engine::Image>>;

    engine::List<engine::Ref<SkillCardUI>> skillCardUIs;
    engine::Shared<::SkillTypeColors> skillTypeColors;
    // Rows for the hero skills and the special skills learned so far.
    Icons imageIconHeros;
    Icons imageIconSkills;

    const engine::Shared<::SkillTypeColors>& SkillTypeColors() const { return skillTypeColors; }
    // The skills picked in this run, each once.
    engine::List<ItemIconUI>& SelectedSkills() { return selectedSkills; }

    // Draws a new set of cards.
    void UpdateSkillCardsUI();
    // True for the first card to ask after each draw.
    bool ClaimPick() { return !std::exchange(isPickClaimed, true); }
    // Learns the skill and resumes the run.
    void ExecuteSkillAction(const SkillCardData& data);
    static void LoadIcon(const std::string& id, engine::Ref<engine::Image> image);

    void SetAction(SkillType type, SkillAction action) { skillActions[type] = std::move(action); }
    static std::optional<SkillCardData> FindSkillCardData(const std::string& cardId);
    int GetSkillCardCount(const std::string& cardId) const;
    void IncrementSkillCardCount(const std::string& cardId) { selectedSkills.Add({.Id = cardId, .IdIcon = cardId}); }

private:
    void Start() override;

    void InitUI();
    void UpdateSelectedSkillIcons() { ShowLearned(Corvex::AbilityType::Special, imageIconSkills); }
    void UpdateSelectedHeroIcons() { ShowLearned(Corvex::AbilityType::Hero, imageIconHeros); }
    static void ShowLearned(Corvex::AbilityType type, const Icons& icons);

    engine::List<ItemIconUI> selectedSkills;
    std::map<SkillType, SkillAction> skillActions;
    bool isPickClaimed = false;
};
