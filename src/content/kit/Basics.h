#pragma once

#include <string>

#include "content/kit/Place.h"
#include "content/kit/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// Text, pictures and the surfaces they lie on.
namespace content {

struct LabelOptions {
    std::string text;
    float size = TextSize::Body;
    // Light text gets a dark outline and a shadow; dark text, for light panels, stays plain.
    engine::Color color = UiColors::White;
    engine::Align align = engine::Align::Center;
    engine::Align verticalAlign = engine::Align::Center;
    bool wrap = false;
    // TextFit::Width suits a label in a row.
    engine::TextFit fit = engine::TextFit::Shrink;
};
engine::Label& AddLabel(Parent parent, std::string name, const Place& place, const LabelOptions& options = {});

struct ImageOptions {
    // An address, such as UiSprites::Glow. Without one the image is a block of colour.
    std::string sprite;
    engine::Color color = UiColors::White;
    float borderScale = 1;
    bool blocksTouches = false;
};
engine::Image& AddImage(Parent parent, std::string name, const Place& place, const ImageOptions& options = {});

// Keeps its picture's proportions. `icon` is a name in assets/icons ("coin") or a whole address ("equipments/01");
// leave it empty for an icon that the game fills in.
engine::Image& AddIcon(Parent parent, std::string name, const Place& place, const std::string& icon = {});

// A flat shape with round corners. A radius of half its height or more makes a pill.
engine::Image& AddRounded(Parent parent, std::string name, const Place& place, engine::Color color, float radius = 24);

// A raised, outlined slab that stops touches.
engine::Image& AddPanel(Parent parent, std::string name, const Place& place, engine::Color color = UiColors::Cream);
// A hollow in a panel, for a list, a slot or a row of figures. Use UiColors::Midnight on a dark one.
engine::Image& AddWell(Parent parent, std::string name, const Place& place, engine::Color color = UiColors::Sand);

// A colour over the whole screen, notch and all, which stops touches.
engine::Image& AddDimmer(Parent parent, engine::Color color = UiColors::Dim);
// The opaque, graded ground of a menu.
engine::Image& AddBackdrop(Parent parent, engine::Color color = UiColors::Dusk);

// A banner with a title on it; about 150 high.
struct Ribbon {
    engine::Image& image;
    engine::Label& title;
};
Ribbon AddRibbon(Parent parent, std::string name, const Place& place, std::string title,
                 engine::Color color = UiColors::Blue);

// A frame for a hero, a skill or an item, from 120 a side up. Tint `frame` with the rarity's colour.
struct CardOptions {
    engine::Color color = UiColors::Grey;
    std::string icon;
    // Room kept free under the icon, for a name, stars or a bar.
    float footer = 0;
};
struct Card {
    engine::Image& frame;
    engine::Image& icon;
    engine::UiRect& footer;
};
Card AddCard(Parent parent, std::string name, const Place& place, const CardOptions& options = {});
// The same on an object that already has its rectangle, such as the root of a prefab.
Card MakeCard(engine::Object& object, const CardOptions& options = {});

}  // namespace content
