#include "content/scenes/GameScene.h"

#include "content/scenes/BaseWall.h"
#include "content/scenes/Battle.h"
#include "content/scenes/Cameras.h"
#include "content/scenes/Ground.h"
#include "content/scenes/Level.h"
#include "content/scenes/PlayerData.h"
#include "content/scenes/Rider.h"
#include "content/scenes/SafeZone.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenery.h"
#include "content/scenes/Services.h"
#include "content/scenes/Slots.h"
#include "content/scenes/SpawnIndicators.h"
#include "content/scenes/TimedRun.h"
#include "content/scenes/TroopLine.h"
#include "content/screens/BuildPanel.h"
#include "content/screens/Conveyor.h"
#include "content/screens/GuidePages.h"
#include "content/screens/Hud.h"
#include "content/screens/MainMenu.h"
#include "content/screens/PauseScreen.h"
#include "content/screens/ResultScreens.h"
#include "content/screens/Screens.h"
#include "content/screens/SettingsScreen.h"
#include "content/screens/SkillPickScreen.h"
#include "content/screens/WallCard.h"
#include "content/screens/menu/MenuPages.h"
#include "content/tutorial/Lessons.h"
#include "engine/scene/Object.h"

namespace content {

// Components wake and start in the order they are built, so the order of this list matters: the saved data comes before
// all that shows it. The level's owner wakes early and starts last.
void BuildGameScene() {
    SceneParts scene;
    BuildDataManager(scene);
    scene.managers = engine::Object::Create("Managers");
    scene.world = engine::Object::Create("World");
    BuildLevel(scene);
    BuildServices(scene);

    // The field.
    BuildGround(scene);
    BuildCameras(scene);
    BuildBaseWall(scene);
    BuildSafeZone(scene);
    BuildScenery(scene);

    // The screens of a level.
    BuildScreens(scene);
    BuildHud(scene);
    BuildConveyor(scene);
    BuildSkillPick(scene);
    BuildPauseScreen(scene);
    BuildResultScreens(scene);

    // What plays on the field. The indicators look for the rider when they wake.
    BuildBattle(scene);
    BuildRider(scene);
    BuildSlots(scene);
    BuildTroopLine(scene);
    BuildTimedRun(scene);
    BuildSpawnIndicators(scene);
    // Last on the HUD, so that it covers all the rest.
    BuildCraftPanel(scene);
    // Over everything on the pause screen.
    BuildFirstGuide(scene);

    // The menus.
    BuildMainMenu(scene);
    BuildWallCard(scene);
    BuildMenuPages(scene);
    BuildSettingsScreen(scene);

    BuildTutorial(scene);
}

}  // namespace content
