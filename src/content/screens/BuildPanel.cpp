/*
 * Builds the sheet on which the player picks a building: a column of cards above a row of tabs.
 * BuildCraftPanel makes the panel component, gives it a card prefab and an empty container, and
 * hooks up the events that close it. CardPrefab's builder lays out one card and fills the fields
 * of its UIBuildingItem through AddDetails and AddOffer. The tabs send their clicks to the panel
 * and take their highlight back from its OnTypeListed event. The scene's HUD and game must exist
 * beforehand, since the code writes to the one and subscribes to the other.
 */
#include "content/screens/BuildPanel.h"

#include "base/menu/UIBuildingItem.h"
#include "base/menu/UICraftBuildingPanel.h"
#include "content/kit/Kit.h"
#include "content/scenes/SceneParts.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/UIGameCtr.h"

using namespace engine;

namespace content {
namespace {

// The sheet's side padding of 32 left and right leaves 1020 - 64 = 956 for its column, which is
// exactly a card's width. Change one of these numbers and the others have to follow.
constexpr float kSheetWidth = 1020;
const Vec2 kCardSize{956, 262};
// The picture ends at 18 + 200 = 218, so the text keeps a gap of 18 to it.
constexpr float kTextLeft = 236;
// With its margin of 18 the offer starts at 956 - 18 - 236 = 702, just right of the name and
// description, which end at 236 + 460 = 696.
const Vec2 kOfferSize{236, 160};

// The icon hangs on the label, so that the two are hidden together.
Label& AddFigure(Object& card, std::string name, const std::string& icon, int column, int row) {
    // The extra 50 is the room for the icon to the left of the label. Column 1 in row 1 gives 236
    // + 50 + 232 = 518 across and 134 + 56 = 190 down, so that label ends at 692, ten short of the
    // offer.
    const Vec2 gap{kTextLeft + 50 + 232 * static_cast<float>(column), 134 + 56 * static_cast<float>(row)};
    Label& label = AddLabel(card, std::move(name), Place::TopLeft({174, 50}, gap),
                            {.size = TextSize::Small, .align = Align::Start});
    AddIcon(label, "Icon", Place::Left({44, 44}, {-50, 0}), icon);
    return label;
}

void AddDetails(Object& card, UIBuildingItem& item) {
    const Image& well = AddWell(card, "Picture", Place::Left({200, 226}, {18, 0}), UiColors::Dusk);
    item.iconImage = AddIcon(well, "Portrait", Place::Top({186, 186}, {0, 2}));
    item.levelText =
        AddLabel(well, "Level", Place::BottomBand(44, 6, 8), {.size = TextSize::Small, .color = UiColors::Yellow});
    item.nameText =
        AddLabel(card, "Name", Place::TopLeft({460, 60}, {kTextLeft, 18}), {.size = 48, .align = Align::Start});
    item.description = AddLabel(card, "Description", Place::TopLeft({460, 44}, {kTextLeft, 80}),
                                {.size = TextSize::Tiny, .color = UiColors::Sand, .align = Align::Start});
    item.healthText = AddFigure(card, "Health", "heart", 0, 0);
    item.damageText = AddFigure(card, "Damage", "attack", 1, 0);
    item.rangeText = AddFigure(card, "Range", "range", 0, 1);
    item.attackSpeedText = AddFigure(card, "AttackSpeed", "clock", 1, 1);
}

// The offer has three faces, for a building that can be built, is locked or is finished. They
// share one place, so just one of them may be active at a time.
void AddOffer(Object& card, UIBuildingItem& item) {
    const Place place = Place::Right(kOfferSize, {18, 0});
    item.activeObjects = AddRect(card, "Available", place).Owner();
    const ButtonParts build =
        AddButton(item.activeObjects, "Build", Place::Fill(),
                  {.text = "Build", .price = "0", .priceIcon = "wood", .textSize = TextSize::Body});
    build.button.onClick.Add(&item, &UIBuildingItem::OnBuildClick);
    // Greying the whole button would drain the red from a price that is too high.
    build.button.greysWhenDisabled = false;
    item.buildButton = build.button;
    item.buildButtonImage = build.image;
    // Read back from the finished button, so that the normal look stays whatever AddButton chose.
    // This has to come after the button is made.
    item.buttonNormalSprite = build.image.sprite;
    item.buttonDisabledSprite = Sprites::Get("ui/button_dim");
    item.buttonText = build.label;
    // Both fields point to the same label, so a text written through one replaces what the other
    // wrote.
    item.upgradeCostText = item.priceText = build.price;
    item.textDisabledColor = UiColors::Red;

    item.disbleObjects = AddRect(card, "Locked", place).Owner();
    AddIcon(item.disbleObjects, "Lock", Place::Top({76, 76}, {0, -10}), "lock");
    const LabelOptions reason{.size = TextSize::Tiny, .wrap = true};
    // The two reasons lie in the same band, so a card can show one or the other, but not both
    // legibly.
    item.unlockConditionText = AddLabel(item.disbleObjects, "CastleNeeded", Place::BottomBand(88), reason);
    item.txtUnlockByChapter = AddLabel(item.disbleObjects, "ChapterNeeded", Place::BottomBand(88), reason);

    item.maxLevelObjects = AddRect(card, "Finished", place).Owner();
    AddIcon(item.maxLevelObjects, "Star", Place::Top({90, 90}), "star");
    AddLabel(item.maxLevelObjects, "Note", Place::BottomBand(60), {.text = "Max Level", .color = UiColors::Yellow});
}

Prefab CardPrefab() {
    return {"BuildingItem", [](Object& root) {
                Place::Sized(kCardSize).ApplyTo(root);
                AddRounded(root, "Face", Place::Fill(), UiColors::Night, kRoundedRadius);
                auto& item = root.Add<UIBuildingItem>();
                AddDetails(root, item);
                AddOffer(root, item);
            }};
}

void AddTypeTab(UICraftBuildingPanel& panel, std::string name, const TabOptions& options, BuildingType type,
                void (UICraftBuildingPanel::*onClick)()) {
    const Tab tab = AddTab(panel.tabsparent, std::move(name), Place::Sized({300, 150}), options);
    tab.button.onClick.Add(&panel, onClick);
    // The highlight follows the type that the panel reports, not the click, so it is also right
    // when the panel changes its list by itself. If Troop is listed, the Barracks tab gets
    // Select(true) and the other two get Select(false).
    panel.OnTypeListed.Add(&tab.button, [tab, type](BuildingType listed) { tab.Select(listed == type); });
}

void AddTabs(Object& sheet, UICraftBuildingPanel& panel) {
    // Set before the tabs are made, because AddTypeTab hangs each of them under this object.
    panel.tabsparent = AddRow(sheet, "Tabs", Place::Sized({kCardSize.x, 150}), {.fill = true}).Owner();
    AddTypeTab(panel, "TowersTab", {.text = "Towers", .icon = "build_tower"}, BuildingType::Tower,
               &UICraftBuildingPanel::OnTabTowerClick);
    AddTypeTab(panel, "HousesTab", {.text = "Houses", .icon = "build_resource"}, BuildingType::Resource,
               &UICraftBuildingPanel::OnTabResourceClick);
    AddTypeTab(panel, "BarracksTab", {.text = "Barracks", .icon = "build_troop"}, BuildingType::Troop,
               &UICraftBuildingPanel::OnTabBarrackClick);
}

}  // namespace

void BuildCraftPanel(SceneParts& scene) {
    CanvasGroup& group = AddScreen(scene.hud, "BuildPanel");
    auto& panel = group.Owner().Add<UICraftBuildingPanel>();
    panel.canvasGroup = group;
    panel.itemPrefab = CardPrefab();
    scene.hud->craftBuildingPanel = panel;
    // While it rises it lets touches through, to the fight and pause buttons among others.
    scene.game->OnCombatPhaseStart.Add(&panel, &UICraftBuildingPanel::OnCloseClick);
    UISystems::UIManager::onMenuSet.Add(&panel, &UICraftBuildingPanel::OnCloseClick);
    AddDimmer(group, UiColors::Dim.WithAlpha(0.5f));

    // The sheet grows upwards from the tabs, which so stay under the finger however many cards there are.
    Object& sheet = AddColumn(group, "Sheet", Place::Bottom({kSheetWidth, 500}, {0, 150}).PivotedOnAnchor(),
                              {.spacing = 20, .padding = {32, 84, 32, 44}, .fitContent = true})
                        .Owner();
    // The sheet is a column, which would otherwise give these widgets a slot of their own among
    // the cards and tabs and grow to fit them.
    const auto floatAboveLayout = [](const Component& widget) {
        widget.Owner().Add<LayoutElement>().ignoreLayout = true;
    };
    floatAboveLayout(AddPanel(sheet, "Face", Place::Fill()));
    // Half of the ribbon's height of 140 stands out above the sheet's top edge. The top padding of
    // 84 keeps the cards clear of the other half.
    floatAboveLayout(AddRibbon(sheet, "Title", Place::Top({560, 140}, {0, -70}), "Construction").image);
    Button& close = AddCloseButton(sheet, "CloseBuildPanel", Place::TopRight({120, 120}, {-10, -50}));
    close.onClick.Add(&panel, &UICraftBuildingPanel::OnCloseClick);
    floatAboveLayout(close);

    // This column fits its cards and the sheet fits this column. Two cards make 2 * 262 + 14 =
    // 538, and the sheet then 84 + 538 + 20 + 150 + 44 = 836 high.
    panel.contentContainer =
        AddColumn(sheet, "Cards", Place::Sized(kCardSize), {.spacing = 14, .fitContent = true}).Owner();
    // Added after the cards, so that the column puts the tabs at the bottom.
    AddTabs(sheet, panel);
}

}  // namespace content
