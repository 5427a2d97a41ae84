/*
 * Fills the skill pick with cards and carries out the player's choice. The UI manager's event
 * triggers InitUI, which draws the cards and the row of learned special skills. A tapped card
 * claims the pick, plays its animation and then calls ExecuteSkillAction, which teaches the skill
 * and resumes the run.
 */
#include "combat/skills/MenuGame.h"

#include "combat/skills/SkillCardUI.h"
#include "combat/skills/SkillManager.h"
#include "engine/ui/Image.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/Vibration_Manager.h"
#include "run/hud/UIGameCtr.h"
#include "run/scaffolds/GameManagerTest.h"

using namespace engine;
using Corvex::SkillManager;
using UISystems::UIManager;

void MenuGame::Start() {
    UIManager::onMenuGameSet.Add(this, &MenuGame::InitUI);
}

void MenuGame::InitUI() {
    UpdateSkillCardsUI();
    UpdateSelectedSkillIcons();
}

void MenuGame::UpdateSkillCardsUI() {
    // Each draw makes the pick claimable again; without this, ClaimPick would refuse every card
    // after the first pick.
    isPickClaimed = false;
    const List<SkillCardData> cards = SkillManager::Instance()->GetAvailableSkillCards();
    for (int i = 0; i < skillCardUIs.Count(); ++i) {
        // Two cards for three slots fill the first two and hide the third.
        if (cards.HasIndex(i)) {
            skillCardUIs[i]->Setup(cards[i], cards[i].starCount, this);
        } else {
            skillCardUIs[i]->Owner().SetActive(false);
        }
    }
}

void MenuGame::ShowLearned(Corvex::AbilityType type, const Icons& icons) {
    const SkillManager::Specs learned = SkillManager::Instance()->GetListSkillWithType(type);
    for (int i = 0; i < icons.Count(); ++i) {
        // Learned skills beyond the last icon are not shown, and icons beyond the last skill are
        // hidden.
        if (learned.HasIndex(i)) {
            LoadIcon(learned[i]->skillData->IconOrId(), icons[i]);
        } else {
            icons[i]->Owner().SetActive(false);
        }
    }
}

void MenuGame::ExecuteSkillAction(const SkillCardData& data) {
    // The level can end between a card's tap and this call. Resuming would then close its result screen.
    if (UIManager::IsLevelComplete() || UIManager::IsGameover()) return;

    if (const Ref<SkillManager> skills = SkillManager::Instance()) skills->LearnSkill(data.cardId);
    // Counting before adding keeps the list free of repeats: picking the same card a second time
    // raises its level but adds no entry.
    if (GetSkillCardCount(data.cardId) == 0) selectedSkills.Add({.Id = data.cardId, .IdIcon = data.iconId});
    UIManager::instance()->SetResume();
    UIManager::instance()->UIGameplayCtr->UpdateSkillUIGame();
    Vibration_Manager::instance()->Vibrate(HapticType::LightImpact);
}

void MenuGame::LoadIcon(const std::string& id, Ref<Image> image) {
    UIManager::LoadIcon(id, image);
}

std::optional<SkillCardData> MenuGame::FindSkillCardData(const std::string& cardId) {
    const List<SkillCardData>& cards = GameManagerTest::Instance()->LevelConfig()->skillCards;
    const auto found = std::ranges::find(cards, cardId, &SkillCardData::cardId);
    // Returns a copy, so the caller holds no pointer into the level's configuration.
    return found == cards.end() ? std::nullopt : std::optional(*found);
}

int MenuGame::GetSkillCardCount(const std::string& cardId) const {
    return static_cast<int>(std::ranges::count(selectedSkills, cardId, &ItemIconUI::Id));
}
