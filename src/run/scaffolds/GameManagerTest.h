#pragma once

#include <map>
#include <string>

#include "data/tables/SkillCardData.h"
#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"

struct EquipmentItemData;
struct HerosInfoData;

// Stands in for the game's data when screens are tried out on their own: every hero has the same made-up figures.
class GameManagerTest : public engine::Component {
public:
    // An item's id for each slot's name.
    using Slots = std::map<std::string, std::string>;

    engine::List<engine::Shared<EquipmentItemData>> availableEquipment;
    engine::Shared<::LevelConfig> levelConfig;
    engine::Event<> OnLevelChanged;

    static engine::Ref<GameManagerTest> Instance() { return *instance; }
    const engine::Shared<::LevelConfig>& LevelConfig() const { return levelConfig; }

    void InitUIGame() {}
    // Empties the pause screen's list of skills.
    void InitUIPause();

    // A hero's slots start out empty.
    Slots& GetHeroEquipment(const std::string& heroId);
    void EquipItem(const std::string& /*heroId*/, const EquipmentItemData& /*item*/) {}
    void UnequipItem(const std::string& /*heroId*/, const std::string& /*itemId*/) {}
    const engine::List<engine::Shared<EquipmentItemData>>& GetAvailableEquipment() const { return availableEquipment; }
    int GetHeroHP(const std::string& /*heroId*/) const { return kHeroHealth; }
    int GetHeroAttack(const std::string& /*heroId*/) const { return kHeroAttack; }
    engine::Shared<HerosInfoData> FindHeroData(const std::string& /*heroId*/) const { return nullptr; }

private:
    static constexpr int kHeroHealth = 100;
    static constexpr int kHeroAttack = 50;

    void Wake() override;

    static inline engine::Static<engine::Ref<GameManagerTest>> instance;

    std::map<std::string, Slots> heroEquipment;
};
