/*
 * Builds the kit's readouts by nesting images and labels under one named root. Children are added
 * from back to front, and proportions such as rims, corners and text sizes come from the height or
 * the text size, so a widget scales as a whole. The returned references point at the parts that
 * change later.
 */
#include "content/kit/Readouts.h"

#include "content/kit/Containers.h"

using namespace engine;

namespace content {
namespace {

// An icon's side, to the size of the text beside it.
constexpr float kIconToText = 1.4f;

Image& AddBarFill(Parent track, std::string name, float rim, Color color) {
    Image& fill = AddImage(track, std::move(name), Place::Fill(rim), {.sprite = UiSprites::BarFill, .color = color});
    fill.fill = Fill::Horizontal;
    return fill;
}

}  // namespace

IconText AddIconText(Parent parent, std::string name, const Place& place, const IconTextOptions& options) {
    const HorizontalLayout& row =
        AddRow(parent, std::move(name), place, {.spacing = options.size / 5, .align = options.align});
    // Braced initialisers run left to right, so the icon is added first and comes before the label
    // in the row.
    return {row.GetRect(), AddIcon(row, "Icon", Place::Sized(Vec2(options.size * kIconToText)), options.icon),
            AddLabel(row, "Label", Place::Sized(Vec2(options.size)),
                     {.text = options.text, .size = options.size, .color = options.color, .fit = TextFit::Width})};
}

IconText AddPill(Parent parent, std::string name, const Place& place, const std::string& icon, std::string text) {
    UiRect& root = AddRect(parent, std::move(name), place);
    const float height = root.Height();
    AddRounded(root, "Back", Place::Inset({height / 4, 0, 0, 0}), UiColors::Smoke, height / 2);
    // At a height of 72 the icon is 90 wide and spans -9 to 81, overhanging the left end; the
    // label starts at 86, clear of it.
    return {root, AddIcon(root, "Icon", Place::Left(Vec2(height * 1.25f), {-height / 8, 0}), icon),
            AddLabel(root, "Label", Place::Inset({height * 1.2f, 0, height / 3, 0}),
                     {.text = std::move(text), .size = height * 0.6f})};
}

Bar AddBar(Parent parent, std::string name, const Place& place, const BarOptions& options) {
    // Read from the place and not from a laid-out rectangle, so a bar stretched vertically would
    // give a margin here and not its height.
    const float height = place.sizeDelta.y;
    // A height of 40 gives a rim of 5; 14 is raised to 3 and 72 held to 6.
    const float rim = Clamp(height / 8, 3, 6);
    const Image& track = AddRounded(parent, std::move(name), place, UiColors::Ink, height / 2);
    AddRounded(track, "Hollow", Place::Fill(rim), UiColors::Night, height / 2);
    Ref<Image> trail;
    // Added before the main fill, which therefore covers it.
    if (options.trail) trail = AddBarFill(track, "Trail", rim, *options.trail);

    Bar bar{track.Owner().Add<Slider>(), AddBarFill(track, "Fill", rim, options.color), trail};
    bar.slider.fill = bar.fill;
    bar.slider.SetValue(options.value);
    if (!options.text.empty()) {
        bar.label = AddLabel(track, "Label", Place::Fill(),
                             {.text = options.text, .size = std::max(height * 0.66f, TextSize::Tiny)});
    }
    return bar;
}

Image& AddProgressRing(Parent parent, std::string name, const Place& place, Color color) {
    const Image& back =
        AddImage(parent, std::move(name), place, {.sprite = UiSprites::Circle, .color = UiColors::Smoke});
    Image& fill = AddImage(back, "Fill", Place::Fill(5), {.sprite = UiSprites::Ring, .color = color});
    fill.fill = Fill::Radial;
    return fill;
}

Image& AddRedDot(Parent parent, std::string name) {
    // The negative gap pushes the dot 10 outwards past both edges, leaving its centre 15 inside
    // the corner.
    Image& dot = AddImage(parent, std::move(name), Place::TopRight(Vec2(50), Vec2(-10)),
                          {.sprite = UiSprites::RoundButton, .color = UiColors::Red});
    AddLabel(dot, "Mark", Place::Inset({0, 0, 0, 4}), {.text = "!", .size = TextSize::Tiny});
    return dot;
}

}  // namespace content
