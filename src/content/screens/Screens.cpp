/*
 * Creates the canvas and the UIManager on it, and then a group for every screen, which the other
 * builders look up through scene.ui. It also fills the parts that belong to no single screen: the
 * hidden readouts, the loading curtain and the toast. This has to run before any builder that
 * reads scene.ui or scene.canvas.
 */
#include "content/screens/Screens.h"

#include "content/kit/Kit.h"
#include "content/scenes/SceneParts.h"
#include "framework/screens/TextNotiEffect.h"
#include "framework/screens/UILoading.h"
#include "framework/screens/UIManager.h"

using namespace engine;

namespace content {
namespace {

// From the back to the front.
void AddGroups(UISystems::UIManager& ui, Object& canvas) {
    // The order of these calls sets what covers what: a screen moved up in the list would fall
    // behind those after it. The curtain comes last, so it covers every other group.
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
    // Both readouts hang under one inactive object, so they stay out of sight while the manager's
    // pointers to them remain set.
    UiRect& hidden = AddRect(ui.GAME, "Hidden");
    hidden.Owner().SetActive(false);
    ui.progressBar = AddBar(hidden, "Progress", Place::Top({400, 30})).slider;
    ui.levelText = AddLabel(hidden, "Level", Place::Top({400, 60}));
}

void AddToast(Object& canvas) {
    Object& toast = AddRect(canvas, "Toast").Owner();
    toast.Add<TextNotiEffect>().textNoti =
        AddLabel(toast, "Text", Place::Center({860, 120}), {.size = TextSize::Title});
}

// Two leaves of a gate. Each is larger than its half of the screen, so that no edge shows when they swing.
void AddCurtain(CanvasGroup& group) {
    constexpr float kSpare = 200;
    const auto addLeaf = [&group](const char* name, float anchorX, float outwards) -> Object& {
        // Each leaf is anchored to half the width: 0 to 0.5 on the left, 0.5 to 1 on the right.
        // The size delta adds 400 in height, 200 above and 200 below.
        const Place place{.anchorMin = {anchorX, 0}, .anchorMax = {anchorX + 0.5f, 1}, .sizeDelta = {0, 2 * kSpare}};
        Object& leaf = AddRect(group, name, place).Owner();
        // A negative inset pushes the panel past its parent, here by 200 on the outer side alone.
        // The inner edges stay at 0, so the closed leaves meet in the middle.
        AddPanel(leaf, "Leaf", Place::Inset({outwards < 0 ? -kSpare : 0, 0, outwards > 0 ? -kSpare : 0, 0}),
                 UiColors::Night);
        return leaf;
    };
    UILoading& curtain = group.Owner().Add<UILoading>();
    curtain._canvasGroup = group;
    curtain._left = addLeaf("Left", 0, -1);
    curtain._right = addLeaf("Right", 0.5f, 1);
    // A leaf is half the canvas wide, and 0.6 of the reference width is slightly more than that.
    // The right offset mirrors the left.
    curtain._leftOffset = -Canvas::kReferenceSize.x * 0.6f;
    curtain._rightOffset = -curtain._leftOffset;
    // The emblem is 400 wide and starts 200 left of the right leaf's edge, so it is centred on the
    // seam and moves with that leaf.
    AddIcon(curtain._right, "Emblem", Place::Left(Vec2(400), {-200, 0}), "emblem");
}

}  // namespace

void BuildScreens(SceneParts& scene) {
    Object& canvas = CreateCanvas("Canvas").Owner();
    scene.canvas = canvas;
    scene.ui = canvas.Add<UISystems::UIManager>();
    // The groups must come before the next two calls, which build inside GAME and LOADING.
    AddGroups(*scene.ui, canvas);
    AddHiddenReadouts(*scene.ui);
    AddCurtain(*scene.ui->LOADING);
    AddToast(canvas);
}

}  // namespace content
