#include "content/screens/Screens.h"

#include "content/kit/Kit.h"
#include "content/scenes/SceneParts.h"
#include "framework/screens/TextNotiEffect.h"
#include "framework/screens/UIManager.h"

using namespace engine;

namespace content {
namespace {

// From the back to the front.
void AddGroups(UISystems::UIManager& ui, Object& canvas) {
    ui.GAME = AddScreen(canvas, "GameScreen");
    ui.MENU = AddScreen(canvas, "MenuScreen");
    ui.MENUGAME = AddScreen(canvas, "SkillPickScreen");
    ui.MENUPAUSE = AddScreen(canvas, "PauseScreen");
    ui.LEVELCOMPLETE = AddScreen(canvas, "WinScreen");
    ui.GAMEOVER = AddScreen(canvas, "LossScreen");
    ui.REWARDITEM = AddScreen(canvas, "NewHeroScreen");
    ui.SETTINGS = AddScreen(canvas, "SettingsScreen");
    ui.NOTIBOX = AddScreen(canvas, "NoticeScreen");
    ui.TUTORIAL = AddScreen(canvas, "TutorialScreen");
    ui.LOADING = AddScreen(canvas, "CurtainScreen");
}

// The manager writes to these, but nothing gives them a true value.
void AddHiddenReadouts(UISystems::UIManager& ui) {
    UiRect& hidden = AddRect(ui.GAME, "Hidden");
    hidden.Owner().SetActive(false);
    ui.progressBar = AddBar(hidden, "Progress", Place::Top({400, 30})).slider;
    ui.levelText = AddLabel(hidden, "Level", Place::Top({400, 60}));
}

void AddToast(Object& canvas) {
    Object& toast = AddRect(canvas, "Toast").Owner();
    toast.Add<TextNotiEffect>().textNoti = AddLabel(toast, "Text", Place::Center({860, 120}), {.size = TextSize::Title});
}

}  // namespace

void BuildScreens(SceneParts& scene) {
    Object& canvas = CreateCanvas("Canvas").Owner();
    scene.canvas = canvas;
    scene.ui = canvas.Add<UISystems::UIManager>();
    AddGroups(*scene.ui, canvas);
    AddHiddenReadouts(*scene.ui);
    AddToast(canvas);
}

}  // namespace content
