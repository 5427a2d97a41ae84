/*
 * Checks the building blocks of the user interface: where a Place puts a rectangle, which buttons
 * a popup leaves reachable, and whether the pictures are more than empty space. The layout and
 * popup tests build small canvases of their own, while the picture test walks the registered
 * assets.
 */
#include "content/kit/Kit.h"

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace content;

namespace {

using KitTest = EngineTest;

TEST_F(KitTest, PlacesMeasureInwardsFromTheSidesTheyName) {
    const UiRect& parent = AddRect(CreateCanvas("Canvas"), "Parent", Place::Center({1000, 600}));
    // The parent spans -500 to 500 across and -300 to 300 upwards. Offsets count inwards from the
    // named side, so TopRight with {10, 20} ends at x = 490 and y = 280. Inset takes left, top,
    // right, bottom.
    const std::pair<Place, Rect> cases[]{
        {Place::TopRight({100, 50}, {10, 20}), {{390, 230}, {490, 280}}},
        {Place::Bottom({100, 50}, {10, 20}), {{-40, -280}, {60, -230}}},
        {Place::TopBand(50, 20, 30).PivotedOnAnchor(), {{-470, 230}, {470, 280}}},
        {Place::Inset({10, 20, 30, 40}).Pivoted({0, 1}), {{-490, -260}, {470, 280}}},
    };
    for (const auto& [place, wanted] : cases) {
        const UiRect& rect = AddRect(parent, "Child", place);
        const Vec2 pivot = rect.Owner().LocalPosition();
        // LocalRect is relative to the pivot, so adding the pivot's position gives edges in the
        // parent's space. Moving the pivot must not move those edges.
        EXPECT_EQ(pivot + rect.LocalRect().min, wanted.min);
        EXPECT_EQ(pivot + rect.LocalRect().max, wanted.max);
    }
}

TEST_F(KitTest, APopupLeavesOnlyItsOwnButtonsInReach) {
    const Canvas& canvas = CreateCanvas("Canvas");
    AddButton(canvas, "Behind", Place::BottomLeft({200, 140}));
    const Popup popup = AddPopup(canvas, "Popup", {.title = "Paused"});
    const ButtonParts small = AddButton(popup.body, "Buy", Place::Center({200, 60}), {.price = "5"});
    Step();

    std::string names;
    for (const UiTarget& target : EventSystem::Targets()) names += target.object->Name() + " ";
    // Close comes with the popup itself, and Behind must be missing.
    EXPECT_EQ(names, "Buy Close ");
    // Asked for at 60 high, the button still gets a rectangle of 120.
    EXPECT_EQ(small.button.GetRect().Height(), 120);
}

TEST_F(KitTest, EveryPictureOfTheKitDrawsSomething) {
    for (const Asset& asset : Assets::All()) {
        if (!asset.path.starts_with("ui/")) continue;
        const Bitmap& bitmap = Sprites::Get(asset.path)->texture->Pixels();
        EXPECT_TRUE(std::ranges::any_of(bitmap.Pixels(), [](Pixel pixel) { return pixel.a > 128; })) << asset.path;
    }
}

}  // namespace
