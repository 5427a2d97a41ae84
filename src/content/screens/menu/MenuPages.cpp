/*
 * Builds the main menu by running its page builders in turn, then puts notice dots on the
 * Equipment and Talent tabs and a watcher on the menu. A dot takes its key's name as trigger, and
 * the watcher has UIManager refresh the notices when the menu is set and once a second.
 */
#include "content/screens/menu/MenuPages.h"

#include "content/scenes/SceneParts.h"
#include "content/screens/menu/MenuParts.h"
#include "engine/core/EnumName.h"
#include "framework/UpdateManager.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UINoticeManager.h"
#include "meta/MenuLevel.h"
#include "meta/TabMenu.h"

using namespace engine;
using UISystems::UIManager;

namespace content {
namespace {

// Coins change in many places, so the talents' dot looks at them once a second.
class TalentNoticeWatch : public Component {
    void Start() override {
        UIManager& ui = *UIManager::instance();
        UIManager::onMenuSet.Add(&ui, &UIManager::UpdateNotice);
        UpdateManager::Instance()->OnUpdateSecond.Add(&ui, &UIManager::UpdateNotice);
    }
};

// The tab's enum value is used as its index in `tabs`, so the two orders must agree.
void AddTabNotice(const TabMenu& tabMenu, TabMenu::Menu tab, NoticeKey key) {
    AddNotice(tabMenu.tabs[static_cast<int>(tab)].button, EnumName(key), {14, 14});
}

}  // namespace

void BuildMenuPages(SceneParts& scene) {
    // The stage comes first because the equipment and talents pages both show the picture it
    // returns.
    const Shared<Sprite> heroView = BuildHeroStage(scene);
    BuildCardsPage(scene);
    BuildEquipmentPage(scene, heroView);
    BuildTalentsPage(scene, heroView);
    BuildChests(scene);
    BuildNewHeroScreen(scene);

    AddTabNotice(*scene.menu->tabMenu, TabMenu::Menu::Equipment_Menu, NoticeKey::Equipment);
    AddTabNotice(*scene.menu->tabMenu, TabMenu::Menu::Talent_Menu, NoticeKey::Talent);
    scene.menu->Owner().Add<TalentNoticeWatch>();
}

}  // namespace content
