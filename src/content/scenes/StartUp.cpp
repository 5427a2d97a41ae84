/*
 * Creates the object that starts the tween driver and the toast message. The toast is passed on as
 * a prefab, with its window, text and click handler wired together in BuildToast.
 */
#include "content/scenes/StartUp.h"

#include "content/kit/Kit.h"
#include "framework/startup/FloatingMessage.h"
#include "framework/startup/Initialiser.h"
#include "framework/startup/SaveWatch.h"
#include "framework/tween/TweenInitModule.h"

using namespace engine;
using namespace Corvex;

namespace content {
namespace {

constexpr int kToastOrder = 90;
// Each damage number keeps three cases running, and a big battle shows hundreds.
constexpr int kTweenCapacity = 2000;

void BuildToast(Object& root) {
    root.Add<Canvas>().sortingOrder = kToastOrder;
    Image& window = AddRounded(root, "Toast", Place::Bottom({900, 130}, {0, 460}), UiColors::Smoke);
    FloatingMessage& toast = root.Add<FloatingMessage>();
    toast.windowRectTransform = window.GetRect();
    toast.windowCanvasGroup = window.Owner().Add<CanvasGroup>();
    toast.floatingText = AddLabel(window, "Text", Place::Center({820, 60}), {.wrap = true, .fit = TextFit::Height});
    // The whole window is the button, so a tap anywhere on the toast reaches OnPanelClick.
    window.Owner().Add<Button>().onClick.Add(&toast, &FloatingMessage::OnPanelClick);
    root.Add<SaveWatch>();
}

}  // namespace

void BuildStartUp() {
    const auto tweens = MakeShared<QuarnTween::TweenInitModule>();
    tweens->tweensUpdateCount = kTweenCapacity;
    const auto toast = MakeShared<FloatingMessageInitModule>();
    toast->canvas = Prefab("ToastCanvas", BuildToast);

    // The setup step captures the two local modules by reference, so it has to run before this
    // function returns. The settings take shared pointers, which keep the modules alive
    // afterwards.
    Object::Create("Initialiser").Add<Initialiser>([&](Initialiser& initialiser) {
        initialiser.initSettings = {.coreModules = {tweens}, .initModules = {toast}};
    });
}

}  // namespace content
