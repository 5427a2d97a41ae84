/*
 * Builds single widgets on a bare canvas, fills by hand the fields they work with, and checks what
 * they show after each call. The star row and the reward list are read through the objects below
 * the canvas, the badge through whether its own object is active. Badges and statuses meet in the
 * one notice manager behind Instance(), so a status may be set before its badge exists.
 */
#include "content/kit/Kit.h"
#include "engine/render/Sprite.h"
#include "framework/widgets/UIItemList.h"
#include "framework/widgets/UINoticeManager.h"
#include "framework/widgets/UIStarCtr.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace content;
using namespace Brenlo::UI;

namespace {

class WidgetsTest : public EngineTest {
protected:
    Object& canvas = CreateCanvas("Canvas").Owner();
};

TEST_F(WidgetsTest, MoreThanFiveStarsShowAsOneEvolvedStar) {
    UIStarCtr& row = canvas.Add<UIStarCtr>();
    row.groupStar = AddRect(canvas, "Row").Owner();
    row.evoStarImage = AddImage(canvas, "Evolved", Place::Fill());
    for (int i = 0; i < 5; ++i) row.starImages.Add(AddImage(row.groupStar, "Star", Place::Fill()));

    for (const auto& [count, pictures] : {std::pair{5, 5}, {6, 1}, {0, 0}, {3, 3}}) {
        row.DisplayStars(count);
        // Six pictures hang below the canvas, five stars and the evolved one, so a count of 5
        // means that hidden ones are left out.
        EXPECT_EQ(canvas.GetAllInChildren<Image>().Count(), pictures);
        EXPECT_EQ(row.evoStarImage->Owner().IsActive(), count == 6);
    }

    // The loop's last pass left star 3 hidden, so this call itself has to raise it for a while.
    row.DisplayStars(3, true);
    EXPECT_TRUE(row.starImages[3]->Owner().IsActive());
    Wait(0.6f);
    EXPECT_FALSE(row.starImages[3]->Owner().IsActive());
}

TEST_F(WidgetsTest, ARewardListShowsEachKindOfLineAndReplacesTheOldOnes) {
    UIItemList& list = canvas.Add<UIItemList>();
    list._container = canvas;
    list._itemPrefab = Prefab("Line", [](Object& root) {
        UIItem& line = root.Add<UIItem>();
        line._bg = AddImage(root, "Back", Place::Fill());
        line._icon = AddIcon(root, "Icon", Place::Fill());
        line._txtQuantity = AddLabel(root, "Quantity", Place::Fill());
        line._defaultSprite = Sprites::Get("icons/card_unknown");
    });
    Sprites::Register("icons/Hero_3", [] { return Sprites::Get("icons/star"); });
    // Leaves one line for the second Setup to replace; if it stayed, the count below would be 4
    // instead of 3.
    list.Setup(List<ItemInfo>{{"coin", "Currency", 1}});
    list.Setup(List<ItemInfo>{{"coin", "Currency", 12500000, Colors::Red},
                              {"03", "Hero", -3, Colors::Red},
                              {"", "Equipment", 0.5, Colors::Red}});
    Step(2);

    const auto& lines = list.Items();
    EXPECT_EQ(canvas.Children().Count(), 3);
    EXPECT_EQ(lines[0]->TxtQuantity()->Text(), "+12500000");
    EXPECT_EQ(lines[0]->_bg->color, Colors::White);
    EXPECT_EQ(lines[1]->TxtQuantity()->Text(), "-3");
    EXPECT_TRUE(lines[1]->Icon()->sprite == Sprites::Get("icons/star"));
    EXPECT_FALSE(lines[2]->TxtQuantity()->Owner().IsActive());
    EXPECT_TRUE(lines[2]->Icon()->sprite == lines[2]->_defaultSprite);
    EXPECT_EQ(lines[2]->_bg->color, Colors::Red);
}

TEST_F(WidgetsTest, ABadgeShowsItsKeysStateWheneverItJoinsOrMoves) {
    UINoticeManager<std::string>& notices = *UINoticeManager<std::string>::Instance();
    notices.UpdateInfo("Talent", NoticeStatus::Red);
    Object& dot = canvas.AddChild("Dot");
    // Red was set before the badge existed, so no update is coming and the badge has to look its
    // status up on joining.
    auto& badge = dot.Add<CorvexUINoticeItem>([](auto& item) { item.Trigger = "Talent"; });
    EXPECT_TRUE(dot.IsActive());

    badge.UpdateTrigger("Equipment");
    notices.UpdateInfo("Talent", NoticeStatus::Green);
    EXPECT_FALSE(dot.IsActive());
    notices.UpdateInfo("Equipment", NoticeStatus::Red);
    EXPECT_TRUE(dot.IsActive());
    notices.UpdateInfo("Equipment", NoticeStatus::None);
    EXPECT_FALSE(dot.IsActive());

    dot.Destroy();
    Step();
    // Nothing is expected after this: a destroyed badge must have left its key, or the update
    // would reach an object that is gone.
    notices.UpdateInfo("Equipment", NoticeStatus::Red);
}

}  // namespace
