// The playtest tool itself, on a small scene of its own.

#include <sstream>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/input/ObjectInputHandler.h"
#include "playtest/Script.h"
#include "support/GameTest.h"

namespace {

using namespace engine;

// Writes down where it was dragged to.
class Crate : public Component, public IDraggable {
    void OnDragStart(Vec3) override {}
    void OnDrag(Vec3) override {}
    // Rounding absorbs the small error of a touch turned into a point of the scene: a drop at 1.98
    // is stored as 2.
    void OnDragEnd(Vec3 point) override { Store::SetInt("droppedX", RoundToInt(point.x)); }
};

// Writes down how far the joystick was pushed while it was held.
class StickGauge : public Component {
    void Update() override {
        const Ref<FloatingJoystick> joystick = Owner().Get<FloatingJoystick>();
        // Nothing is written after the release, so the last push stays in the store for a script
        // to read once its stick step is over.
        if (!joystick->IsHeld()) return;
        Store::SetString("stick", fmt::format("{:.1f} {:.1f}", joystick->Horizontal(), joystick->Vertical()));
    }
};

// Returns the new child, so that calls can be nested to build a path such as Shop/Row/Buy.
Object& AddSquare(Object& parent, std::string name, Vec2 position = {}) {
    Object& square = parent.AddChild(std::move(name));
    UiRect::Of(square).SetAnchoredPosition(position);
    return square;
}

// All buttons share one height and differ in x alone. The driver's points follow from it: x of
// -450 is listed at -450 / 2 + 270 = 45, and x of 0 at 270.
void AddButton(Object& parent, std::string name, float x, std::string says) {
    // The text is captured by value because the click comes long after this call has returned.
    AddSquare(parent, std::move(name), {x, -800}).Add<Button>().onClick.Add(nullptr, [says] {
        // Using an empty Ref raises the fault that the step "tap Broken" has to report.
        if (says == "fault") Ref<Object>()->Destroy();
        Store::SetString("pressed", says);
    });
}

void BuildStage() {
    Object& camera = Object::Create("Camera");
    camera.Add<Camera>();
    camera.Add<ObjectInputHandler>();
    camera.SetPosition({0, 10, -6});
    // The camera looks at the origin, where the crate stays, so the crate is listed in the middle
    // of the screen, at 270,480.
    camera.LookAt(kZero);
    Object& crate = Object::Create("Crate");
    crate.Add<BoxCollider>();
    crate.Add<Crate>();
    Object::Create("Marker").SetPosition({2, 0, 1});

    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    Object& stick = AddSquare(canvas, "Stick");
    // The joystick covers the whole canvas and is added before the buttons, which still take their
    // own taps.
    UiRect::Of(stick).Stretch();
    stick.Add<FloatingJoystick>().background = UiRect::Of(AddSquare(stick, "Ring"));
    stick.Add<StickGauge>();

    // The gold is read once, while the stage is built, so a new amount shows only after a
    // relaunch. The colour tag is left out of the text that a script sees.
    AddSquare(canvas, "Title").Add<Label>().SetText(fmt::format("<color=red>Gold</color> #{}", Store::GetInt("gold")));
    // Two buttons are named Buy, so the bare name is ambiguous and a parent has to be given.
    // Shop/Buy finds this one although Row lies between them.
    AddButton(AddSquare(AddSquare(canvas, "Shop"), "Row"), "Buy", -450, "shop");
    AddButton(AddSquare(canvas, "Forge"), "Buy", -300, "forge");
    // Siblings of the same name are told apart by number, counted from one: Card#1 and Card#2.
    AddButton(canvas, "Card", -150, "first card");
    AddButton(canvas, "Card", 0, "second card");
    AddButton(canvas, "Broken", 150, "fault");
    AddButton(canvas, "Covered", 300, "covered");
    // Lies at the same place as Covered and is added after it, so it takes the touch and Covered
    // is neither pressed nor listed as a target.
    AddSquare(canvas, "Lid", {300, -800}).Add<Image>().blocksTouches = true;
    Object& faded = AddSquare(canvas, "Faded");
    // The zero alpha of the group hides the button inside it too: a tap on Hidden finds nothing on
    // the screen.
    faded.Add<CanvasGroup>().alpha = 0;
    AddButton(faded, "Hidden", 450, "hidden");
}

void LaunchStage() {
    Scenes::Register("Stage", BuildStage);
    Scenes::Load("Stage");
}

class DriverTest : public GameTest {
protected:
    DriverTest() : GameTest({.launch = LaunchStage}) {}

