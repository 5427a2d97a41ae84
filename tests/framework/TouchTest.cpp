/*
 * Feeds touches into the input system and checks whether they reach a piece in the world, a button
 * or the joystick. The piece writes down the calls it gets, and the fixture keeps the last
 * steering value. Swipe plays one finger from press to release, so a test needs only the start and
 * the end point to tell a tap, a drag and steering apart.
 */
#include "content/kit/Kit.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/Layers.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputSignals.h"
#include "framework/input/TouchInterfaces.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace content;

namespace {

// The order of the calls is kept as words, and the positions of the first and the last one are
// kept beside them.
struct Piece : Component, IDraggable, IClickable {
    void OnDragStart(Vec3 position) override {
        calls += "start ";
        grabbedAt = position;
    }
    void OnDrag(Vec3) override { calls += "drag "; }
    void OnDragEnd(Vec3 position) override {
        calls += "end ";
        droppedAt = position;
    }
    void OnClick() override { calls += "click "; }

    std::string calls;
    Vec3 grabbedAt{0};
    Vec3 droppedAt{0};
};

// A piece in the middle of the screen, seen from above, under a joystick that covers the screen.
class TouchTest : public FrameworkTest {
protected:
    static inline const Vec2 kMiddle{270, 480};
    // This point lies beside the piece and also outside the button that one test puts over it.
    static inline const Vec2 kGround{100, 100};

    TouchTest() {
        // From 10 units up and turned 90 degrees the camera looks straight down, which puts the
        // piece at the origin in the middle of the screen.
        camera.Owner().SetPosition({0, 10, 0});
        camera.Owner().SetEulerAngles({90, 0, 0});
        piece.Owner().SetLayer(Layers::Pipe);
        piece.Owner().Add<BoxCollider>();
        TemplateSystems::Managers::InputManager::Instance()->floatingJoystick = AddJoystick(canvas, "Stick");
        signals.onJoystickDragged.Add(nullptr, [this](auto params) { steering = params.JoystickMovement; });
        Step();
    }

    void Swipe(Vec2 from, Vec2 to) {
        Input::FeedDown(0, from);
        // A frame passes between the events, so press, move and release are seen one after
        // another. There is one move, hence a single drag call.
        Step();
        Input::FeedMove(0, to);
        Step();
        Input::FeedUp(0, to);
        Step(2);
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
    Piece& piece = Object::Create("Piece").Add<Piece>();
    Canvas& canvas = CreateCanvas("Canvas");
    TemplateSystems::InputSignals& signals = *TemplateSystems::InputSignals::Instance();
    Vec3 steering{0};
};

TEST_F(TouchTest, TenPixelsAreStillATapAndElevenADrag) {
    Swipe(kMiddle, kMiddle + Vec2(10, 0));
    // The exchange empties the record, so the next swipe is judged alone.
    EXPECT_EQ(std::exchange(piece.calls, ""), "click ");
    Swipe(kMiddle, kMiddle + Vec2(11, 0));
    EXPECT_EQ(piece.calls, "start drag end ");
}

TEST_F(TouchTest, ADraggedPieceLandsUnderTheFingerAndDoesNotSteer) {
    Swipe(kMiddle, Vec2(camera.WorldToScreenPoint({2, 0, 3})));
    // The grab is reported 10 pixels from the press, where the range of a tap ends, and not at the
    // far end of the one big move.
    EXPECT_NEAR(Distance(Vec2(camera.WorldToScreenPoint(piece.grabbedAt)), kMiddle), 10, 0.1f);
    EXPECT_LT(Distance(piece.droppedAt, {2, 0, 3}), 0.01f);
    EXPECT_EQ(steering, kZero);
}

TEST_F(TouchTest, TouchesThatStartElsewhereLeaveThePieceAlone) {
    // This touch ends on the piece but starts beside it. The next two start over the piece, but on
    // the button that now covers it.
    Swipe(kGround, kMiddle);
    AddButton(canvas, "Cover", Place::Center({300, 300}));
    Swipe(kMiddle, kMiddle);
    Swipe(kMiddle, kGround);
    EXPECT_EQ(piece.calls, "");
}

TEST_F(TouchTest, APressOnTheGroundSteersAndIsSignalledInOrder) {
    std::string heard;
    signals.onInputTaken.Add(nullptr, [&] { heard += "taken "; });
    signals.onFirstTimeTouchTaken.Add(nullptr, [&] { heard += "first "; });
    signals.onInputReleased.Add(nullptr, [&] { heard += "released "; });
    Swipe(kGround, kGround + Vec2(0, 200));
    EXPECT_LT(Distance(steering, kForward), 0.01f);
    // The second press hardly differs from the first, but it no longer counts as the first touch,
    // so "first" is heard once.
    Swipe(kGround, kGround);
    EXPECT_EQ(heard, "taken first released taken released ");
}

}  // namespace
