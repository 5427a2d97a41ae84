/*
 * Builds the page of collectable cards: a tab for heroes with a deck of three, and a tab for
 * buildings. Tiles and popups are plain widget trees whose parts are stored in the fields of a
 * view component, which later fills them in. DeckBuilder and UpgradeBuilder each get a card
 * prefab, a container for owned cards, one for locked cards, and a popup. Both tabs occupy the
 * same room in the column, so a small switch keeps one of them active at a time. Creation order
 * matters throughout, because later siblings stand above earlier ones.
 */
#include "content/scenes/SceneParts.h"
#include "content/screens/menu/MenuPages.h"
#include "content/screens/menu/MenuParts.h"
#include "meta/MenuLevel.h"
#include "meta/cards/DeckBuilder.h"
#include "meta/cards/HeroCardBuildUI.h"
#include "meta/cards/PopupUpgradeCardHeros.h"
#include "meta/cards/PopupUpgradeCardTowers.h"
#include "meta/cards/TowerCardBuildUI.h"
#include "meta/cards/UpgradeBuilder.h"

using namespace engine;

namespace content {
namespace {

constexpr int kDeckSize = 3;
constexpr float kTileGap = 26;
constexpr float kSwitchHeight = 140;
// The collection, the swap hint and the chosen card are all placed from this height, so changing
// it moves them together with the deck panel. The slots end at 106 + 390 = 496, which leaves 44
// below them.
constexpr float kDeckHeight = 540;
constexpr float kHeadingHeight = 88;
const Vec2 kTileSize{300, 390};
const Vec2 kStatSize{394, 120};
constexpr Color kHeroColor = UiColors::Blue;
constexpr Color kBuildingColor = Color::Hex(0x4fc98a);

// Fills the part of CardView that tiles and upgrade popups share, so both show progress the same
// way. The two colours are handed over for the view to choose between, depending on whether there
// are enough copies.
void AddProgress(CardView& view, Parent parent, const Place& place) {
    const Bar bar = AddBar(parent, "Copies", place, {.text = "0/0"});
    view.upgradeProgressSlider = bar.slider;
    view.upgradeProgressSliderFill = bar.fill;
    view.progressText = bar.label;
    view.enoughCardColor = UiColors::Green;
    view.notEnoughCardColor = UiColors::Yellow;
}

// The button goes into the tile's buttonContainer, so that field must be set before this is
// called.
Button& AddTileButton(CardTile& tile, std::string name, std::string text, Color color) {
    return AddButton(tile.buttonContainer, std::move(name), Place::Sized({270, kSmallestButton}),
                     {.text = std::move(text), .color = color, .textSize = TextSize::Body})
        .button;
}

// Builds what hero and building tiles have in common. The root must already have its size, as the
// callers apply a Place to it first. Tile must offer the CardView fields and the button fields
// used here.
template <class Tile>
Tile& MakeTile(Object& root, Color color) {
    const Card card = MakeCard(root, {.color = color, .footer = 108});
    Tile& tile = root.Add<Tile>();
    tile.iconImage = card.icon;
    tile.cardButton = root.Add<Button>();
    tile.levelText =
        AddLabel(root, "Level", Place::TopLeft({150, 48}, {22, 14}), {.size = TextSize::Small, .align = Align::Start});
    tile.nameText = AddLabel(card.footer, "Name", Place::TopBand(52, 0, 8), {.size = 40});
    AddProgress(tile, card.footer, Place::BottomBand(48, 6, 8));

    // The lock shares the footer's lower edge with the progress bar. It starts hidden, and the
    // tile component has the link it needs to show it.
    tile.objectlock = AddIcon(card.footer, "Lock", Place::Bottom({60, 60}), "lock").Owner();
    tile.objectlock->SetActive(false);
    // The column has room for exactly two of the smallest buttons with no gap. Building tiles put
    // one in it, and hero tiles add a second in MakeHeroTile.
    tile.buttonContainer =
        AddColumn(root, "Choices", Place::BottomBand(2 * kSmallestButton, 14), {.spacing = 0}).Owner();
    tile.upgradeButton = AddTileButton(tile, "ShowCard", "Upgrade", UiColors::Green);
    return tile;
}

// The "Use" button is added after MakeTile has filled the column, so it comes second, after
// "Upgrade".
HeroCardBuildUI& MakeHeroTile(Object& root) {
    auto& tile = MakeTile<HeroCardBuildUI>(root, kHeroColor);
    tile.pickButton = AddTileButton(tile, "PickCard", "Use", UiColors::Yellow);
    return tile;
}

void AddHeading(Parent parent, const Place& place, std::string text) {
    AddLabel(parent, "Heading", place, {.text = std::move(text), .size = TextSize::Heading});
}

// The heading band is 70 high and starts at 88 - 70 = 18, so it ends exactly at kHeadingHeight,
// where both callers begin their scroll lists.
Image& AddCollectionWell(CardPage& page, const Place& place) {
    Image& well = AddWell(page, "Collection", place, UiColors::Midnight);
    AddHeading(well, Place::TopBand(70, kHeadingHeight - 70), "Collection");
    return well;
}

// Few heroes are ever outside the deck, so the owned and the locked ones share a row.
void AddHeroLists(DeckBuilder& deck) {
    // The well starts 20 below the deck panel, at 560, and takes the rest of the page.
    const Image& well = AddCollectionWell(deck, Place::Inset({.top = kDeckHeight + 20}));
    const ScrollList list = AddScrollRow(well, "HeroScroll", Place::TopBand(kTileSize.y + 40, kHeadingHeight, 12), 0);
    // Half a gap of padding at each end makes the two rows read as one. The list itself adds no
    // spacing, so the last owned card and the first locked one are 13 + 13 = 26 apart, the same as
    // neighbours within a row.
    const LineOptions row{
        .spacing = kTileGap, .padding = {.left = kTileGap / 2, .right = kTileGap / 2}, .fitContent = true};
    deck.cardsAvailableListContent = AddRow(list.content, "OwnedHeroes", Place::Left(kTileSize), row).Owner();
    deck.cardsLockListContent = AddRow(list.content, "LockedHeroes", Place::Left(kTileSize), row).Owner();
    // The hint's top edge is 88 + 390 + 40 = 518, just where the scroll row ends.
    AddLabel(
        well, "Hint", Place::Inset({60, kHeadingHeight + kTileSize.y + 40, 60, 20}),
        {.text = "Win chapters and open chests to collect cards.\nThe heroes in your deck march out of your pipes.",
         .size = TextSize::Small,
         .color = UiColors::Grey,
         .wrap = true});
}

void AddBuildingLists(UpgradeBuilder& page) {
    const Image& well = AddCollectionWell(page, Place::Fill());
    const ScrollList list = AddScrollColumn(well, "BuildingScroll", Place::Inset({8, kHeadingHeight, 8, 8}), kTileGap);
    const GridOptions grid{.cellSize = kTileSize, .spacing = Vec2(kTileGap), .columns = 3, .fitContent = true};
    // The bands start with no height because fitContent sizes each grid to its cards. The locked
    // grid comes second in the scrolling column, so it moves down as the owned one grows.
    page.cardsAvailableListContent = AddGrid(list.content, "OwnedBuildings", Place::TopBand(0), grid).Owner();
    page.cardsLockListContent = AddGrid(list.content, "LockedBuildings", Place::TopBand(0), grid).Owner();
}

// Returns the row of buttons at the popup's foot, which holds the upgrade button.
LayoutGroup& FillUpgradePopup(CardUpgradePopup& view, const Popup& popup, const std::string& name, Color color) {
    // The popup's own title serves as the card's name, so the view overwrites it for each card
    // shown.
    view.heroNameText = popup.title;
    popup.close->onClick.Add(&view, &CardUpgradePopup::Close);
    view.heroIcon = AddCard(popup.body, "Portrait", Place::TopLeft({330, 330}, {0, 6}), {.color = color}).icon;

    const UiRect& side = AddRect(popup.body, "Progress", Place::TopRight({440, 330}, {0, 6}));
    AddLabel(side, "LevelCaption", Place::TopBand(44, 14),
             {.text = "Level", .size = TextSize::Small, .color = UiColors::Sand});
    view.levelText = AddLabel(side, "Level", Place::TopBand(96, 56), {.size = 84});
    AddIconText(side, "CopiesCaption", Place::BottomBand(48, 96),
                {.icon = "cards", .text = "Cards", .size = TextSize::Small, .color = UiColors::Sand});
    AddProgress(view, side, Place::BottomBand(68, 20));

    // This row of stats starts 30 below the portrait, which ends at 6 + 330 = 336.
    // AddBuildingPopup puts a second row 136 further down, so moving this one means moving that
    // one too.
    view.upgradedDamageText = AddStat(popup.body, Place::TopLeft(kStatSize, {0, 366}), "Damage", "attack");
    view.upgradedHPText = AddStat(popup.body, Place::TopRight(kStatSize, {0, 366}), "Health", "heart");

    // The upgrade button is the first in the row. AddHeroPopup uses the returned row to set a
    // second button of the same size beside it.
    LayoutGroup& buttons = AddRow(popup.body, "Buttons", Place::BottomBand(160));
    const ButtonParts upgrade = AddButton(buttons, name, Place::Sized({390, 160}), {.text = "Upgrade", .price = "0"});
    view.upgradeButton = upgrade.button;
    view.upgradeCostText = upgrade.price;
    return buttons;
}

// The view is added to the popup's own group object, so the popup and its logic share one object.
// It hangs on the menu and not on the page, so the page's column does not confine it.
PopupUpgradeCardHeros& AddHeroPopup(MenuLevel& menu) {
    const Popup popup = AddMenuPopup(menu, "HeroPopup", {900, 840});
    auto& view = popup.group.Owner().Add<PopupUpgradeCardHeros>();
    const LayoutGroup& buttons = FillUpgradePopup(view, popup, "UpgradeHero", kHeroColor);
    view.equipButton =
        AddButton(buttons, "UseHero", Place::Sized({390, 160}), {.text = "Use", .color = UiColors::Yellow}).button;
    return view;
}

PopupUpgradeCardTowers& AddBuildingPopup(MenuLevel& menu) {
    // It is 136 taller than the hero popup, which is exactly the step from the first row of stats
    // at 366 to the second at 502.
    const Popup popup = AddMenuPopup(menu, "BuildingPopup", {900, 976}, kBuildingColor);
    auto& view = popup.group.Owner().Add<PopupUpgradeCardTowers>();
    FillUpgradePopup(view, popup, "UpgradeBuilding", kBuildingColor);
    view.upgradedRangeText = AddStat(popup.body, Place::TopLeft(kStatSize, {0, 502}), "Range", "range");
    view.upgradedSpeedText = AddStat(popup.body, Place::TopRight(kStatSize, {0, 502}), "Reload", "clock");
    // This is the menu's own coin label and not a copy, so menu.textCoin must be set before the
    // page is built.
    view.coinText = menu.textCoin;
    return view;
}

// Builds the layer for swapping a chosen hero into the deck. The whole dimmer is a button, so a
// tap beside the deck's cards lands on it. Ribbon, arrow and chosen card stand below the deck,
// which leaves the slots free to be tapped.
void AddSwapOverlay(DeckBuilder& deck) {
    Image& dimmer = AddDimmer(deck);
    dimmer.Owner().SetName("CancelSwap");
    deck.cardUIChooseContainerBtn = dimmer.Owner().Add<Button>();
    // A button this large would visibly shrink the whole overlay when pressed, so its scale stays
    // at 1.
    deck.cardUIChooseContainerBtn->pressedScale = 1;

    AddRibbon(dimmer, "Hint", Place::Top({880, 130}, {0, kDeckHeight + 14}), "Tap a hero to replace", UiColors::Orange);
    // The arrow spans 676 to 766 and the chosen card starts at 766, so the arrow points from the
    // card up to the deck.
    AddIcon(dimmer, "Arrow", Place::Top({90, 90}, {0, kDeckHeight + 136}), "arrow_up");
    deck.cardUIChoose =
        MakeHeroTile(AddRect(dimmer, "ChosenCard", Place::Top(kTileSize, {0, kDeckHeight + 226})).Owner());
    deck.cardUIChoose->isNoEventClick = true;
}

// The deck's cards come last, so that they stand above the overlay and can be tapped through it.
Object& AddHeroCards(MenuLevel& menu, Parent column) {
    auto& deck = AddRect(column, "Heroes", Place::Inset({20, kSwitchHeight, 20, 16})).Owner().Add<DeckBuilder>();
    deck.menuLevel = menu;
    deck.popupUpgradeCardHero = AddHeroPopup(menu);
    // The prefab's root has no parent to size it when this runs, so the tile size is applied
    // before MakeHeroTile builds on it.
    deck.cardPrefab =
        Prefab("HeroCard", [](Object& root) { MakeHeroTile(Place::Sized(kTileSize).ApplyTo(root).Owner()); });

    AddHeading(AddPanel(deck, "Deck", Place::TopBand(kDeckHeight), UiColors::Night), Place::TopBand(70, 24),
               "Battle Deck");
    AddHeroLists(deck);
    AddSwapOverlay(deck);
    for (int i = 0; i < kDeckSize; ++i) {
        // Centres the slots around 0 for any kDeckSize. With three, the middle index is 1 and the
        // step is 326, so x is -326, 0 and 326.
        const float x = (i - (kDeckSize - 1) / 2.0f) * (kTileSize.x + kTileGap);
        const UiRect& slot = AddRect(deck, fmt::format("DeckSlot{}", i + 1), Place::Top(kTileSize, {x, 106}));
        // The slots hold complete tiles from the start, added in order from left to right, so an
        // index in cardBuildslots is also a position on the screen.
        deck.cardBuildslots.Add(MakeHeroTile(slot.Owner()));
    }
    return deck.Owner();
}

// Buildings have no deck and no swap overlay, so the collection takes the whole page. The popup
// goes into a field named for heroes, but here it holds the building popup.
Object& AddBuildingCards(MenuLevel& menu, Parent column) {
    auto& page = AddRect(column, "Buildings", Place::Inset({20, kSwitchHeight, 20, 16})).Owner().Add<UpgradeBuilder>();
    page.menuLevel = menu;
    page.coinText = menu.textCoin;
    page.popupUpgradeCardHero = AddBuildingPopup(menu);
    page.cardPrefab = Prefab("BuildingCard", [](Object& root) {
        MakeTile<TowerCardBuildUI>(Place::Sized(kTileSize).ApplyTo(root).Owner(), kBuildingColor);
    });
    AddBuildingLists(page);
    return page.Owner();
}

}  // namespace

// Expects scene.cardsPage, scene.menu and the menu's coin label to exist already.
void BuildCardsPage(SceneParts& scene) {
    const UiRect& column = AddPageColumn(scene.cardsPage, "Cards");
    const HorizontalLayout& tabs = AddRow(column, "Kinds", Place::TopBand(kSmallestButton + 8, 0, 20), {.fill = true});
    const Tab heroTab = AddTab(tabs, "HeroCardsTab", {}, {.text = "Heroes"});
    const Tab buildingTab = AddTab(tabs, "BuildingCardsTab", {}, {.text = "Buildings"});
    Object& heroes = AddHeroCards(*scene.menu, column);
    Object& buildings = AddBuildingCards(*scene.menu, column);

    // The tabs are copied, while the two pages are captured by reference. Those references bind to
    // the scene objects themselves and not to this function's locals, so the handlers still work
    // after it returns, as long as the objects exist.
    const auto show = [heroTab, buildingTab, &heroes, &buildings](bool showHeroes) {
        heroTab.Select(showHeroes);
        buildingTab.Select(!showHeroes);
        heroes.SetActive(showHeroes);
        buildings.SetActive(!showHeroes);
    };
    heroTab.button.onClick.Add(&column, [show] { show(true); });
    buildingTab.button.onClick.Add(&column, [show] { show(false); });
    // Sets the opening state. Without this call both pages would be active at once, one over the
    // other, until a tab is tapped.
    show(true);
}

}  // namespace content
