/*
 * Checks where anchored rectangles, layout groups and labels end up and how large they become, on
 * the canvas that UiTest builds. Each test sets up a few widgets, runs frames with Step or Wait
 * where the result depends on them, and compares with sums done by hand. Two scales are mixed:
 * Position and ScreenRect are in pixels, while AnchoredPosition, LocalPosition and Size are in
 * canvas units, two to a pixel until a test resizes the screen.
 */
#include "engine/ui/Layout.h"

#include "UiTest.h"
#include "engine/core/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/text/Font.h"

using namespace engine;

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchoredRectanglesFollowTheSafeArea) {
    UiRect& corner = AddRect(canvas, {-100, -100}, {50, 50});
    corner.SetAnchor({1, 1});
    UiRect& page = UiRect::Of(canvas.AddChild("Page"));
    page.Stretch(40);
    // Anchored to the top right, the corner lies at 1080 - 100 and 1920 - 100 units, which halve
    // to 490 and 910 pixels.
    EXPECT_TRUE(Near(corner.Owner().Position(), {490, 910}));
    EXPECT_TRUE(Near(page.Size(), {1000, 1840}));

    Screen::SetSize({1080, 2400});
    Screen::SetSafeArea({{0, 50}, {1080, 2300}});
    Step();
    // At this width a unit is one pixel, and anchors count from the safe area: 2300 - 100 gives
    // 2200, and the page's height is 2250 - 80.
    EXPECT_TRUE(Near(corner.Owner().Position(), {980, 2200}));
    EXPECT_TRUE(Near(page.ScreenRect().min, {40, 90}));
    EXPECT_TRUE(Near(page.Size(), {1000, 2170}));
}

TEST_F(LayoutTest, MovingTheObjectMovesTheAnchoredPosition) {
    UiRect& rect = AddRect(canvas, {}, {50, 50});
    rect.SetAnchor({0, 0});
    rect.Owner().SetPosition({100, 200, 0});
    EXPECT_TRUE(Near(rect.AnchoredPosition(), {200, 400}));

    Tweens::AnchoredMoveY(rect, 0, 0.1f);
    Wait(0.2f);
    EXPECT_TRUE(Near(rect.Owner().Position(), {100, 0}));
}

TEST_F(LayoutTest, ANewParentKeepsEitherThePictureOrTheAnchoring) {
    UiRect& card = AddRect(canvas, {300, 0}, {160, 200});
    UiRect& face = UiRect::Of(card.Owner().AddChild("Face"));
    face.Stretch();

    // WorldPlace turns the stretch into the card's own 160 by 200, while LocalPlace below keeps
    // the stretch, so the face grows to the whole canvas.
    face.Owner().SetParent(canvas, Keep::WorldPlace);
    EXPECT_TRUE(Near(face.ScreenRect().min, {380, 430}));
    EXPECT_TRUE(Near(face.Size(), {160, 200}));

    face.Owner().SetParent(card.Owner(), Keep::WorldPlace);
    EXPECT_TRUE(Near(face.AnchoredPosition(), {0, 0}));
    face.Owner().SetParent(canvas, Keep::LocalPlace);
    EXPECT_TRUE(Near(face.Size(), {1080, 1920}));
}

TEST_F(LayoutTest, ARowClosesRanksButLeavesMovedChildrenAloneUntilThen) {
    HorizontalLayout& row = Add<HorizontalLayout>(canvas, {}, {600, 100});
    row.spacing = 20;
    Object& first = AddRect(row.Owner(), {}, {100, 50}).Owner();
    Object& second = AddRect(row.Owner(), {}, {200, 50}).Owner();
    // Left out of the sum, this child shifts nobody: the row is 100 + 20 + 200 = 320 wide and
    // starts at -160, so the centres fall at -110 and 60.
    Add<LayoutElement>(row.Owner()).ignoreLayout = true;
    Step();
    EXPECT_TRUE(Near(first.LocalPosition(), {-110, 0}));
    EXPECT_TRUE(Near(second.LocalPosition(), {60, 0}));

    second.SetLocalPosition({60, 30, 0});
    Step();
    EXPECT_TRUE(Near(second.LocalPosition(), {60, 30}));

    // Losing a child lays the row out again, which also undoes the move made by hand.
    first.SetActive(false);
    Step();
    EXPECT_TRUE(Near(second.LocalPosition(), {0, 0}));
}

TEST_F(LayoutTest, NestedGroupsFitTheirContentWithinOneFrame) {
    VerticalLayout& column = Add<VerticalLayout>(canvas, {}, {340, 0});
    column.fitContent = column.stretchAcross = true;
    column.padding = Padding::All(10);
    GridLayout& grid = Add<GridLayout>(column.Owner(), {}, {0, 0});
    grid.fitContent = true;
    grid.spacing = {10, 10};
    for (int i = 0; i < 7; ++i) AddRect(grid.Owner(), {}, {1, 1});
    // The seventh cell starts the third row, hence its place one step of 110 left and down.
    Step();
    // Three cells of 100 fit across, so there are three rows.
    EXPECT_TRUE(Near(column.GetRect().Size(), {340, 340}));
    EXPECT_TRUE(Near(grid.Owner().Children()[6]->LocalPosition(), {-110, -110}));
}

TEST_F(LayoutTest, TextWrapsAtSpacesAndShrinksToFit) {
    Label& label = Add<Label>(canvas, {}, {200, 400});
    label.SetText("Hold the wall\nnow");
    label.SetStyle({.size = 40, .wrap = true});
    EXPECT_EQ(label.Typeset().lineCount, 3);
    EXPECT_EQ(label.Typeset().fontSize, 40);

    label.SetStyle({.size = 40});
    // Without wrapping only the newline breaks the text, and the font shrinks until the longer
    // line fits 200.
    EXPECT_EQ(label.Typeset().lineCount, 2);
    EXPECT_LE(label.Typeset().size.x, 200);
    EXPECT_GT(label.Typeset().size.x, 180);

    label.SetStyle({.size = 40, .fit = TextFit::Width});
    EXPECT_GT(label.GetRect().Width(), 220);
}

TEST_F(LayoutTest, OnlyRealTagsColourTheText) {
    Label& label = Add<Label>(canvas);
    label.SetText("1 >> <color=#ff0000>×</color><2");
    EXPECT_EQ(label.PlainText(), "1 >> ×<2");
    const std::vector<PlacedGlyph>& glyphs = label.Typeset().glyphs;
    // Spaces get no glyph, so eight characters give six glyphs and the × has index 3.
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_EQ(glyphs[3].code, U'×');
    EXPECT_EQ(glyphs[3].color, Colors::Red);
    EXPECT_FALSE(glyphs[4].color);

    // An unclosed tag, an unknown colour and a UTF-8 sequence lacking its last byte all stay in
    // the text as typed.
    for (const std::string broken : {"<color=red", "<color=nonsense>", "cut \xe2\x80"}) {
        label.SetText(broken);
        EXPECT_EQ(label.PlainText(), broken);
        EXPECT_FALSE(label.Typeset().glyphs.empty());
    }
    for (const char32_t code : std::u32string_view(U"×−·…–—°’é")) EXPECT_TRUE(Font::Has(code)) << int(code);
}

}  // namespace