    // What the script printed, or why it failed.
    std::string Play(const std::string& script) {
        // A failure replaces whatever the script had printed before it, so a test compares a
        // single string in either case.
        std::istringstream lines(script);
        std::ostringstream output;
        try {
            playtest::Script(*game, output).Run(lines);
        } catch (const playtest::Failure& failure) {
            return failure.what();
        }
        return output.str();
    }
};

TEST_F(DriverTest, TouchesReachWhatTheyNameUnlessItIsCovered) {
    // The cases that expect an empty value for pressed or droppedX stand before those that write
    // these keys, so nothing left in the store by an earlier case can reach them.
    const std::pair<std::string, std::string> cases[] = {
        {"tap Covered\nget pressed", "pressed=\n"},
        {"tap Shop/Buy\nget pressed", "pressed=shop\n"},
        {"tap Canvas/Forge/Buy\nget pressed", "pressed=forge\n"},
        {"tap Card#2  # a comment\nget pressed", "pressed=second card\n"},
        {"tap 195,80\nget pressed", "pressed=first card\n"},
        {"stick -0.5 0.8 0.5\nget stick\nget droppedX", "stick=-0.5 0.8\ndroppedX=\n"},
        {"drag Crate Marker\nget droppedX", "droppedX=2\n"},
    };
    for (const auto& [script, output] : cases) EXPECT_EQ(Play(script), output) << script;
}

TEST_F(DriverTest, ListsWhatCanBeSeenAndTouched) {
    EXPECT_EQ(Play("texts\ntargets"),
              "text=\"Gold #0\"\n"
              "target=Row/Buy at=45,80 takes=tap\n"
              "target=Forge/Buy at=120,80 takes=tap\n"
              "target=Card#1 at=195,80 takes=tap\n"
              "target=Card#2 at=270,80 takes=tap\n"
              "target=Broken at=345,80 takes=tap\n"
              "target=Crate at=270,480 takes=drag\n");
}

TEST_F(DriverTest, SetGivesValuesTheirTypesAndTheSaveOutlivesARelaunch) {
    // Values are set before the step that needs the running game, and again straight after the
    // relaunch. Steps that only check print nothing, so an empty result means that every one of
    // them held.
    EXPECT_EQ(Play("set gold 7\nset share 1.0\nset digits '7'\nset json {\"a\": \"b c\", \"d\": 1}\n"
                   "expect \"Gold #7\"\ntap Card#1\nrelaunch\nset gold 8\nuntil 'Gold #8'\nstored pressed=first card"),
              "");
    EXPECT_EQ(Store::GetFloat("share"), 1);
    // The quotes make the 7 a string; without them it would be stored as a number, as the gold is.
    EXPECT_EQ(Store::GetString("digits"), "7");
    EXPECT_EQ(Store::GetString("json"), R"({"a": "b c", "d": 1})");
}

TEST_F(DriverTest, AScriptStopsAtTheLineThatFailsAndSaysWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"# nothing\n\nexpect Silver", "line 3: expect Silver: no label"},
        {"until Silver", "no label"},
        {"absent Gold", "a label shows"},
        {"stored gold=1", "the store has gold="},
        {"tap Hidden", "nothing on the screen"},
        {"tap Card#3", "nothing on the screen"},
        {"tap Buy", "any of Row/Buy, Forge/Buy"},
        {"wait soon", "not a fitting number"},
        {"wait 1 2", "too many"},
        {"drag Crate", "missing"},
        {"dance", "no such step"},
        {"wait 0\nset gold 1", "before the launch"},
        {"tap Broken", "faults=1"},
    };
    for (const auto& [script, reason] : cases) EXPECT_PRED_FORMAT2(testing::IsSubstring, reason, Play(script));
    // The tap on Broken accounts for the one fault; the other cases fail as scripts without a
    // fault in the game.
    EXPECT_EQ(TakeFaults(), 1);
}

}  // namespace
