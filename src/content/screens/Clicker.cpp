/*
 * Builds a tap button with a level, an experience bar, a combo bar and a pair of animated icons
 * beside the button. BuildClicker creates the ClickerController first and then hands it each
 * widget as it is made. Taps go straight from the button to the controller's OnClick.
 */
#include "content/screens/Clicker.h"

#include "content/kit/Kit.h"
#include "content/models/Motions.h"
#include "engine/anim/Animator.h"
#include "run/timed/ClickerController.h"
#include "run/timed/UIAnimationAutoClicker.h"
#include "run/timed/UIComboSlider.h"
#include "run/timed/UIFloatingTextController.h"

using namespace engine;

namespace content {
namespace {

void BuildFloatingText(Object& root) {
    Place::Sized({240, 70}).ApplyTo(root);
    root.Add<Label>().SetFontSize(TextSize::Heading);
}

// The animator sits on the holder and swings the child by its name, so the child must stay "Icon".
// Only the child turns, while the holder keeps its place.
Animator& AddBeatingIcon(Object& parent, const std::string& icon, const Place& place, Vec3 swing) {
    UiRect& holder = AddRect(parent, icon, place);
    AddIcon(holder, "Icon", Place::Fill(), icon);
    Animator& animator = holder.Owner().Add<Animator>();
    animator.SetController(std::make_shared<AnimatorController>(motions::Only(Clip::Loop().Swing("Icon", swing))));
    return animator;
}

UIAnimationAutoClicker& AddAutoClicker(Object& root) {
    // The icons take 130 at either end of 520, which leaves 260 in the middle, exactly the width
    // of the tap button.
    Object& object = AddRect(root, "AutoClicker", Place::Bottom({520, 260})).Owner();
    UIAnimationAutoClicker& autoClicker = object.Add<UIAnimationAutoClicker>();
    // On the parent of both icons, so one alpha fades them together.
    autoClicker._canvasGroup = object.Add<CanvasGroup>();
    autoClicker._animatorHamer = AddBeatingIcon(object, "hammer", Place::Right({130, 130}), {0, 0, 35});
    autoClicker._animatorClicker = AddBeatingIcon(object, "hand", Place::Left({130, 130}), {0, 0, -15});
    return autoClicker;
}

void BuildClicker(Object& root) {
    Place::Center({640, 460}).ApplyTo(root);
    ClickerController& clicker = root.Add<ClickerController>();
    root.Add<UIFloatingTextController>().floatingTextPrefab = Prefab("ClickerText", BuildFloatingText);

    clicker._levelText = AddPill(root, "Level", Place::TopLeft({190, 72}), "experience").label;
    // Its middle lies at 8 + 56 / 2 = 36, level with that of the pill, which is 72 high.
    const Bar experience =
        AddBar(root, "Experience", Place::TopRight({420, 56}, {0, 8}), {.color = UiColors::Blue, .text = "0"});
    clicker._experienceSlider = experience.slider;
    clicker._experienceText = experience.label;

    const Bar combo =
        AddBar(root, "Combo", Place::TopBand(64, 100), {.color = UiColors::Yellow, .value = 0, .text = "x1"});
    // Sits on the slider's own object, beside the component it belongs to.
    clicker.uiComboSlider = combo.slider.Owner().Add<UIComboSlider>();

    Button& button =
        AddRoundButton(root, "Tap", Place::Bottom({260, 260}), {.icon = "experience", .color = UiColors::Yellow})
            .button;
    button.onClick.Add(&clicker, &ClickerController::OnClick);
    clicker._buttonHandle = button.Owner();
    clicker.uIAnimationAutoClicker = AddAutoClicker(root);
}

}  // namespace

Prefab ClickerPrefab() {
    return {"Clicker", BuildClicker};
}

}  // namespace content
