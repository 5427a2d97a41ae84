/*
 * Builds the settings popup in the manager's SETTINGS group, with a row each for sound, music and
 * vibration and a tuning panel for testers. The UISetting component on the group holds the
 * switches and number fields. A tap on a row's switch flips its UIToggleSwitch, while the tuning
 * values go through SaveVibration when Save is pressed. The manager and its groups must be built
 * beforehand.
 */
#include "content/screens/SettingsScreen.h"

#include "content/kit/Kit.h"
#include "content/scenes/SceneParts.h"
#include "framework/screens/PopOut.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/Audio_Manager.h"
#include "framework/sound/UISetting.h"
#include "framework/widgets/FPSDisplay.h"
#include "framework/widgets/SecretClickTrigger.h"
#include "framework/widgets/UIToggle.h"

using namespace engine;
using namespace UISystems;

namespace content {
namespace {

constexpr float kRowHeight = 150;

// Makes one of a switch's two looks. Both faces join the same group, which ties them together as
// one choice.
UIToggle& AddFace(UIToggleGroup& faces, bool isOn) {
    UIToggle& face = AddSwitchFace(faces, isOn ? "On" : "Off", isOn).Add<UIToggle>();
    face.group = faces;
    return face;
}

UIToggleSwitch& AddSwitchRow(Parent list, const std::string& caption, const std::string& icon) {
    const Image& row = AddWell(list, caption + "Row", Place::Sized({740, kRowHeight}));
    AddIcon(row, "Icon", Place::Left(Vec2(100), {26, 0}), icon);
    AddLabel(row, "Caption", Place::Left({330, 90}, {150, 0}),
             {.text = caption, .size = TextSize::Heading, .color = UiColors::Ink, .align = Align::Start});

    // The group, the switch and the button share this object, so a tap anywhere in its 220 by 120
    // area counts, whichever face is showing.
    Object& widget = AddRect(row, caption + "Switch", Place::Right({220, 120}, {24, 0})).Owner();
    UIToggleGroup& faces = widget.Add<UIToggleGroup>();
    UIToggleSwitch& toggle = widget.Add<UIToggleSwitch>();
    toggle.ToggleOn = AddFace(faces, true);
    toggle.ToggleOff = AddFace(faces, false);
    // The handler passes on the opposite of the current value, so one button serves both
    // directions. The click is played after the new value is set. The captured switch lives on the
    // same object as the button.
    widget.Add<Button>().onClick.Add(&toggle, [&toggle] {
        toggle.SetValue(!toggle.Value());
        Audio_Manager::instance()->play("Click");
    });
    return toggle;
}

// The caption also names the number field, and x places both, so the label stays above its field.
// The fields are 240 wide: at x 40 and 300 they leave a gap of 20.
NumberField& AddTuningField(Parent panel, const std::string& caption, float x) {
    AddLabel(panel, caption + "Caption", Place::TopLeft({240, 50}, {x, 36}),
             {.text = caption, .size = TextSize::Small, .color = UiColors::Ink});
    return AddNumberField(panel, caption, Place::BottomLeft({240, 120}, {x, 44}));
}

// For testers, behind a run of taps on the title: the strength of the light pulse, and the frame rate.
void AddTuningPanel(UISetting& settings, const Popup& popup) {
    // The offset of -290 with a height of 260 puts the panel under the popup, 30 below its lower
    // edge and just as wide.
    const Image& panel = AddPanel(popup.panel, "Tuning", Place::Bottom({836, 260}, {0, -290}));
    settings._inputAmplitude = AddTuningField(panel, "Amplitude", 40);
    settings._inputDuration = AddTuningField(panel, "Duration", 300);
    AddButton(panel, "SaveVibration", Place::BottomRight({230, 120}, {40, 44}), {.text = "Save"})
        .button.onClick.Add(&settings, &UISetting::SaveVibration);
    panel.Owner().Add<FPSDisplay>().fpsText = AddLabel(panel, "FrameRate", Place::TopRight({230, 50}, {40, 36}),
                                                       {.size = TextSize::Small, .color = UiColors::SoftInk});

    // The trigger links the two ends: testObject is the panel to reveal, and btnActive is the
    // button that counts the taps.
    SecretClickTrigger& trigger = settings.Owner().Add<SecretClickTrigger>();
    trigger.testObject = panel.Owner();
    popup.title->Owner().SetName("SettingsTitle");
    trigger.btnActive = popup.title->Owner().Add<Button>();
    // A scale of 1 keeps the title at full size when pressed, so it does not look like a button.
    trigger.btnActive->pressedScale = 1;
}

}  // namespace

void BuildSettingsScreen(SceneParts& scene) {
    UIManager& ui = *scene.ui;
    const Popup popup =
        AddPopup(ui.SETTINGS, "SettingsPopup", {.title = "Settings", .size = {836, 680}, .closeName = "CloseSettings"});
    // The popup was given a closeName, and its close button is used here without a check. Clearing
    // that name means this line has to change too.
    popup.close->onClick.Add(&ui, &UIManager::CloseSettings);
    PopOut& popOut = popup.panel.Owner().Add<PopOut>();
    popOut.inplace = true;
    popOut.threshold = 1.04f;

    UISetting& settings = ui.SETTINGS->Owner().Add<UISetting>();
    // Three rows of 150 with two gaps of 22 take 494 in height, which the popup's 680 has to hold
    // along with its title.
    const VerticalLayout& list = AddColumn(popup.body, "Switches", Place::Fill(), {.spacing = 22});
    settings._toggleSwitchSound = AddSwitchRow(list, "Sound", "sound");
    settings._toggleSwitchMusic = AddSwitchRow(list, "Music", "music");
    settings._toggleSwitchHaptic = AddSwitchRow(list, "Vibration", "vibration");
    AddTuningPanel(settings, popup);
}

}  // namespace content
