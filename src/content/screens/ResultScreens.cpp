/*
 * Builds the win and loss screens into the manager's LEVELCOMPLETE and GAMEOVER groups. Both call
 * AddResult for the common part, which gives each screen a UILevelComplete of its own and returns
 * the objects that can be animated. A single UIAnimator on the canvas receives those objects from
 * both screens. The canvas, the manager and its groups must therefore exist first.
 */
#include "content/screens/ResultScreens.h"

#include "content/kit/Kit.h"
#include "content/scenes/SceneParts.h"
#include "content/screens/IconLists.h"
#include "engine/render/ParticleSystem.h"
#include "framework/screens/UIAnimator.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIItemList.h"
#include "run/hud/UILevelComplete.h"

using namespace engine;

namespace content {
namespace {

// Heights above the middle of the screen.
constexpr float kEmblemY = 470;
constexpr float kRibbonY = 230;
// The panel is 470 high and so reaches from -325 up to 145, exactly where the ribbon, 170 high
// around 230, begins. Change one height or position and the other has to follow.
constexpr float kPanelY = -90;
constexpr float kButtonY = -480;

// These refer to objects in the scene and own nothing. The win screen passes on all three, the
// loss screen just the button.
struct ResultParts {
    Object& ribbon;
    Object& panel;
    Object& button;
};

// What the two screens share: the verdict, the chapter, its rewards and the way home.
ResultParts AddResult(Object& screen, std::string verdict, Color color, ButtonOptions button) {
    // The component sits on the screen's own object, so the labels, the list and the button of one
    // result do not mix with the other's.
    UILevelComplete& result = screen.Add<UILevelComplete>();

    Image& panel = AddPanel(screen, "Panel", Place::Center({920, 470}, {0, kPanelY}));
    result._txtChapter =
        AddLabel(panel, "Chapter", Place::TopBand(84, 36), {.size = TextSize::Title, .color = UiColors::Ink});
    AddLabel(panel, "Heading", Place::TopBand(50, 124),
             {.text = "Rewards", .size = TextSize::Small, .color = UiColors::SoftInk});
    result._itemList =
        AddRewardList(AddWell(panel, "RewardWell", Place::BottomBand(240, 48, 44)), "Rewards", Place::Fill());
    // A chapter is not played against the clock.
    result._textClearTime = AddLabel(panel, "ClearTime", Place::TopRight({200, 60}));
    // The label is still made and assigned, so _textClearTime refers to a real object even though
    // it is not shown.
    result._textClearTime->Owner().SetActive(false);

    const Ribbon ribbon =
        AddRibbon(screen, "Verdict", Place::Center({900, 170}, {0, kRibbonY}), std::move(verdict), color);
    Button& home = AddButton(screen, "Continue", Place::Center({500, 160}, {0, kButtonY}), button).button;
    // The button is called Continue on both screens, yet it runs OnHomeClick.
    home.onClick.Add(&result, &UILevelComplete::OnHomeClick);
    return {ribbon.image.Owner(), panel.Owner(), home.Owner()};
}

// Lays out three slots, with the middle one larger, and returns their container. The outer slots
// end at 245 + 105 = 350 from the centre, which is just half of the container's 700.
Object& AddStars(Object& screen) {
    Object& stars = AddRect(screen, "Stars", Place::Center({700, 280}, {0, kEmblemY})).Owner();
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        const float size = side == 0 ? 280 : 210;
        // For side -1 this gives x -245 and y -45, for 0 the centre, and for 1 x 245 and y -45.
        // The outer two thus sit lower.
        Image& slot =
            AddIcon(stars, "Slot", Place::Center(Vec2(size), {side * 245, std::abs(side) * -45}), "star_empty");
        // The left slot turns by 14, the right by -14, and the middle stays upright.
        slot.Owner().SetLocalEulerAngles({0, 0, side * -14});
        // The full star is a child of its empty slot, so it takes on the slot's place and tilt,
        // and hiding it leaves the empty one in view.
        AddIcon(slot, "Star", Place::Fill(), "star");
    }
    return stars;
}

// With playOnWake off, the burst waits to be started. The win screen puts the system in the
// manager's effectCompletes for that.
ParticleSystem& AddConfetti(Object& screen) {
    return ParticleSystem::AddTo(AddRect(screen, "Confetti", Place::Center({10, 10}, {0, kEmblemY})).Owner(),
                                 {.playOnWake = false,
                                  .burst = 90,
                                  .lifetime = {1.4f, 2.4f},
                                  .speed = {500, 1500},
                                  .size = {18, 32},
                                  .spin = {-400, 400},
                                  .gravity = 600,
                                  .drag = 2,
                                  .palette = {UiColors::Yellow, UiColors::Blue, UiColors::Red, UiColors::Green},
                                  .shape = EffectShape::Square,
                                  .overlay = true});
}

void BuildWinScreen(UISystems::UIManager& ui, UISystems::UIAnimator& animator) {
    Object& screen = ui.LEVELCOMPLETE->Owner();
    // The dimmer goes in first, then the rays, the stars and the result, so that each later part
    // is drawn over the earlier ones.
    AddDimmer(screen);
    AddImage(screen, "Rays", Place::Center({1100, 1100}, {0, kEmblemY - 80}),
             {.sprite = UiSprites::Rays, .color = UiColors::Yellow.WithAlpha(0.55f)});
    animator.starsContainer = AddStars(screen);
    const ResultParts parts = AddResult(screen, "Victory!", UiColors::Yellow, {.text = "Continue"});
    animator.topRibbon = parts.ribbon;
    animator.levelCompleteTextContainer = parts.panel;
    animator.nextButton = parts.button;
    ui.effectCompletes.Add(AddConfetti(screen));
}

void BuildLossScreen(UISystems::UIManager& ui, UISystems::UIAnimator& animator) {
    Object& screen = ui.GAMEOVER->Owner();
    AddDimmer(screen);
    AddImage(screen, "Glow", Place::Center({800, 800}, {0, kEmblemY}),
             {.sprite = UiSprites::Glow, .color = UiColors::Red.WithAlpha(0.45f)});
    AddIcon(screen, "Emblem", Place::Center({320, 320}, {0, kEmblemY}), "shield_broken");
    // The loss emblem, ribbon and panel are not given to the animator; homeButton is its one link
    // to this screen.
    animator.homeButton =
        AddResult(screen, "Defeat", UiColors::Red, {.text = "Continue", .color = UiColors::Blue}).button;
}

}  // namespace

void BuildResultScreens(SceneParts& scene) {
    // One animator serves both builders, which fill different fields of it. A second one would
    // split the win and loss parts between two components.
    auto& animator = scene.canvas->Add<UISystems::UIAnimator>();
    BuildWinScreen(*scene.ui, animator);
    BuildLossScreen(*scene.ui, animator);
}

}  // namespace content
