/*
 * Builds the gear page: the hero with six worn slots around it on top, and the bag of items below.
 * EquipmentUI is the hub, and the helpers fill its fields and connect the arrows and the merge
 * button to its methods. The hero is a sprite passed in by the caller, so this code knows nothing
 * of how it is drawn. The item popup and the merge screen are added last, under the menu, and
 * linked back to the page.
 */
#include "content/scenes/SceneParts.h"
#include "content/screens/menu/ItemWidgets.h"
#include "content/screens/menu/MenuPages.h"
#include "content/screens/menu/MenuParts.h"
#include "engine/core/EnumName.h"
#include "framework/widgets/UINoticeManager.h"
#include "meta/MenuLevel.h"
#include "meta/equipment/EquipmentUI.h"
#include "meta/equipment/InfoItemEquipmentPopup.h"
#include "meta/equipment/ItemEquipmentUI.h"
#include "meta/equipment/MergeUI.h"

using namespace engine;

namespace content {
namespace {

// Used twice: as the height of the hero's band and as the top inset of the bag, so the two always
// meet.
constexpr float kHeroHeight = 890;
constexpr float kSlotSize = 190;

struct SlotLook {
    const char* name;
    const char* icon;
};
using SlotColumn = std::array<SlotLook, 3>;

// The order within a column is the index under which EquipmentUI finds the slot. Reordering the
// entries therefore changes more than the looks.
constexpr SlotColumn kLeftSlots{
    {{"WornWeapon", "slot_weapon"}, {"WornRing", "slot_ring"}, {"WornNecklace", "slot_necklace"}}};
constexpr SlotColumn kRightSlots{{{"WornHat", "slot_hat"}, {"WornShirt", "slot_shirt"}, {"WornGloves", "slot_gloves"}}};

EquipmentUI::Slots AddSlots(Parent area, const SlotColumn& looks, float x) {
    EquipmentUI::Slots slots;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // The step is 190 + 14 = 204, so the slots start at 140, 344 and 548. The last ends at
        // 738, above the attack and health pills in the 890 high band.
        const Place place = Place::Top(Vec2(kSlotSize), {x, 140 + i * (kSlotSize + 14)});
        slots[i] = AddItemSlot(area, looks[i].name, place, looks[i].icon).tile;
    }
    return slots;
}

void AddHero(EquipmentUI& page, const Shared<Sprite>& heroView) {
    const UiRect& area = AddRect(page, "Hero", Place::TopBand(kHeroHeight));
    const HeroArrows arrows = AddHeroView(area, page, "GearHero", heroView, Place::Top({660, 660}, {0, 100}));
    page.prevHeroButton = arrows.left;
    page.nextHeroButton = arrows.right;
    arrows.left.onClick.Add(&page, &EquipmentUI::PrevHero);
    arrows.right.onClick.Add(&page, &EquipmentUI::NextHero);

    // The columns stand 420 either side of the centre. The hero's picture reaches 330 and a slot's
    // inner edge is at 325, so they overlap by just 5.
    page.leftSlots = AddSlots(area, kLeftSlots, -420);
    page.rightSlots = AddSlots(area, kRightSlots, 420);
    page.attackText = AddPill(area, "Attack", Place::Bottom({300, 84}, {-170, 28}), "attack").label;
    page.hpText = AddPill(area, "Health", Place::Bottom({300, 84}, {170, 28}), "heart").label;
}

void AddBag(EquipmentUI& page) {
    const Image& panel = AddPanel(page, "Bag", Place::Inset({16, kHeroHeight, 16, 16}), UiColors::Night);
    AddLabel(panel, "Heading", Place::TopLeft({400, 120}, {48, 20}),
             {.text = "Bag", .size = TextSize::Heading, .align = Align::Start});
    Button& merge = AddButton(panel, "OpenMerge", Place::TopRight({320, 120}, {26, 22}),
                              {.text = "Merge", .color = UiColors::Purple, .icon = "merge", .textSize = TextSize::Body})
                        .button;
    merge.onClick.Add(&page, &EquipmentUI::OpenPoupMerge);
    // The notice is keyed by the enum's name, so it has to be raised under that same name to
    // appear on this button.
    AddNotice(merge, EnumName(NoticeKey::Equipment));

    const ItemGrid grid = AddItemGrid(panel, "BagItem", Place::Inset({24, 154, 24, 34}));
    // The page gets the container and the prefab but no tiles, so the bag is empty until
    // EquipmentUI fills it.
    page.equipmentListContent = grid.content;
    page.itemEquipmentPrefab = grid.tile;
}

}  // namespace

void BuildEquipmentPage(SceneParts& scene, const Shared<Sprite>& heroView) {
    auto& page = AddPageColumn(scene.equipmentPage, "Equipment").Owner().Add<EquipmentUI>();
    AddHero(page, heroView);
    AddBag(page);
    page.infoItemEquipmentPopup = AddItemPopup(scene.menu);
    // The page keeps the screen's object, while the merge screen keeps a link to the page. The
    // page must therefore exist before the screen is built.
    page.mergePopup = AddMergeScreen(scene.menu, page).Owner();
}

}  // namespace content
