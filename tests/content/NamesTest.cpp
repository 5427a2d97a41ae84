// Rules ask content for things by name, and a name that finds nothing only makes the game a little poorer. These tests
// read the names out of the sources and the tables, and look each one up in the running game.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "base/buildings/BuildingData.h"
#include "base/pipes/ArmySpawner.h"
#include "base/pipes/PipeShopConfig.h"
#include "combat/enemies/EnemyData.h"
#include "combat/enemies/HitType.h"
#include "combat/skills/SkillDatabase.h"
#include "content/sounds/SoundTables.h"
#include "content/tables/Pipes.h"
#include "content/tables/Progression.h"
#include "data/DataManager.h"
#include "data/tables/EquipmentInfoConfig.h"
#include "data/tables/HerosInfoConfig.h"
#include "data/tables/ProgressRewardConfig.h"
#include "engine/core/EnumName.h"
#include "engine/render/Sprite.h"
#include "framework/effects/FloatingTextController.h"
#include "framework/effects/ParticlesController.h"
#include "framework/pools/ArmyPoolManager.h"
#include "framework/pools/EnemyPoolManager.h"
#include "framework/widgets/ItemInfo.h"
#include "meta/equipment/MergeUI.h"
#include "run/GameManager.h"
#include "run/waves/LevelConfigSO.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using TemplateSystems::DataManager;
using TemplateSystems::TypeRarity;
using Names = std::set<std::string>;

// What the pattern's first group captures, anywhere in the game's code outside the engine and the comments. Only lines
// with one of the keywords are searched, which keeps it quick.
Names FindInSources(std::initializer_list<std::string_view> keywords, const char* pattern) {
    const std::regex expression(pattern);
    Names found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DUSKHOLD_SOURCES)) {
        if (!entry.is_regular_file() || *entry.path().lexically_relative(DUSKHOLD_SOURCES).begin() == "engine")
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            line = line.substr(0, line.find("//"));
            if (std::ranges::none_of(keywords, [&](std::string_view word) { return line.find(word) != line.npos; }))
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match) {
                found.insert((*match)[1]);
            }
        }
    }
    return found;
}

// The search is compared with the table both ways. Should the code come to ask in a way that the search does not know,
// the table's row is left over, and the test fails rather than check less and less.
TEST(SoundNames, TheCodeAsksForExactlyWhatTheTablesHold) {
    // The first argument of every call that plays a sound. An animator's Play is always called through a pointer.
    const Names arguments =
        FindInSources({"lay"}, R"((?:->play|->PlayWithFade|\bPlaySound|\bPlayMusic| Play)\(([^,)]+))");
    // Those of the functions that only pass a name on.
    Names expected{"name", "sound", "soundName"};
    for (const auto& table : {content::MusicTable(), content::SoundTable()}) {
        for (const content::SoundRow& row : table) expected.insert(fmt::format("\"{}\"", row.name));
    }
    for (const std::string& argument : arguments) {
        const bool isDeclaration =
            argument.find(' ') != argument.npos && !argument.starts_with('"') && argument.find('?') == argument.npos;
        EXPECT_TRUE(isDeclaration || expected.erase(argument)) << argument << " is in no table";
    }
    EXPECT_EQ(expected, Names{}) << "nothing asks for these";
}

class NamesTest : public GameTest {
protected:
    NamesTest() : GameTest({.skipTutorial = true}) {
        game->UntilGone("Loading...");
        game->Wait(1);
    }
    // Most pictures are looked up as the scenes and prefabs are built.
    ~NamesTest() override {
        for (const LogCapture::Line& line : log.lines) {
            EXPECT_FALSE(line.text.starts_with("There is no sprite") || line.text.starts_with("Failed to"))
                << line.text;
        }
    }

    static DataManager& Data() { return *DataManager::Instance(); }
    static void ExpectSprite(const std::string& address) { EXPECT_TRUE(Sprites::Find(address)) << address; }
};

