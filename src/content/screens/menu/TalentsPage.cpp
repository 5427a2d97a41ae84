/*
 * Builds the talents page: a hero view on top, two talent cards side by side below it, and a
 * sparkle for upgrades. The widgets are made here and handed to TalentsUI and its TalentCardUI
 * components through their fields, so the page can drive them without searching for them by name.
 * The card size and gap set both the cards' places and the room left for the hero.
 */
#include "content/scenes/SceneParts.h"
#include "content/screens/menu/MenuPages.h"
#include "content/screens/menu/MenuParts.h"
#include "engine/render/ParticleSystem.h"
#include "meta/MenuLevel.h"
#include "meta/talents/TalentCardUI.h"
#include "meta/talents/TalentsUI.h"

using namespace engine;

namespace content {
namespace {

const Vec2 kCardSize{480, 660};
constexpr float kCardGap = 30;

// `name` also forms the object names: "Attack" gives the card "AttackTalent" and the button
// "LearnAttack". `x` is the card's offset from the middle of the page.
TalentCardUI& AddTalentCard(Parent page, const std::string& name, float x, const std::string& icon, Color color) {
    Object& root = AddRect(page, name + "Talent", Place::Bottom(kCardSize, {x, kCardGap})).Owner();
    auto& card = root.Add<TalentCardUI>();
    // Both backgrounds fill the card and are made before its other widgets, so that those lie on
    // top whichever background is showing.
    card.bgActiveImage = AddImage(root, "Affordable", Place::Fill(), {.sprite = UiSprites::Card, .color = color});
    card.bgUnactiveImage =
        AddImage(root, "TooDear", Place::Fill(), {.sprite = UiSprites::Card, .color = UiColors::Dusk});

    card.nameText = AddLabel(root, "Name", Place::TopBand(80, 24), {.size = TextSize::Title});
    const Image& glow = AddImage(root, "Glow", Place::Top({360, 360}, {0, 50}),
                                 {.sprite = UiSprites::Glow, .color = UiColors::White.WithAlpha(0.6f)});
    // The icon is a child of the glow, so it stays centred on it if the glow is moved.
    AddIcon(glow, "Icon", Place::Center({230, 230}), icon);

    const Image& figures = AddRounded(root, "Figures", Place::BottomBand(100, 196, 36), UiColors::Smoke);
    card.levelText = AddLabel(figures, "Level", Place::Left({180, 80}, {24, 0}), {.size = 48, .align = Align::Start});
    card.bonusText = AddLabel(figures, "Bonus", Place::Right({180, 80}, {24, 0}),
                              {.size = TextSize::Heading, .color = UiColors::Green, .align = Align::End});

    // The price button and the MAX label share this place, so they would overlap if both were
    // shown.
    const Place foot = Place::Bottom({408, 140}, {0, 40});
    const ButtonParts buy = AddButton(root, "Learn" + name, foot, {.price = "0"});
    card.upgradeButton = buy.button;
    card.priceText = buy.price;
    // The card keeps the label's object, not the label, since the text is fixed and just the
    // object needs switching.
    card.masteredMark =
        AddLabel(root, "Mastered", foot, {.text = "MAX", .size = TextSize::Title, .color = UiColors::Yellow}).Owner();
    return card;
}

ParticleSystem& AddSparkle(Parent area) {
    // With playOnWake off, nothing bursts when the page appears; the page holds the system as
    // upgradeEffect and has to start it.
    return ParticleSystem::AddTo(AddRect(area, "Sparkle", Place::Center({10, 10}, {0, -60})).Owner(),
                                 {.playOnWake = false,
                                  .burst = 36,
                                  .radius = 200,
                                  .lifetime = {0.5f, 0.9f},
                                  .speed = {600, 1200},
                                  .size = {40, 80},
                                  .endSize = 0.3f,
                                  .spin = {-200, 200},
                                  .drag = 2,
                                  .palette = {UiColors::Yellow, UiColors::White},
                                  .shape = EffectShape::Star,
                                  .overlay = true});
}

}  // namespace

void BuildTalentsPage(SceneParts& scene, const Shared<Sprite>& heroView) {
    auto& page = AddPageColumn(scene.talentsPage, "Talents").Owner().Add<TalentsUI>();
    page.coinText = scene.menu->textCoin;

    // The cards stand 30 above the bottom and are 660 high, so the hero's area begins at 690,
    // right at their top edge.
    const UiRect& area = AddRect(page, "Hero", Place::Inset({.bottom = kCardSize.y + kCardGap}));
    const HeroArrows arrows = AddHeroView(area, page, "TalentHero", heroView, Place::Center({740, 740}, {0, -30}));
    // The page crosses its buttons' handlers, so they are crossed here too and each arrow goes where it points.
    page.prevHeroButton = arrows.right;
    page.nextHeroButton = arrows.left;
    page.upgradeEffect = AddSparkle(area);

    // Half of 480 + 30 is 255, so the cards' inner edges lie 15 from the middle, which leaves the
    // gap of 30. Their outer edges lie at 495, inside the column's half width of 540.
    const float x = (kCardSize.x + kCardGap) / 2;
    page.talentCards = {AddTalentCard(page, "Attack", -x, "talent_attack", UiColors::Orange),
                        AddTalentCard(page, "Health", x, "talent_health", UiColors::Blue)};
}

}  // namespace content
