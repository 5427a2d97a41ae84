/*
 * Puts together the pieces that the menu's pages share, from kit widgets and two small components
 * that move them. The builders return references to what a page still has to fill or wire, such as
 * a value label or a pair of arrows. AddHeroView goes further and writes the lock note and name
 * label straight into the page it is given.
 */
#include "content/screens/menu/MenuParts.h"

#include "engine/core/Time.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/widgets/UINoticeManager.h"
#include "meta/equipment/HeroPage.h"

using namespace engine;

namespace content {
namespace {

constexpr float kPhoneWidth = 1080;

// Plays each time the object is enabled. A tween still running from the last opening is killed
// first, or the two would fight over the scale.
class SpringOpen : public Component {
    void OnEnable() override {
        Tweens::Kill(Owner());
        Owner().SetLocalScale(0.85f);
        Tweens::Scale(Owner(), 1.0f, 0.2f).SetEase(Ease::OutBack);
    }
};

// At 12 degrees a second a full turn takes 30 seconds, whatever the frame rate, since the step is
// scaled by the frame's time.
class SlowSpin : public Component {
    static constexpr float kDegreesASecond = -12;

    void Update() override { Owner().Rotate({0, 0, kDegreesASecond * Time::Delta()}); }
};

LockNotiUI& AddLockNote(Parent picture) {
    Image& back = AddRounded(picture, "LockNote", Place::Bottom({540, 84}, {0, 30}), UiColors::Smoke, 42);
    AddIcon(back, "Icon", Place::Left({64, 64}, {24, 0}), "lock");
    LockNotiUI& note = back.Owner().Add<LockNotiUI>();
    note._textNoti = AddLabel(back, "Text", Place::Inset({96, 0, 24, 0}));
    return note;
}

}  // namespace

UiRect& AddPageColumn(Parent page, std::string name) {
    // Both x anchors are 0.5, so the width is the 1080 of sizeDelta alone; the y anchors span 0 to
    // 1, so the height follows the parent.
    return AddRect(page, std::move(name),
                   {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {kPhoneWidth, 0}});
}

Popup AddMenuPopup(Parent menu, const std::string& name, Vec2 size, Color ribbonColor) {
    const Popup popup = AddPopup(menu, name,
                                 {.title = name,
                                  .size = size,
                                  .ribbonColor = ribbonColor,
                                  .color = UiColors::Dusk,
                                  .closeName = name + "Close"});
    // The whole group is switched off, but the spring sits on the panel, so the panel is what
    // scales.
    popup.group.Owner().SetActive(false);
    popup.panel.Owner().Add<SpringOpen>();
    return popup;
}

CorvexUINoticeItem& AddNotice(Parent parent, std::string key, Vec2 gap) {
    Image& dot = AddRedDot(parent);
    Place::TopRight(dot.GetRect().Size(), gap).ApplyTo(dot.Owner());
    // The lambda captures `key` by reference, so it has to run before AddNotice returns.
    return dot.Owner().Add<CorvexUINoticeItem>([&](CorvexUINoticeItem& notice) {
        notice.Trigger = std::move(key);
        notice._imgIcon = dot;
        notice._sprRed = dot.sprite;
    });
}

// `caption` names the well as well as labelling it. The icon ends at 18 + 84 = 102, and both
// labels start at 118 to clear it.
Label& AddStat(Parent parent, const Place& place, const std::string& caption, const std::string& icon) {
    const Image& well = AddWell(parent, caption, place, UiColors::Night);
    AddIcon(well, "Icon", Place::Left({84, 84}, {18, 0}), icon);
    AddLabel(well, "Caption", Place::Inset({118, 12, 12, 70}),
             {.text = caption, .size = TextSize::Tiny, .color = UiColors::Grey, .align = Align::Start});
    return AddLabel(well, "Value", Place::Inset({118, 46, 12, 10}), {.size = 48, .align = Align::Start});
}

// Only the rays turn; the glow is a separate image in the same place, added after them.
void AddRays(Parent parent, const Place& place, Color color) {
    AddImage(parent, "Rays", place, {.sprite = UiSprites::Rays, .color = color}).Owner().Add<SlowSpin>();
    AddImage(parent, "Glow", place, {.sprite = UiSprites::Glow, .color = color});
}

HeroArrows AddHeroView(Parent area, HeroPage& page, const std::string& name, Shared<Sprite> heroView,
                       const Place& picturePlace) {
    AddRays(area, picturePlace, UiColors::White.WithAlpha(0.35f));
    Image& picture = AddIcon(area, "HeroPicture", picturePlace);
    // The icon is made without a name because its sprite is replaced at once by the live picture.
    picture.sprite = std::move(heroView);
    page.lockNotiUI = AddLockNote(picture);
    page.heroNameText = AddRibbon(area, "HeroName", Place::Top({560, 130}), "", UiColors::Purple).title;

    const Vec2 size(kSmallestButton);
    // The ribbon reaches 280 to either side of the middle, and the arrows are centred at 360,
    // outside it.
    return {AddRoundButton(area, name + "Previous", Place::Top(size, {-360, 0}), {.icon = "arrow_left"}).button,
            AddRoundButton(area, name + "Next", Place::Top(size, {360, 0}), {.icon = "arrow_right"}).button};
}

}  // namespace content
