/*
 * Holds the current hero of a page and the steps for changing it. Enabling the page or browsing
 * goes through Setup, which stores the id and calls the derived page's UpdateUI. That in turn is
 * expected to call ShowHero before it uses equipmentHeroDataCur.
 */
#include "meta/equipment/HeroPage.h"

#include "data/DataManager.h"
#include "engine/ui/Label.h"
#include "meta/equipment/Hero3dUI.h"

using namespace engine;
using TemplateSystems::DataManager;

void LockNotiUI::Show(const std::string& noti) {
    _textNoti->SetText(noti);
    Owner().SetActive(true);
}

void LockNotiUI::Hide() {
    Owner().SetActive(false);
}

void HeroPage::OnEnable() {
    Setup(HerosInfoData::kAvatarId);
}

void HeroPage::Setup(const std::string& heroId) {
    currentHeroId = heroId;
    UpdateUI();
}

void HeroPage::Browse(int step) {
    const auto& heroes = DataManager::Instance()->herosInfoData->Data;
    if (heroes.empty()) return;
    const int count = heroes.Count();
    // The remainder of a negative number is negative in C++, hence the added count. With 3 heroes,
    // a step of -1 from 0 gives -1, then 2, the last hero.
    currentHeroIndex = ((currentHeroIndex + step) % count + count) % count;
    Setup(heroes[currentHeroIndex]->Id);
}

void HeroPage::ShowHero() {
    DataManager& data = *DataManager::Instance();
    auto& entries = data.HeroEquipmentData();
    if (!entries.Get(currentHeroId)) entries.Set(currentHeroId, MakeShared<EquipmentHeroData>());
    equipmentHeroDataCur = entries.Get(currentHeroId);

    const auto hero = data.GetInfoDataHero(currentHeroId);
    heroNameText->SetText(hero->Name);
    if (const auto stage = Hero3dUI::Instance()) stage->ShowHeroById(currentHeroId);
    if (data.GetLevel() < hero->LevelUnlock) {
        // LevelUnlock counts from zero and the text from one, so a value of 4 reads as chapter 5.
        lockNotiUI->Show(fmt::format("Unlock at chapter {}", hero->LevelUnlock + 1));
    } else {
        lockNotiUI->Hide();
    }
}