TEST_F(NamesTest, EveryParticleAndDamageNumberPlays) {
    const Names asked = FindInSources({"NameHash", "Particle", "PARTICLE"},
                                      R"re((?:NameHash\(|PlayParticle\w*\(|PARTICLE_\w+\[\] = )"([^"]+)")re");
    Names held;
    for (const Corvex::Particle& particle : GameManager::Instance()->particlesController->particles) {
        held.insert(particle.particleName);
    }
    EXPECT_EQ(asked, held);
    for (const std::string& name : asked) EXPECT_TRUE(Corvex::ParticlesController::PlayParticle(name)) << name;

    for (const HitType type : EnumValues<HitType>()) {
        EXPECT_TRUE(Corvex::FloatingTextController::SpawnFloatingText(EnumName(type), "1", kZero)) << EnumName(type);
    }
    game->Wait(1);
}

TEST_F(NamesTest, EveryZombieOfEveryWaveAndEveryHousesSoldierHasAPool) {
    Names zombies;
    for (const Ostrel::LevelConfig& chapter : GameManager::Instance()->levelConfigSO->levels) {
        for (const Ostrel::WaveConfig& wave : chapter.waves) {
            for (const Ostrel::EnemyGroup& group : wave.enemyGroups) zombies.insert(group.enemyData->prefab.Name());
        }
    }
    ASSERT_FALSE(zombies.empty());
    for (const std::string& name : zombies) {
        EXPECT_TRUE(Corvex::EnemyPoolManager::SpawnEnemy(name, kZero, kNoRotation)) << name;
    }

    Names housed{HerosInfoData::kAvatarId};
    const auto shop = content::PipeShopTable();
    for (const auto& piece : shop->availablePipes) {
        const auto house = Instantiate(piece->pipeTemplate).Get<Corvex::Combat::ArmySpawner>();
        ASSERT_EQ(bool(house), piece->IsSpawner()) << piece->id;
        if (!house) continue;
        housed.insert(house->id);
        for (const auto& soldier : {house->data, Data().GetInfoDataHero(house->id)->Data}) {
            EXPECT_TRUE(Corvex::ArmyPoolManager::SpawnArmy(soldier->prefab.Name(), kZero, kNoRotation)) << piece->id;
        }
    }
    for (const auto& hero : Data().herosInfoData->Data) EXPECT_TRUE(housed.contains(hero->Id)) << hero->Name;
}

TEST_F(NamesTest, EveryPictureIsThere) {
    const Names spelledOut = FindInSources({"/"}, R"re("((?:icons|ui|portraits|equipments)/[\w.]*[^_\W])"(?! \+))re");
    EXPECT_TRUE(spelledOut.contains("ui/panel"));
    for (const std::string& address : spelledOut) ExpectSprite(address);

    ExpectSprite(fmt::format("icons/{}.png", Brenlo::UI::ItemInfo::kCoinId));
    for (const auto& hero : Data().herosInfoData->Data) ExpectSprite("icons/Hero_" + hero->Id + ".png");
    for (const auto& item : Data().equipmentInfoData->Data) {
        ExpectSprite("equipments/" + DataManager::GetImageID(item->ID) + ".png");
    }
    for (const auto& skill : Data().skillPassiveDatabaseConfig->GetAllSkills()) {
        // The conveyor goes by the id alone.
        for (const std::string& icon : {skill->Id, skill->IconOrId()}) ExpectSprite("icons/" + icon + ".png");
    }
    for (const auto& building : Data().buildingConfig->Data) {
        for (const auto& level : building->levelConfigs) EXPECT_TRUE(level->icon) << building->nameBase;
    }
}

TEST_F(NamesTest, EveryMergeAndEveryChestGivesAnItemOfTheCatalogue) {
    for (const auto& item : Data().equipmentInfoData->Data) {
        if (item->Rarity == TypeRarity::Immortal2) continue;
        SCOPED_TRACE(item->ID);
        const auto merged = Data().GetEquipmentInfo(MergeUI::GetNewItemId(*item->NewItem()));
        ASSERT_TRUE(merged);
        EXPECT_EQ(merged->Name, item->Name);
        EXPECT_EQ(static_cast<int>(merged->Rarity), static_cast<int>(item->Rarity) + 1);
        EXPECT_TRUE(Data().GetRankUpBonusInfoData(merged->Rarity));
    }

    const auto chests = content::ChestTable();
    for (const auto& chapter : chests->levelRewards) {
        for (const ProgressMilestone& chest : chapter->milestones) {
            for (const TypeRarity tier : chest.equipments) EXPECT_TRUE(chests->GetRandomEquipmentIdByRarity(tier));
        }
    }
}

}  // namespace
