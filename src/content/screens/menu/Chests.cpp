/*
 * Builds the row of three reward chests on the menu, the progress bar behind them and the tooltip
 * that lists a chest's contents. Each chest is returned as a MilestoneChest and stored by index in
 * UIProgressReward, which also receives the chest table and the slider. ProgressUIManager is then
 * added to the menu's object and pointed at that view. The menu's level buttons get notices under
 * keys the view defines.
 */
#include "content/scenes/SceneParts.h"
#include "content/screens/IconLists.h"
#include "content/screens/menu/MenuPages.h"
#include "content/screens/menu/MenuParts.h"
#include "content/tables/Progression.h"
#include "engine/render/Sprite.h"
#include "framework/widgets/UIItemList.h"
#include "meta/MenuLevel.h"
#include "meta/ProgressUIManager.h"
#include "meta/UIProgressReward.h"
#include "meta/UIRewardInfo.h"

using namespace engine;

namespace content {
namespace {

constexpr float kChestSpacing = 320;
constexpr float kChestSize = 170;

struct ChestLook {
    const char* name;
    const char* icon;
    const char* goal;
};

// The position in this array is the milestone's index, so the order must match the milestones.
// BuildChests reads MILESTONE_COUNT entries, so there must be at least that many.
constexpr std::array kChests{
    ChestLook{"WoodChest", "icons/chest_wood", "Half the waves"},
    ChestLook{"SilverChest", "icons/chest_silver", "Victory"},
    ChestLook{"GoldChest", "icons/chest_gold", "Flawless"},
};

// The rays are added before the button, so they stay behind the chest. The name serves both the
// button and, with "Place" added, the rect around it.
UIProgressReward::MilestoneChest AddChest(Parent panel, const ChestLook& look, float x) {
    UiRect& place = AddRect(panel, std::string(look.name) + "Place", Place::Top(Vec2(kChestSize), {x, 14}));
    Object& shine = AddRect(place, "Shine").Owner();
    AddRays(shine, Place::Fill(-70), UiColors::Yellow);

    const UiRect& button = AddRect(place, look.name);
    AddLabel(place, "Goal", Place::Bottom({300, 48}, {0, -48}), {.text = look.goal, .size = TextSize::Small});
    const Shared<Sprite> closed = Sprites::Get(look.icon);
    // The first two states share the closed picture and the third uses the one whose name ends in
    // "_open". An icon added to kChests therefore needs both pictures.
    return {.rectTransform = place,
            .chestButton = button.Owner().Add<Button>(),
            .icon = AddIcon(button, "Icon", Place::Fill(), look.icon),
            .readyEffect = shine,
            .chestSprites = {closed, closed, Sprites::Get(std::string(look.icon) + "_open")}};
}

// It starts on the first chest, and keeps this place above whichever it moves to.
UIRewardInfo& AddTooltip(Parent chest) {
    Image& bubble = AddPanel(chest, "ChestTooltip", Place::Top({380, 220}, {0, -240}));
    AddImage(bubble, "Tail", Place::Bottom({64, 48}, {0, -28}), {.sprite = UiSprites::Tail, .color = UiColors::Cream});
    auto& tooltip = bubble.Owner().Add<UIRewardInfo>();
    tooltip.canvasGroup = bubble.Owner().Add<CanvasGroup>();
    tooltip.uIItemList = AddRewardList(bubble, "Contents", Place::Inset({.bottom = 10}), 150);
    tooltip.Hide();
    return tooltip;
}

}  // namespace

void BuildChests(SceneParts& scene) {
    MenuLevel& menu = *scene.menu;
    const Image& panel = AddPanel(scene.chestArea, "Chests", Place::Fill(), UiColors::Dusk);
    auto& view = panel.Owner().Add<UIProgressReward>();
    view.menuLevel = menu;
    view.progressRewardConfig = ChestTable();
    // The bar is 640 long, from the centre of the first chest to the centre of the last. It is
    // added before them, so the chests stand over it.
    view.progressSlider =
        AddBar(panel, "Progress", Place::Top({2 * kChestSpacing, 36}, {0, 100}), {.color = UiColors::Yellow}).slider;
    for (int i = 0; i < UIProgressReward::MILESTONE_COUNT; ++i) {
        // Gives x of -320, 0 and 320. The 1 is the middle index, so the row is centred for three
        // chests only.
        view.milestoneChests[i] = AddChest(panel, kChests[i], (i - 1) * kChestSpacing);
    }
    // Needs the first chest's rect, so it must follow the loop.
    view.uiRewardInfo = AddTooltip(view.milestoneChests[0].rectTransform);
    // The tooltip rises over whatever stands above the chests.
    scene.chestArea->SetAsLastSibling();

    menu.progressUIManager = menu.Owner().Add<ProgressUIManager>();
    menu.progressUIManager->progressReward = view;
    AddNotice(menu.previousLevelButton, UIProgressReward::kEarlierNotice);
    AddNotice(menu.nextLevelButton, UIProgressReward::kLaterNotice);
}

}  // namespace content
