#pragma once

#include <string>

#include "content/kit/Basics.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/NumberField.h"

// The things a finger works. The name of each is what a playtest script taps.
namespace content {

// A button shows any of a text, an icon before it and a price. With both a text and a price it wants 150 of height.
struct ButtonOptions {
    std::string text;
    engine::Color color = UiColors::Green;
    std::string icon;
    std::string price;
    std::string priceIcon = "coin";
    float textSize = TextSize::Heading;
};
// The parts that were not asked for are null. Tinting `image` recolours the whole button.
struct ButtonParts {
    engine::Button& button;
    engine::Image& image;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> price;
    engine::Ref<engine::Image> priceIcon;
};
ButtonParts AddButton(Parent parent, std::string name, const Place& place, const ButtonOptions& options = {});

struct RoundButtonOptions {
    std::string icon;
    engine::Color color = UiColors::Blue;
    // A word across its foot.
    std::string caption;
};
ButtonParts AddRoundButton(Parent parent, std::string name, const Place& place, const RoundButtonOptions& options);
engine::Button& AddCloseButton(Parent parent, std::string name, const Place& place);

// A tab has two whole looks, and starts with the unselected one active. From 220 of height down to 120.
struct TabOptions {
    std::string text;
    std::string icon;
    engine::Color selectedColor = UiColors::Yellow;
    engine::Color color = UiColors::Dusk;
};
struct Tab {
    engine::Button& button;
    engine::Object& selected;
    engine::Object& unselected;

    void Select(bool value) const;
};
Tab AddTab(Parent parent, std::string name, const Place& place, const TabOptions& options);

// An on/off switch, about 220 by 120.
engine::Toggle& AddSwitch(Parent parent, std::string name, const Place& place, bool isOn = true);
// One look of the switch, filling its parent, for a switch that the game's own components drive.
engine::Object& AddSwitchFace(Parent parent, std::string name, bool isOn);

engine::NumberField& AddNumberField(Parent parent, std::string name, const Place& place);

// `place` is where a touch may start it.
engine::FloatingJoystick& AddJoystick(Parent parent, std::string name, const Place& place = Place::Fill());

}  // namespace content
