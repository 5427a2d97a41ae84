#pragma once

#include <string>

#include "content/kit/Kit.h"

class CorvexUINoticeItem;
class HeroPage;

// The widgets that several of the menu's pages are made of.
namespace content {

// The page's whole height, but no wider than a phone: on a tablet it stands in the middle.
engine::UiRect& AddPageColumn(Parent page, std::string name);

// A dark popup that starts switched off and springs open. Its close button is named `name` + "Close".
Popup AddMenuPopup(Parent menu, const std::string& name, engine::Vec2 size, engine::Color ribbonColor = UiColors::Blue);

// A red dot that shows the notice of that key, `gap` inside its parent's top right corner.
CorvexUINoticeItem& AddNotice(Parent parent, std::string key, engine::Vec2 gap = engine::Vec2(-10));

// A hollow with an icon, a caption and a figure, which is returned; about 390 by 120.
engine::Label& AddStat(Parent parent, const Place& place, const std::string& caption, const std::string& icon);

// Slowly turning rays, to set off a prize or a hero.
void AddRays(Parent parent, const Place& place, engine::Color color);

// The hero's live picture with the name above it, and arrows named `name` + "Previous" and "Next" beside that.
// It sets the page's name label and lock note, and leaves the arrows to be wired.
struct HeroArrows {
    engine::Button& left;
    engine::Button& right;
};
HeroArrows AddHeroView(Parent area, HeroPage& page, const std::string& name, engine::Shared<engine::Sprite> heroView,
                       const Place& picturePlace);

}  // namespace content
