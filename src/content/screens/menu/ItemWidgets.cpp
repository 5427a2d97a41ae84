/*
 * Builds the widgets for equipment items: tiles, framed slots, scrolling grids, the item popup and
 * the merge screen with its result popup. A single tile builder serves them all, so an item looks
 * the same wherever it appears. The two popups share one block of details and differ in what they
 * put beside and below it. Each builder stores its widgets in the fields of a view component and
 * connects the buttons to that component's methods. The views fill in the contents later.
 */
#include "content/screens/menu/ItemWidgets.h"

#include "content/screens/menu/MenuParts.h"
#include "framework/widgets/UINoticeManager.h"
#include "framework/widgets/UIStarCtr.h"
#include "meta/equipment/BonusItemListUI.h"
#include "meta/equipment/EquipmentUI.h"
#include "meta/equipment/InfoItemEquipmentPopup.h"
#include "meta/equipment/ItemEquipmentUI.h"
#include "meta/equipment/MergeUI.h"

using namespace engine;

namespace content {
namespace {

constexpr int kMostStars = 2;
constexpr float kBagTile = 180;
constexpr float kBonusLineHeight = 62;
const Vec2 kStatSize{404, 120};

// The text and the stars are fractions of the tile's size, so one layout serves them all. At 180 a
// star is 46.8 wide and the level text 34.2 high; at 260 they are 67.6 and 49.4. The size must
// match the root's real size.
ItemEquipmentUI& MakeItemTile(Object& root, float size) {
    const Card card = MakeCard(root);
    auto& tile = root.Add<ItemEquipmentUI>();
    tile.bgImage = card.frame;
    tile.iconImage = card.icon;
    tile.button = root.Add<Button>();
    tile.levelText =
        AddLabel(root, "Level", Place::BottomBand(size * 0.24f, 12, 16), {.size = size * 0.19f, .align = Align::End});

    const float starSize = size * 0.26f;
    Object& stars =
        AddRow(root, "Stars", Place::TopBand(starSize, 8, 8), {.spacing = -8, .align = Align::Start}).Owner();
    tile.uIStarCtr = stars.Add<UIStarCtr>();
    tile.uIStarCtr->groupStar = stars;
    // Creates as many stars as a tile can show. An item with more would need a higher kMostStars.
    for (int i = 0; i < kMostStars; ++i) {
        tile.uIStarCtr->starImages.Add(AddIcon(stars, "Star", Place::Sized(Vec2(starSize)), "star"));
    }
    return tile;
}

Prefab BonusLine() {
    return Prefab("Bonus", [](Object& root) {
        Place::Sized({760, kBonusLineHeight}).ApplyTo(root);
        auto& line = root.Add<BonusItemUI>();
        // The two marks share one centre although their sizes differ: 14 + 40 / 2 = 34 and 10 + 48
        // / 2 = 34. The line can thus switch between them without a jump.
        line.iconActive = AddImage(root, "Reached", Place::Left({40, 40}, {14, 0}), {.sprite = UiSprites::RoundButton});
        line.iconLock = AddIcon(root, "Locked", Place::Left({48, 48}, {10, 0}), "ui/padlock");
        line.infoText = AddLabel(root, "Text", Place::Inset({.left = 76}), {.size = 38, .align = Align::Start});
    });
}

// Fills the top 730 of the popup's body, and returns the room beside the item's tile, under its tier.
UiRect& AddDetails(ItemDetailsPopup& view, const Popup& popup) {
    constexpr float kTile = 260;
    // The popup's title doubles as the item's name. The rest goes into the body from the top down,
    // and the callers place their own buttons from the bottom up.
    view.nameText = popup.title;
    view.itemlUI = MakeItemTile(AddRect(popup.body, "Item", Place::TopLeft(Vec2(kTile), {0, 6})).Owner(), kTile);
    // The tile comes with a button, but here it just displays the item, so it does not shrink when
    // pressed.
    view.itemlUI->button->pressedScale = 1;
    const Image& about = AddWell(popup.body, "About", Place::TopRight({544, kTile}, {0, 6}), UiColors::Night);
    view.typeText =
        AddLabel(about, "Tier", Place::TopBand(70, 14, 24), {.size = TextSize::Heading, .align = Align::Start});

    view.damageText = AddStat(popup.body, Place::TopLeft(kStatSize, {0, 286}), "Attack", "attack");
    view.hpText = AddStat(popup.body, Place::TopRight(kStatSize, {0, 286}), "Health", "heart");

    // Four lines of 62 plus 44 make a well 292 high, which runs from 426 to 718 and stays within
    // the 730. Further bonuses are reached by scrolling.
    const Image& bonuses =
        AddWell(popup.body, "Bonuses", Place::TopBand(4 * kBonusLineHeight + 44, 426), UiColors::Midnight);
    auto& list = bonuses.Owner().Add<BonusItemListUI>();
    list.listViewContent = AddScrollColumn(bonuses, "BonusList", Place::Fill(6), 0).content.Owner();
    list.bonusItemPrefab = BonusLine();
    view.bonusItemListUI = list;
    return AddRect(about, "More", Place::Inset({24, 88, 24, 14}));
}

// "100/40": the player's coins and the price.
void AddLevelUpPrice(InfoItemEquipmentPopup& view, Parent body) {
    // The row is raised by 150 to clear the level-up button below it, which is 146 high.
    const IconText coins = AddIconText(body, "LevelUpPrice", Place::BottomRight({404, 64}, {0, 150}), {.icon = "coin"});
    view.coinText = coins.label;
    // The slash and the price join the row that already holds the icon and the coins, so their
    // places are left empty. Fitting each label to its width keeps the parts close together
    // however many digits they have.
    AddLabel(coins.root, "Of", {}, {.text = "/", .fit = TextFit::Width});
    view.priceText = AddLabel(coins.root, "Price", {}, {.fit = TextFit::Width});
}

MergeCompletePopup& AddMergeCompletePopup(Parent screen) {
    const Popup popup = AddMenuPopup(screen, "MergeResult", {920, 1060}, UiColors::Yellow);
    auto& view = popup.group.Owner().Add<MergeCompletePopup>();
    AddRays(popup.dimmer, Place::Center({1500, 1500}, {0, 380}), UiColors::Yellow.WithAlpha(0.55f));
    // The room that AddDetails returns holds a cheer here, where the item popup shows the level
    // and the description.
    AddLabel(AddDetails(view, popup), "Cheer", Place::Fill(),
             {.text = "Merge complete!", .size = TextSize::Heading, .color = UiColors::Green, .align = Align::Start});
    popup.close->onClick.Add(&view, &MergeCompletePopup::ClosePopup);
    // The wide button and the close button call the same method, so both ways out of the popup
    // behave alike.
    AddButton(popup.body, "MergeDone", Place::Bottom({440, 150}), {.text = "Great!"})
        .button.onClick.Add(&view, &MergeCompletePopup::ClosePopup);
    return view;
}

void AddMergePlaces(MergeUI& merge, Parent bench) {
    // Writes the frame and the tile under one index, so slotsBG and slots stay in step. Index 0 is
    // the preview of the result and 1 to 3 are the inputs.
    const auto addPlace = [&](int index, const std::string& name, const Place& place, const std::string& icon) {
        const ItemSlot slot = AddItemSlot(bench, name, place, icon);
        merge.slotsBG[index] = slot.frame.Owner();
        merge.slots[index] = slot.tile;
    };
    AddRays(bench, Place::Top({620, 620}, {0, -10}), UiColors::White.WithAlpha(0.35f));
    addPlace(0, "MergePreview", Place::Top({260, 260}, {0, 170}), "merge");
    AddIcon(bench, "Arrow", Place::Top({90, 90}, {0, 440}), "arrow_up");
    // The first input is the middle one, with the second to its left and the third to its right.
    // Filling the slots by index therefore starts at the centre.
    addPlace(1, "MergeInput1", Place::Top({200, 200}, {0, 540}), "plus");
    addPlace(2, "MergeInput2", Place::Top({200, 200}, {-230, 540}), "plus");
    addPlace(3, "MergeInput3", Place::Top({200, 200}, {230, 540}), "plus");
    merge.damageText = AddStat(bench, Place::Top({300, 120}, {-330, 240}), "Attack", "attack");
    merge.hpText = AddStat(bench, Place::Top({300, 120}, {330, 240}), "Health", "heart");
}

}  // namespace

ItemSlot AddItemSlot(Parent parent, const std::string& name, const Place& place, const std::string& emptyIcon) {
    Image& frame = AddWell(parent, name + "Frame", place, UiColors::Midnight);
    // The width is read right after the frame is placed, so the place should have a fixed size, as
    // it does in the calls here. For a slot of 190 the empty icon is inset by 38 on each side,
    // leaving 114.
    const float size = frame.GetRect().Width();
    AddIcon(frame, "Empty", Place::Fill(size / 5), emptyIcon).SetAlpha(0.4f);
    // The tile is added after the faint icon and covers it. The icon can thus show through
    // whenever the tile is hidden.
    return {frame, MakeItemTile(AddRect(frame, name).Owner(), size)};
}

ItemGrid AddItemGrid(Parent parent, const std::string& tileName, const Place& place) {
    const Image& well = AddWell(parent, "Items", place, UiColors::Midnight);
    // Five tiles of 180 and four gaps of 14 need a width of 956, before the left padding of 16.
    const ScrollList list = AddScrollGrid(well, tileName + "Scroll", Place::Fill(6),
                                          {.cellSize = Vec2(kBagTile), .spacing = Vec2(14), .columns = 5});
    list.content.align = Align::Start;
    list.content.padding.left = 16;
    // The grid comes back empty, with the prefab for its tiles. The caller hands both to its view,
    // which creates one tile per item.
    return {list.content.Owner(), Prefab(tileName, [](Object& root) {
                ItemEquipmentUI& tile = MakeItemTile(Place::Sized(Vec2(kBagTile)).ApplyTo(root).Owner(), kBagTile);
                // The notice is added here and not in MakeItemTile, so tiles in grids have one
                // while those in slots and popups do not.
                tile.noticeItem = AddNotice(root, "", Vec2(-6));
            })};
}

InfoItemEquipmentPopup& AddItemPopup(Parent menu) {
    const Popup popup = AddMenuPopup(menu, "ItemPopup", {920, 1104});
    auto& view = popup.group.Owner().Add<InfoItemEquipmentPopup>();
    popup.close->onClick.Add(&view, &InfoItemEquipmentPopup::Close);

    const UiRect& more = AddDetails(view, popup);
    AddLabel(more, "LevelCaption", Place::TopLeft({120, 52}),
             {.text = "Level", .color = UiColors::Sand, .align = Align::Start});
    // The value starts at 124, just past the caption's 120. The two are separate labels, so the
    // view can rewrite the number alone.
    view.LevelText = AddLabel(more, "Level", Place::TopLeft({240, 52}, {124, 0}), {.align = Align::Start});
    view.desText = AddLabel(more, "Description", Place::Inset({.top = 58}),
                            {.size = 32, .color = UiColors::Grey, .align = Align::Start, .wrap = true});

    const ButtonParts equip =
        AddButton(popup.body, "EquipItem", Place::BottomLeft({404, 146}), {.text = "Equip", .color = UiColors::Yellow});
    view.equipButton = equip.button;
    // The button's label is kept as well as the button, so that the view can change "Equip" to
    // suit the item.
    view.actionButtonText = equip.label;
    view.levelUpButton =
        AddButton(popup.body, "LevelUpItem", Place::BottomRight({404, 146}), {.text = "Level Up"}).button;
    AddLevelUpPrice(view, popup.body);
    return view;
}

// Builds the screen hidden, with the backdrop first so that it lies behind everything else. The
// page passed in is linked to merge, which thereby can reach it.
MergeUI& AddMergeScreen(Parent menu, EquipmentUI& page) {
    Object& screen = AddRect(menu, "MergeScreen").Owner();
    screen.SetActive(false);
    AddBackdrop(screen);
    MergeUI& merge = screen.Add<MergeUI>();
    merge.equipmentUI = page;

    const UiRect& column = AddPageColumn(screen, "Column");
    // The bench runs from 40 to 800 and the panel of offered items starts at 820, so a taller
    // bench would run into it.
    AddMergePlaces(merge, AddRect(column, "Bench", Place::TopBand(760, 40)));
    AddRibbon(column, "Title", Place::Top({600, 150}, {0, 36}), "Merge", UiColors::Purple);

    // The 220 left free at the bottom holds the two buttons, whose upper edges are at 36 + 150 =
    // 186 and 32 + 160 = 192.
    const Image& panel = AddPanel(column, "Offered", Place::Inset({16, 820, 16, 220}), UiColors::Night);
    AddLabel(panel, "Hint", Place::TopBand(70, 22, 40), {.text = "Three of a kind make one of the next tier"});
    const ItemGrid grid = AddItemGrid(panel, "MergeItem", Place::Inset({24, 104, 24, 34}));
    merge.availableItemsContent = grid.content;
    merge.itemEquipmentPrefab = grid.tile;

    AddRoundButton(column, "MergeBack", Place::BottomLeft({150, 150}, {36, 36}), {.icon = "arrow_left"})
        .button.onClick.Add(&merge, &MergeUI::OnBackMergeButtonClicked);
    merge.mergeButton = AddButton(column, "Merge", Place::Bottom({480, 160}, {0, 32}),
                                  {.text = "Merge", .color = UiColors::Yellow, .icon = "merge"})
                            .button;
    merge.mergeButton->onClick.Add(&merge, &MergeUI::OnMergeButtonClicked);
    // The result popup is a child of the screen and is added last, so it stands above the bench
    // and the buttons and disappears when the screen is hidden.
    merge.mergeCompletePopup = AddMergeCompletePopup(screen);
    return merge;
}

}  // namespace content
