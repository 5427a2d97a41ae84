/*
 * Plays taps and drags through the simulated input and checks which widget reacts, from buttons
 * under covers to scrolling, the joystick and text entry. Touch points are in pixels from the
 * lower left corner while widgets are placed in canvas units, so a default widget of 200 units
 * reaches 50 pixels to each side of its centre. Down, Move and Up each run a frame, and results
 * are read from the click counter, a drag log or the widget itself.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/NumberField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Spotlight.h"

using namespace engine;

namespace {

// Joins the drag callbacks into one string, so that a test can compare their order and number at
// once; a cancelled drag is told apart by its last word.
struct DragLog : Component, DragHandler {
    std::string calls;

    void OnBeginDrag(const PointerEvent&) override { calls += "begin "; }
    void OnDrag(const PointerEvent&) override { calls += "drag "; }
    void OnEndDrag(const PointerEvent& pointer) override { calls += pointer.canceled ? "cancel" : "end"; }
};

class TouchTest : public UiTest {
protected:
    // Every button made here adds to the same counter, so a test with several of them learns that
    // one was clicked but not which.
    Button& AddButton(Object& parent, Vec2 position = {}) {
        Button& button = Add<Button>(parent, position);
        button.onClick.Add(nullptr, [this] { ++clicks; });
        return button;
    }
    // Reading the counter also resets it, so each tap is judged alone; clicks left over from an
    // earlier gesture would be counted in.
    int ClicksOfTap(Vec2 point) {
        Tap(point);
        return std::exchange(clicks, 0);
    }

    int clicks = 0;
};

TEST_F(TouchTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
    Button& button = AddButton(canvas);
    // The child spans 25 to 125 pixels right of the middle, so the tap at 100 touches it alone,
    // beyond the button's edge at 50.
    Add<Image>(button.Owner(), {150, 0}).blocksTouches = true;
    EXPECT_EQ(ClicksOfTap(kMiddle + Vec2(49, 49)), 1);
    EXPECT_EQ(ClicksOfTap(kMiddle + Vec2(100, 0)), 1) << "a child passes the press up";
    EXPECT_EQ(ClicksOfTap(kMiddle - Vec2(51, 0)), 0);

    Down(kMiddle);
    Wait(0.2f);
    EXPECT_LT(button.GetRect().drawnScale, 1);
    // Three incomplete clicks follow: pressed on and released off, pressed off and released on,
    // and pressed on but cancelled.
    Up({0, 0});
    Down({0, 0});
    Up(kMiddle);
    Down(kMiddle);
    Input::CancelTouches();
    Wait(0.2f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.GetRect().drawnScale, 1);
}

TEST_F(TouchTest, WhatLiesInFrontDecidesWhetherATapGetsThrough) {
    AddButton(canvas);
    const struct {
        const char* cover;
        std::function<void(CanvasGroup&, Button&)> change;
        int clicksBehind;
    } cases[]{
        {"live", [](CanvasGroup&, Button&) {}, 0},
        {"faded out", [](CanvasGroup& group, Button&) { group.alpha = 0; }, 1},
        {"not blocking", [](CanvasGroup& group, Button&) { group.blocksTouches = false; }, 1},
        {"scaled away", [](CanvasGroup& group, Button&) { group.Owner().SetLocalScale(0); }, 1},
        {"masked", [](CanvasGroup& group, Button&) { group.Owner().Add<RectMask>(); }, 1},
        {"sorted behind", [](CanvasGroup& group, Button&) { group.Owner().Add<Canvas>().sortingOrder = -1; }, 1},
        {"dead group", [](CanvasGroup& group, Button&) { group.interactable = false; }, 0},
        {"dead button", [](CanvasGroup&, Button& button) { button.SetInteractable(false); }, 0},
    };
    // The group is just 10 units wide, but its button has 200. The tap 20 pixels out both ways
    // therefore hits the button yet lies outside the group, which is what lets the mask case cut
    // it off. The two dead cases show that a disabled cover still stops the touch.
    for (const auto& [cover, change, clicksBehind] : cases) {
        CanvasGroup& group = Add<CanvasGroup>(canvas, {}, {10, 10});
        Button& front = Add<Button>(group.Owner());
        bool frontClicked = false;
        front.onClick.Add(nullptr, [&] { frontClicked = true; });
        change(group, front);
        EXPECT_EQ(ClicksOfTap(kMiddle + 20.0f), clicksBehind) << cover;
        EXPECT_EQ(frontClicked, cover == std::string("live")) << cover;
        // Without this the covers would pile up and an earlier one could stop the next case's tap.
        group.Owner().Destroy();
        Step();
    }
}

TEST_F(TouchTest, ASpotlightLetsTouchesThroughItsHoleOnly) {
    const Button& lit = AddButton(canvas);
    AddButton(canvas, {0, 400});
    Spotlight& spotlight = Add<Spotlight>(canvas);
    spotlight.blocksTouches = true;
    spotlight.hole = lit.GetRect();
    EXPECT_EQ(ClicksOfTap(kMiddle), 1);
    // 45 pixels out both ways is about 64 from the middle: still on the square button, but beyond
    // the hole.
    EXPECT_EQ(ClicksOfTap(kMiddle + 45.0f), 0) << "the hole is round";
    EXPECT_EQ(ClicksOfTap(kMiddle + Vec2(0, 200)), 0);

    const std::vector<UiTarget> targets = EventSystem::Targets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].object, &lit.Owner());
}

TEST_F(TouchTest, AWidgetMayVanishUnderTheFinger) {
    Button& button = AddButton(canvas);
    // This handler destroys the button from within its own click, and the counting handler must
    // still have run once.
    button.onClick.Add(&button, [&] { button.Owner().Destroy(); });
    EXPECT_EQ(ClicksOfTap(kMiddle), 1);

    DragLog& card = Add<DragLog>(AddButton(canvas).Owner());
    Down(kMiddle);
    Move(kMiddle + 30.0f);
    // The parent button goes in mid-drag and takes the log with it, so card must not be used from
    // here on.
    card.Owner().Parent()->Destroy();
    Move(kMiddle + 40.0f);
    Move(kMiddle);
    Up(kMiddle);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, OneFingerDragsAtATimeAndACanceledDragStillEnds) {
    const DragLog& first = Add<DragLog>(canvas);
    const DragLog& second = Add<DragLog>(canvas, {0, 400});
    Down(kMiddle);
    // About 7 pixels of travel do not start a drag yet. The next move does, and brings both the
    // begin and the first drag in one frame.
    Move(kMiddle + 5.0f);
    EXPECT_EQ(first.calls, "");
    Move(kMiddle + 30.0f);
    // A second finger on the other log gets no callbacks while the first one is dragging.
    Down(kMiddle + Vec2(0, 200), 1);
    Move({0, 0}, 1);
    Input::CancelTouches();
    Step();
    EXPECT_EQ(first.calls, "begin drag cancel");
    EXPECT_EQ(second.calls, "");
}

TEST_F(TouchTest, ADragFromAButtonScrollsGlidesAndSpringsBack) {
    ScrollView& scroll = Add<ScrollView>(canvas, {}, {400, 400});
    scroll.content = AddRect(scroll.Owner(), {}, {400, 3000});
    scroll.ScrollTo(0);
    // At offset 0 the content's centre lies 1300 below the view's, so this places the button in
    // the middle of the screen.
    AddButton(scroll.content->Owner(), {0, 1300});
    EXPECT_EQ(ClicksOfTap(kMiddle), 1);

    Down(kMiddle);
    for (const float y : {15, 30, 45}) Move(kMiddle + Vec2(0, y));
    // 45 pixels are 90 units, and the distance travelled before the drag began is not lost.
    EXPECT_NEAR(scroll.Offset(), 90, 0.1f);
    Up(kMiddle + Vec2(0, 45));
    Wait(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(scroll.Offset(), 200);

    // The offset ends at 3000 - 400 = 2600. Pulling 600 units on from 2500 would reach 3100, but
    // the content resists past the end and springs back on release.
    scroll.ScrollTo(2500);
    EXPECT_NEAR(scroll.Offset(), 2500, 0.1f);
    Down(kMiddle);
    Move(kMiddle + Vec2(0, 300));
    EXPECT_GT(scroll.Offset(), 2600);
    EXPECT_LT(scroll.Offset(), 2850);
    Up(kMiddle + Vec2(0, 300));
    Wait(2);
    EXPECT_NEAR(scroll.Offset(), 2600, 0.1f);
}

TEST_F(TouchTest, TheJoystickTakesOnlyTouchesThatNothingElseWants) {
    AddButton(canvas);
    FloatingJoystick& stick = Add<FloatingJoystick>(canvas, {}, {1080, 1920});
    stick.background = AddRect(stick.Owner(), {}, {200, 200});
    // Stands in for things in the world that can be dragged: the second point is refused because
    // of it, though no interface lies there.
    stick.isOverDraggable = [](Vec2 point) { return point.y > 800; };

    for (const Vec2& taken : {kMiddle, Vec2(100, 900)}) {
        Down(taken);
        Move(taken + 25.0f);
        EXPECT_FALSE(stick.IsHeld());
        EXPECT_EQ(Input::IsOverUi(0), taken == kMiddle);
        Up(taken);
    }

    Down({100, 100});
    EXPECT_FALSE(Input::IsOverUi(0));
    Move({125, 100});
    // The background's radius is 50 pixels, so 25 give half; the 300 pixels below are held to
    // length 1.
    EXPECT_TRUE(Near(stick.Direction(), {0.5f, 0}));
    Move({100, 400});
    EXPECT_TRUE(Near(stick.Direction(), {0, 1}));
    Up({100, 400});
    EXPECT_TRUE(Near(stick.Direction(), {0, 0}));
}

TEST_F(TouchTest, ASliderTakesTouchesOnlyWhenInteractable) {
    Slider& slider = Add<Slider>(AddButton(canvas).Owner());
    slider.SetRange(0, 8);
    // Not interactable as created, the slider leaves the tap to the button beneath it.
    EXPECT_EQ(ClicksOfTap(kMiddle), 1);
    EXPECT_EQ(slider.Value(), 0);

    slider.interactable = true;
    Down(kMiddle + Vec2(25, 0));
    // The track runs from 220 to 320 pixels, so 295 is three quarters of the way: 0.75 × 8 = 6.
    EXPECT_FLOAT_EQ(slider.Value(), 6);
    Move({540, 0});
    EXPECT_EQ(slider.Value(), 8);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(TouchTest, ANumberFieldTakesDigitsWhileFocused) {
    const NumberField& field = Add<NumberField>(canvas);
    Tap(kMiddle);
    EXPECT_TRUE(Input::WantsText());
    // The x and the second minus are dropped and the backspace removes the 7, which leaves -425.
    // The 9 comes after the tap elsewhere has taken the focus.
    Input::FeedText("-4x-27\b5");
    Step();
    Tap({0, 0});
    Input::FeedText("9");
    Step();
    EXPECT_EQ(field.Text(), "-425");
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(TouchTest, VisibleTextsLeaveOutWhatCannotBeRead) {
    Add<Label>(canvas).SetText("<color=green>shown</color>");
    Add<Label>(canvas, {2000, 0}).SetText("off the screen");
    // The mask ends 100 units above the middle and this label begins at 200, so nothing of it
    // shows.
    Add<Label>(Add<RectMask>(canvas).Owner(), {0, 300}).SetText("masked");
    CanvasGroup& group = Add<CanvasGroup>(canvas);
    group.alpha = 0.1f;
    Add<Label>(group.Owner()).SetText("faded");

    const std::vector<VisibleText> texts = EventSystem::VisibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "shown");
}

}  // namespace
