/*
 * Builds the controls by putting the working component on an outer object and its pictures and
 * text on children below. Buttons, tabs and switches first pass their place through
 * AtLeastFingerSized, so a small place still gives a usable target. Slabs and discs supply the
 * shared look, and the parts are handed back so that callers can retint or refill them later.
 */
#include "content/kit/Buttons.h"

#include "content/kit/Containers.h"
#include "content/kit/Readouts.h"

using namespace engine;

namespace content {
namespace {

// The top of a button, without its outline and the lip below.
constexpr Padding kFace{20, 8, 20, 22};
constexpr Color kGloss = UiColors::White.WithAlpha(0.4f);

// Where the two anchors of an axis meet, sizeDelta is the size itself and can be raised to the
// minimum. On a stretched axis it is only a difference from the parent's size, so that axis is
// left alone and may still come out smaller.
Place AtLeastFingerSized(Place place) {
    for (const int axis : {0, 1}) {
        if (place.anchorMin[axis] != place.anchorMax[axis]) continue;
        place.sizeDelta[axis] = std::max(place.sizeDelta[axis], kSmallestButton);
    }
    return place;
}

// A part of the parent given in fractions of it, so that it scales along.
Place Share(Vec2 min, Vec2 max) {
    return {.anchorMin = min, .anchorMax = max, .sizeDelta = Vec2(0)};
}

// The gloss is a translucent white child, so tinting the slab alone recolours the button and keeps
// the shine.
Image& AddSlab(Parent parent, std::string name, const Place& place, Color color) {
    Image& slab = AddImage(parent, std::move(name), place, {.sprite = UiSprites::Button, .color = color});
    AddImage(slab, "Gloss", Place::Fill(), {.sprite = UiSprites::Gloss, .color = kGloss});
    return slab;
}

Image& AddDisc(Parent parent, std::string name, const Place& place, Color color) {
    Image& disc = AddImage(parent, std::move(name), place, {.sprite = UiSprites::RoundButton, .color = color});
    AddImage(disc, "Gloss", Place::Fill(), {.sprite = UiSprites::RoundGloss, .color = kGloss});
    return disc;
}

// Sets only the parts it creates, leaving the other references null. With neither icon nor text it
// would still add an empty label, which is why AddButton checks for a caption before calling.
void AddCaption(ButtonParts& parts, Parent face, const Place& place, const ButtonOptions& options, float size) {
    if (options.icon.empty()) {
        parts.label = AddLabel(face, "Label", place, {.text = options.text, .size = size});
    } else if (options.text.empty()) {
        parts.icon = AddIcon(face, "Icon", place, options.icon);
    } else {
        const IconText line =
            AddIconText(face, "Caption", place, {.icon = options.icon, .text = options.text, .size = size});
        parts.icon = line.icon;
        parts.label = line.label;
    }
}

Object& AddTabLook(Parent tab, std::string name, const TabOptions& options, bool selected) {
    // The unselected slab starts 16 lower, which makes the chosen tab stand taller than its
    // neighbours.
    const Image& slab = AddSlab(tab, std::move(name), Place::Inset({0, selected ? 0.0f : 16.0f, 0, 0}),
                                selected ? options.selectedColor : options.color);
    const UiRect& face = AddRect(slab, "Face", Place::Inset(kFace));
    if (options.icon.empty()) {
        AddLabel(face, "Label", Place::Fill(), {.text = options.text});
    } else if (options.text.empty()) {
        AddIcon(face, "Icon", Place::Fill(6), options.icon);
    } else {
        // The chosen tab's icon swells out over its top.
        AddIcon(face, "Icon", Place::Inset({0, selected ? -34.0f : 4.0f, 0, 38}), options.icon);
        AddLabel(face, "Label", Place::BottomBand(44, 0, -8),
                 {.text = options.text, .size = selected ? TextSize::Small : TextSize::Tiny});
    }
    return slab.Owner();
}

}  // namespace

ButtonParts AddButton(Parent parent, std::string name, const Place& place, const ButtonOptions& options) {
    Image& image = AddSlab(parent, std::move(name), AtLeastFingerSized(place), options.color);
    ButtonParts parts{image.Owner().Add<Button>(), image};
    const UiRect& face = AddRect(image, "Face", Place::Inset(kFace));

    const bool hasCaption = !options.text.empty() || !options.icon.empty();
    const bool hasPrice = !options.price.empty();
    const bool twoLines = hasCaption && hasPrice;
    // Two lines share the face, so both are set at 0.8 of the text size. On a button 150 high the
    // face is 120: the price takes the lowest 66 and the caption runs from 60 to about 116, a
    // slight overlap that gives each line more height.
    const float size = options.textSize * (twoLines ? 0.8f : 1);
    if (hasCaption) AddCaption(parts, face, Share({0, twoLines ? 0.5f : 0}, {1, twoLines ? 0.97f : 1}), options, size);
    if (hasPrice) {
        const IconText line = AddIconText(face, "Price", Share({0, 0}, {1, twoLines ? 0.55f : 1}),
                                          {.icon = options.priceIcon, .text = options.price, .size = size});
        parts.priceIcon = line.icon;
        parts.price = line.label;
    }
    return parts;
}

ButtonParts AddRoundButton(Parent parent, std::string name, const Place& place, const RoundButtonOptions& options) {
    Image& image = AddDisc(parent, std::move(name), AtLeastFingerSized(place), options.color);
    ButtonParts parts{image.Owner().Add<Button>(), image};
    // Takes 60% of the disc each way, centred at 0.54 of the height, a little above the middle to
    // allow for the lip at the foot.
    parts.icon = AddIcon(image, "Icon", Share({0.2f, 0.24f}, {0.8f, 0.84f}), options.icon);
    if (!options.caption.empty()) {
        // The negative insets let the caption hang 12 below the disc and 24 past each side, so a
        // word can be wider than the button.
        parts.label = AddLabel(image, "Label", Place::BottomBand(44, -12, -24),
                               {.text = options.caption, .size = TextSize::Small});
    }
    return parts;
}

Button& AddCloseButton(Parent parent, std::string name, const Place& place) {
    return AddRoundButton(parent, std::move(name), place, {.icon = UiSprites::Close, .color = UiColors::Red}).button;
}

// Switches both looks together, so exactly one is active after each call. It can be const because
// the members are references to objects that live in the scene.
void Tab::Select(bool value) const {
    selected.SetActive(value);
    unselected.SetActive(!value);
}

Tab AddTab(Parent parent, std::string name, const Place& place, const TabOptions& options) {
    // The Button sits on the tab's own object, not on either look, so hiding a look does not
    // switch off the control.
    Button& button = AddRect(parent, std::move(name), AtLeastFingerSized(place)).Owner().Add<Button>();
    const Tab tab{button, AddTabLook(button, "Selected", options, true),
                  AddTabLook(button, "Unselected", options, false)};
    tab.Select(false);
    return tab;
}

Toggle& AddSwitch(Parent parent, std::string name, const Place& place, bool isOn) {
    Toggle& toggle = AddRect(parent, std::move(name), AtLeastFingerSized(place)).Owner().Add<Toggle>();
    toggle.onFace = AddSwitchFace(toggle, "On", true);
    toggle.offFace = AddSwitchFace(toggle, "Off", false);
    // Set last, once both faces are assigned, so that the starting state has both looks to work
    // on.
    toggle.SetOn(isOn);
    return toggle;
}

Object& AddSwitchFace(Parent parent, std::string name, bool isOn) {
    constexpr float kTrackHeight = 80;
    constexpr float kKnob = 100;
    const UiRect& face = AddRect(parent, std::move(name));
    // The radius passed is the full track height of 80, more than the half needed for a pill, so
    // the ends stay round.
    const Image& rim = AddRounded(face, "Rim", Place::MiddleBand(kTrackHeight, 0, 6), UiColors::Ink, kTrackHeight);
    Image& track = AddWell(rim, "Track", Place::Fill(5), isOn ? UiColors::Green : UiColors::Grey);
    track.borderScale = 2;
    // Keeps the word clear of the knob, which is 100 wide: "ON" leaves 100 free at the right and
    // 24 at the left, and "OFF" mirrors that.
    AddLabel(face, "Label", Place::Inset({isOn ? 24 : kKnob, 0, isOn ? kKnob : 24, 0}),
             {.text = isOn ? "ON" : "OFF", .size = TextSize::Small});
    AddDisc(face, "Knob", isOn ? Place::Right(Vec2(kKnob)) : Place::Left(Vec2(kKnob)), UiColors::White);
    return face.Owner();
}

NumberField& AddNumberField(Parent parent, std::string name, const Place& place) {
    // The field shares the well's object, so the hollow that is seen is also the control.
    NumberField& field = AddWell(parent, std::move(name), place).Owner().Add<NumberField>();
    field.label = AddLabel(field, "Text", Place::Fill(12), {.color = UiColors::Ink});
    return field;
}

FloatingJoystick& AddJoystick(Parent parent, std::string name, const Place& place) {
    const UiRect& area = AddRect(parent, std::move(name), place);
    const Image& base = AddImage(area, "Base", Place::Center(Vec2(260)), {.sprite = UiSprites::StickBase});
    // The knob is a child of the base, so its position is relative to the base and it follows when
    // the base is moved.
    const Image& knob = AddDisc(base, "Knob", Place::Center(Vec2(124)), UiColors::White);
    return area.Owner().Add<FloatingJoystick>([&](FloatingJoystick& joystick) {
        joystick.background = base.GetRect();
        joystick.handle = knob.GetRect();
    });
}

}  // namespace content
