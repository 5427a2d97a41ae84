/*
 * Builds two lists of tiles for other screens to place: a row of rewards and a grid of skills.
 * Each builder makes a layout object, adds the list component to it, and hands that component its
 * container and a prefab for its tiles. No tile is placed here, so a new list starts empty.
 */
#include "content/screens/IconLists.h"

#include "content/kit/Kit.h"
#include "engine/render/Sprite.h"
#include "framework/widgets/UIItemList.h"
#include "framework/widgets/UIStarCtr.h"
#include "run/hud/ListViewManager.h"

using namespace engine;

namespace content {
namespace {

constexpr int kStarsInRow = 5;

// The size is captured by value, so the recipe does not depend on the caller's variable once this
// function has returned.
Prefab RewardTile(float size) {
    return Prefab("Reward", [size](Object& root) {
        Place::Sized(Vec2(size)).ApplyTo(root);
        // This shows through for a reward that has no rarity, and so no colour.
        AddImage(root, "PlainCard", Place::Fill(), {.sprite = UiSprites::Card, .color = UiColors::Purple});
        const Card card = AddCard(root, "Card", Place::Fill(), {.color = UiColors::Blue});
        auto& item = root.Add<Brenlo::UI::UIItem>();
        item._bg = card.frame;
        item._icon = card.icon;
        item._valueThreshold = 0;
        item._defaultSprite = Sprites::Get("icons/card_unknown");
        // The text scales with the tile: at the default 180 the band is 54 high and the letters
        // are 48.6.
        item._txtQuantity = AddLabel(root, "Quantity", Place::BottomBand(size * 0.3f, 4, 12),
                                     {.size = size * 0.27f, .align = Align::End});
    });
}

UIStarCtr& AddStars(Object& tile, float starSize) {
    const Place foot = Place::BottomBand(starSize, -starSize / 4);
    // The negative spacing makes neighbours overlap by a third. With stars of 37.8 the step is
    // 25.2, and the row hangs 9.45 below the tile's edge.
    Object& row = AddRow(tile, "Stars", foot, {.spacing = -starSize / 3}).Owner();
    UIStarCtr& stars = tile.Add<UIStarCtr>();
    stars.groupStar = row;
    for (int i = 0; i < kStarsInRow; ++i)
        stars.starImages.Add(AddIcon(row, "Star", Place::Sized(Vec2(starSize)), "star"));
    // Its parent is the tile and not the row, so the row does not line it up as a sixth star. It
    // shares the band of the five.
    stars.evoStarImage = AddIcon(tile, "EvolvedStar", foot, "star_evolved");
    return stars;
}

Prefab SkillTile(float size) {
    return Prefab("Skill", [size](Object& root) {
        Place::Sized(Vec2(size)).ApplyTo(root);
        AddRounded(root, "Rim", Place::Fill(), UiColors::Ink, size / 4);
        AddRounded(root, "Back", Place::Fill(size / 16), UiColors::Purple, size / 5);
        ListViewItem& item = root.Add<ListViewItem>();
        item.iconImage = AddIcon(root, "Icon", Place::Fill(size / 10));
        item.uIStarCtr = AddStars(root, size * 0.3f);
    });
}

}  // namespace

Brenlo::UI::UIItemList& AddRewardList(Parent parent, std::string name, const Place& place, float tileSize) {
    HorizontalLayout& row = AddRow(parent, std::move(name), place);
    auto& list = row.Owner().Add<Brenlo::UI::UIItemList>();
    list._container = row.Owner();
    list._layoutGroup = row;
    list._itemPrefab = RewardTile(tileSize);
    return list;
}

ListViewManager& AddSkillList(Parent parent, std::string name, const Place& place, float tileSize, int columns) {
    // Gaps are a sixth of a tile: five columns of 126 with gaps of 21 take 714 in width.
    const GridOptions options{.cellSize = Vec2(tileSize), .spacing = Vec2(tileSize / 6), .columns = columns};
    Object& grid = AddGrid(parent, std::move(name), place, options).Owner();
    ListViewManager& list = grid.Add<ListViewManager>();
    list.content = grid;
    list.itemPrefab = SkillTile(tileSize);
    return list;
}

}  // namespace content
