/*
 * Turns a place and a few options into text, pictures and the larger surfaces made of them. Images
 * are set up in Dress, which the plain, rounded, full-screen, ribbon and card builders all reach,
 * so a change there shows in every one of them. The compound builders hang their parts under the
 * first image and return references to the parts that a caller may want to change.
 */
#include "content/kit/Basics.h"

#include "engine/render/Sprite.h"

using namespace engine;

namespace content {
namespace {

constexpr float kOutline = 0.085f;
constexpr float kShadow = 0.075f;
// Text darker than this needs no outline.
constexpr float kDarkText = 0.6f;

constexpr Color kBackdropFoot = Color::Hex(0x70709c);
constexpr Padding kCardRim{14, 14, 14, 20};

// Works on an object that already has its rectangle, which lets AddImage and MakeCard share it. An
// empty sprite name skips the lookup and leaves the image's sprite as it was created.
Image& Dress(Object& object, const ImageOptions& options) {
    Image& image = object.Add<Image>();
    if (!options.sprite.empty()) image.sprite = Sprites::Get(options.sprite);
    image.color = options.color;
    image.borderScale = options.borderScale;
    image.blocksTouches = options.blocksTouches;
    return image;
}

Image& AddScreenFill(Parent parent, std::string name, Color color) {
    Image& image = AddImage(parent, std::move(name), Place::Fill(), {.color = color, .blocksTouches = true});
    image.fullBleed = true;
    return image;
}

}  // namespace

Label& AddLabel(Parent parent, std::string name, const Place& place, const LabelOptions& options) {
    const bool resizes = options.fit == TextFit::Width || options.fit == TextFit::Height;
    // Judged by the strongest channel, not the average: a pure red of (1, 0, 0) counts as light
    // and gets the outline and shadow, while a grey of 0.5 stays plain.
    const bool isLight = std::max({options.color.r, options.color.g, options.color.b}) > kDarkText;
    // A label that resizes itself to its text is pivoted on its anchor, so that it stays attached
    // there as it grows.
    Label& label = AddRect(parent, std::move(name), resizes ? place.PivotedOnAnchor() : place).Owner().Add<Label>();
    label.color = options.color;
    label.SetStyle({.size = options.size,
                    .align = options.align,
                    .verticalAlign = options.verticalAlign,
                    .wrap = options.wrap,
                    .fit = options.fit,
                    .outline = isLight ? kOutline : 0,
                    .shadow = isLight ? kShadow : 0,
                    .outlineColor = UiColors::Ink});
    label.SetText(options.text);
    return label;
}

Image& AddImage(Parent parent, std::string name, const Place& place, const ImageOptions& options) {
    return Dress(AddRect(parent, std::move(name), place).Owner(), options);
}

Image& AddIcon(Parent parent, std::string name, const Place& place, const std::string& icon) {
    // "coin" becomes "icons/coin", while "equipments/01" has a slash and is used as it stands. An
    // empty name must also pass unchanged, or the prefix would turn it into a lookup of "icons/".
    const bool isAddress = icon.empty() || icon.find('/') != std::string::npos;
    Image& image = AddImage(parent, std::move(name), place, {.sprite = isAddress ? icon : "icons/" + icon});
    image.keepAspect = true;
    return image;
}

Image& AddRounded(Parent parent, std::string name, const Place& place, Color color, float radius) {
    // Scales the sprite's border from the radius it was drawn with, so asking for half of
    // kRoundedRadius gives a borderScale of 0.5.
    return AddImage(parent, std::move(name), place,
                    {.sprite = UiSprites::Rounded, .color = color, .borderScale = radius / kRoundedRadius});
}

Image& AddPanel(Parent parent, std::string name, const Place& place, Color color) {
    return AddImage(parent, std::move(name), place,
                    {.sprite = UiSprites::Panel, .color = color, .blocksTouches = true});
}

Image& AddWell(Parent parent, std::string name, const Place& place, Color color) {
    return AddImage(parent, std::move(name), place, {.sprite = UiSprites::Well, .color = color});
}

Image& AddDimmer(Parent parent, Color color) {
    return AddScreenFill(parent, "Dimmer", color);
}

Image& AddBackdrop(Parent parent, Color color) {
    Image& backdrop = AddScreenFill(parent, "Backdrop", color);
    backdrop.bottomTint = kBackdropFoot;
    return backdrop;
}

Ribbon AddRibbon(Parent parent, std::string name, const Place& place, std::string title, Color color) {
    Image& image = AddImage(parent, std::move(name), place, {.sprite = UiSprites::Ribbon, .color = color});
    // The rectangle's height is read here, so the place must already give it one. A ribbon half as
    // high as its sprite gets a scale of 0.5, which shrinks the side insets from 84 to 42 and the
    // title's text size by half.
    const float scale = image.borderScale = image.GetRect().Height() / image.sprite->size.y;
    const Padding face{84 * scale, 6 * scale, 84 * scale, 38 * scale};
    return {image,
            AddLabel(image, "Title", Place::Inset(face), {.text = std::move(title), .size = TextSize::Title * scale})};
}

Card AddCard(Parent parent, std::string name, const Place& place, const CardOptions& options) {
    return MakeCard(AddRect(parent, std::move(name), place).Owner(), options);
}

Card MakeCard(Object& object, const CardOptions& options) {
    Image& frame = Dress(object, {.sprite = UiSprites::Card, .color = options.color});
    Padding window = kCardRim;
    // The picture gives up the footer's height: a footer of 40 raises the bottom inset from 20 to
    // 60, and the footer band then fills the 40 just above the rim.
    window.bottom += options.footer;
    const Image& glow = AddImage(frame, "Glow", Place::Inset(window),
                                 {.sprite = UiSprites::Glow, .color = UiColors::White.WithAlpha(0.6f)});
    Image& icon = AddIcon(glow, "Icon", Place::Fill(4), options.icon);
    return {frame, icon, AddRect(frame, "Footer", Place::BottomBand(options.footer, kCardRim.bottom, kCardRim.left))};
}

}  // namespace content
