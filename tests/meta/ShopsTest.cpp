/*
 * Sells levels, skins and random equipment without the full menu, on shop objects built by hand.
 * The shop stays inactive while its parts are added and wired, and switching it on is what starts
 * them with their fields in place. Purchases are checked through the coins and unlocks in the
 * store.
 */
#include "content/kit/Kit.h"
#include "meta/ShopCtr.h"
#include "meta/ShopManager.h"
#include "meta/equipment/EquipmentRandomizer.h"
#include "support/SavedGameTest.h"

using namespace engine;
using namespace content;
using TemplateSystems::TypeRarity;

namespace {

class ShopsTest : public SavedGameTest {
protected:
    ShopsTest() {
        LoadData();
        shop.SetActive(false);
    }

    // Gives the two lists one entry per skin, in the same order, and switches the shop on last.
    UISystems::ShopManager& AddSkinShop(int skins, int price) {
        auto& manager = shop.Add<UISystems::ShopManager>();
        manager.itemPrice = price;
        manager.unlockRandomButton = AddButton(shop, "Unlock", {}).button;
        for (int i = 0; i < skins; ++i) {
            auto& skin = AddRect(shop, "Skin").Owner().Add<UISystems::ShopButton>();
            skin.itemImage = AddIcon(skin, "Picture", {});
            skin.lockedCover = AddRect(skin, "Cover").Owner();
            skin.highlight = AddRect(skin, "Highlight").Owner();
            manager.itemButtons.Add(skin);
            manager.itemsSprites.Add(nullptr);
        }
        shop.SetActive(true);
        return manager;
    }

    // Member initializers run before the constructor's body, so the shop already exists when the
    // body switches it off.
    Object& shop = AddRect(CreateCanvas("Canvas"), "Shop").Owner();
};

TEST_F(ShopsTest, ALevelIsSoldDownToTheLastCoin) {
    UIShopBtn& button = shop.Add<UIShopBtn>();
    button._type = UISystems::TYPELEVEL::LEVELHp;
    button._price = 50;
    button._textPrice = AddLabel(shop, "Price", {});
    button._textLevel = AddLabel(shop, "Level", {});
    shop.SetActive(true);
    EXPECT_EQ(button._textPrice->Text(), "50");

    // The 100 coins at hand pay for two levels at 50, so the third tap is refused. The label
    // counts from 1, which makes the saved 2 read "Lv 3".
    for (int tap = 0; tap < 3; ++tap) button.Buy();
    EXPECT_EQ(Store::GetInt("COINS"), 0);
    EXPECT_EQ(Store::GetInt("LEVELHp"), 2);
    EXPECT_EQ(button._textLevel->Text(), "Lv 3");
    EXPECT_EQ(button._textPrice->Text(), "<color=red>50</color>");
}

TEST_F(ShopsTest, EachSkinIsSoldOnceEvenWhenItsShowIsCutShort) {
    auto& manager = AddSkinShop(2, 30);
    manager.UnlockRandom();
    // The first sale is still being shown, so this call must neither sell nor charge: 100 less 30
    // is 70.
    manager.UnlockRandom();
    EXPECT_EQ(Store::GetInt("COINS"), 70);
    shop.SetActive(false);
    // The skin already paid for must stay sold and the shop must be able to sell again, though the
    // show never reached its end.
    shop.SetActive(true);

    manager.UnlockRandom();
    Wait(2);
    // Both skins are sold by now, so the coins stay at 40.
    manager.UnlockRandom();
    EXPECT_EQ(Store::GetInt("ITEMUNLOCKED0") + Store::GetInt("ITEMUNLOCKED1"), 2);
    EXPECT_EQ(Store::GetInt("COINS"), 40);
    EXPECT_FALSE(manager.unlockRandomButton->Owner().IsActive());
}

TEST_F(ShopsTest, RandomEquipmentFollowsItsRatesAndSkipsTiersWithoutRows) {
    const auto rows = TableOf<EquipmentInfoConfig>({{.ID = "a"}, {.ID = "b", .Rarity = TypeRarity::Epic}})->Data;
    // Rates of 20 and 30 percent leave 50 for the first row. No row has the rarity at 20, so about
    // 200 of the 1000 draws give nothing.
    const auto drawn =
        EquipmentRandomizer::GetRandomEquipmentsByRarity(rows, {{TypeRarity::Rate, 20}, {TypeRarity::Epic, 30}}, 1000);
    EXPECT_NEAR(std::ranges::count(drawn, rows[0]), 500, 60);
    EXPECT_NEAR(std::ranges::count(drawn, rows[1]), 300, 60);
    EXPECT_TRUE(EquipmentRandomizer::GetRandomEquipmentsByRarity({}, {}, 2).empty());
    EXPECT_TRUE(log.Has("No equipment data available"));
}

}  // namespace
