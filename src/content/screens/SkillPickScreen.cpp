/*
 * Builds the skill choice in the manager's MENUGAME group: three cards to pick from and two rows
 * of icons below them. It also creates the SkillManager and gives it the passive skill database
 * from the scene's data. The MenuGame component collects the cards, icons and type colours, and
 * each SkillCardUI holds the widgets of its own card. The cards are built without a skill, so
 * their names, texts and pictures have to be filled in at run time. The scene's manager, data and
 * managers object must be ready first.
 */
#include "content/screens/SkillPickScreen.h"

#include "combat/skills/MenuGame.h"
#include "combat/skills/SkillCardUI.h"
#include "combat/skills/SkillManager.h"
#include "combat/skills/SkillTypeColors.h"
#include "content/kit/Kit.h"
#include "content/scenes/SceneParts.h"
#include "content/tables/Rarities.h"
#include "data/DataManager.h"
#include "data/Define.h"
#include "engine/core/NumberText.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIElemental.h"

using namespace engine;

namespace content {
namespace {

constexpr int kCards = 3;
constexpr Vec2 kCardSize{940, 290};
// This is the distance between card centres: with cards 290 high it leaves a gap of 35.
constexpr float kCardPitch = 325;
constexpr float kTextLeft = 290;
constexpr float kStarSize = 62;

// A band of the card, to the right of its picture.
Place TextBand(float height, float gap) {
    // The width is what remains after the picture and a right margin of 40: 940 - 290 - 40 = 610.
    return Place::TopLeft({kCardSize.x - kTextLeft - 40, height}, {kTextLeft, gap});
}

void AddStars(SkillCardUI& card) {
    const Place band = TextBand(kStarSize, 182);
    HorizontalLayout& row = AddRow(card, "Stars", band, {.spacing = 8, .align = Align::Start});
    // There is one socket for each level up to kMaxLevel. The star is a child of its socket, so
    // hiding the star shows the empty socket.
    for (int i = 0; i < Corvex::SkillSpec::kMaxLevel; ++i) {
        Image& socket = AddIcon(row, "Socket", Place::Sized(Vec2(kStarSize)), "star_empty");
        card.starImages.Add(AddIcon(socket, "Star", Place::Fill(), "star"));
    }
    // Its plate hides the sockets.
    Image& plate = AddRounded(card, "Evolved", band, UiColors::Cream, 4);
    AddIcon(plate, "Star", Place::Left(Vec2(kStarSize + 16)), "star_evolved");
    // The plate is stored and not the star on it, so showing or hiding it switches both. It must
    // be added after the row to lie over the sockets.
    card.evoStarImage = plate;
}

UIElemental& AddElementBadge(Parent picture) {
    // A corner radius of 36 on a square of 72 makes a circle, and the offset of -12 lets it stick
    // out over the picture's corner.
    Image& frame = AddRounded(picture, "Element", Place::TopLeft({72, 72}, {-12, -12}), UiColors::Midnight, 36);
    UIElemental& badge = frame.Owner().Add<UIElemental>();
    badge.rectTransform = frame.Owner();
    badge.elementIcon = AddIcon(frame, "Icon", Place::Fill(8));
    badge.configElemental = ElementTable();
    return badge;
}

SkillCardUI& AddSkillCard(MenuGame& screen, int index) {
    // Index 0 is at the top: the heights are 265, -60 and -385 for indexes 0, 1 and 2.
    const Place place = Place::Center(kCardSize, {0, kCardPitch * (1 - index) - 60});
    Image& panel = AddPanel(screen, "SkillCard" + ToText(index), place);
    SkillCardUI& card = panel.Owner().Add<SkillCardUI>();
    // The button is on the panel itself, so the whole card takes the tap and shrinks a little
    // while pressed.
    card.cardButton = panel.Owner().Add<Button>();
    card.cardButton->pressedScale = 0.97f;

    // The picture ends at 38 + 220 = 258, which leaves 32 before the text at kTextLeft. Widen it
    // and that constant must grow too.
    const Card picture = AddCard(card, "Picture", Place::Left({220, 226}, {38, 4}), {.color = UiColors::Purple});
    card.backgroundImage = picture.frame;
    card.iconImage = picture.icon;
    card.uIElemental = AddElementBadge(picture.frame);
    card.notiImage = AddRedDot(picture.frame).Owner();

    card.nameText =
        AddLabel(card, "Name", TextBand(76, 34), {.size = 62, .color = UiColors::Yellow, .align = Align::Start});
    card.descriptionText =
        AddLabel(card, "Description", TextBand(60, 112), {.color = UiColors::Ink, .align = Align::Start});
    AddStars(card);
    return card;
}

MenuGame::Icons AddIconRow(MenuGame& screen, std::string name, float y) {
    HorizontalLayout& row = AddRow(screen, std::move(name), Place::Center({kCardSize.x, 100}, {0, y}));
    MenuGame::Icons icons;
    // All the icons a row can need are made up front and start inactive, so an icon without a
    // skill shows nothing.
    for (int i = 0; i < Define::LIMIT_NUMBER_SKILL; ++i) {
        icons.Add(AddIcon(row, "Icon", Place::Sized({100, 100})));
        icons.back()->Owner().SetActive(false);
    }
    return icons;
}

}  // namespace

void BuildSkillPick(SceneParts& scene) {
    // The database is copied out of scene.data at this moment, so it has to be loaded before this
    // builder is called.
    scene.managers->AddChild("SkillManager").Add<Corvex::SkillManager>().database =
        scene.data->skillPassiveDatabaseConfig;

    MenuGame& screen = scene.ui->MENUGAME->Owner().Add<MenuGame>();
    screen.skillTypeColors = Share(SkillTypeColors{{{{SkillType::SpawnHero, UiColors::Blue},
                                                     {SkillType::UpgradeSkill, UiColors::Purple},
                                                     {SkillType::Resource, UiColors::Yellow},
                                                     {SkillType::SpecialAbility, UiColors::Red}}}});
    AddDimmer(screen);
    AddImage(screen, "Rays", Place::Center({1000, 1000}, {0, 620}),
             {.sprite = UiSprites::Rays, .color = UiColors::Yellow.WithAlpha(0.45f)});
    AddRibbon(screen, "Title", Place::Center({780, 160}, {0, 620}), "Level up!", UiColors::Orange);
    AddLabel(screen, "Hint", Place::Center({800, 70}, {0, 475}), {.text = "Choose a skill", .size = TextSize::Heading});
    // Cards are added in index order, so a position in skillCardUIs matches the card's place on
    // the screen, counted from the top.
    for (int i = 0; i < kCards; ++i) screen.skillCardUIs.Add(AddSkillCard(screen, i));
    // The lowest card ends at -530 and this row starts at -570. The next row, 120 further down,
    // leaves 20 between them.
    screen.imageIconSkills = AddIconRow(screen, "SpecialSkills", -620);
    screen.imageIconHeros = AddIconRow(screen, "HeroSkills", -740);
}

}  // namespace content
