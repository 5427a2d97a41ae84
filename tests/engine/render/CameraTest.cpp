/*
 * Checks the conversions between world and screen, the choice of the main camera, and how virtual
 * cameras move the real one. The fixture makes its camera before a test adds shots or targets;
 * Step and Wait then let the current shot place it, and the tests read its position. The expected
 * pixels rest on a screen of 540 by 960.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CameraTest : public EngineTest {
protected:
    static VirtualCamera& AddShot(Vec3 position) {
        Object& object = Object::Create("Shot");
        object.SetPosition(position);
        return object.Add<VirtualCamera>();
    }
    float X() const { return camera.Owner().Position().x; }

    Camera& camera = Object::Create("Camera").Add<Camera>();
};

}  // namespace

TEST_F(CameraTest, ScreenPointsCountFromTheBottomLeft) {
    // Seen from above, x = 2.5 lies 120 pixels right of the middle at 270, and z = 5 lies 240
    // above the middle at 480. The third number is the depth, which is negative behind the camera.
    camera.fieldOfView = 90;
    camera.Owner().SetPosition({0, 10, 0});
    camera.Owner().SetEulerAngles({90, 0, 0});
    // Ten units down, 480 pixels span ten units.
    EXPECT_LT(Distance(camera.WorldToScreenPoint({2.5f, 0, 5}), Vec3(390, 720, 10)), 0.01f);
    EXPECT_LT(Distance(camera.ScreenToWorldPoint({390, 720, 10}), Vec3(2.5f, 0, 5)), 0.01f);
    EXPECT_LT(camera.WorldToScreenPoint({0, 11, 0}).z, 0);

    const Ray ray = camera.ScreenPointToRay({390, 720});
    EXPECT_LT(Distance(ray.At(-ray.origin.y / ray.direction.y), Vec3(2.5f, 0, 5)), 0.01f);
}

TEST_F(CameraTest, ATallScreenLosesNothingAtTheSides) {
    const Vec3 point{2, 0, 10};
    const float usual = camera.WorldToViewportPoint(point).x;
    // Just the height grows, so a point keeps its place across the width and the view gains above
    // and below.
    Screen::SetSize({540, 1260});
    EXPECT_NEAR(camera.WorldToViewportPoint(point).x, usual, 1e-5f);
}

TEST_F(CameraTest, ACameraWithATargetIsNotTheMainOne) {
    Camera& second = Object::Create("Second").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
    camera.targetTexture = Texture::Target(8, 8);
    EXPECT_EQ(Camera::Main(), &second);
    second.Owner().SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, CutsToTheFirstShotAndGlidesToLaterOnes) {
    AddShot({10, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(X(), 10);

    VirtualCamera& later = AddShot({20, 0, 0});
    Wait(0.5f);
    // A glide is half way after 0.5 s and, as the end of this test shows, done within 1.1 s.
    EXPECT_NEAR(X(), 15, 0.01f);

    // Losing the live camera in mid-glide turns back from where the view has got to.
    later.Owner().Destroy();
    Step(2);
    EXPECT_NEAR(X(), 15, 0.5f);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(CameraTest, FollowsWithDampingAndOutlivesItsTarget) {
    Object& target = Object::Create("Target");
    target.SetPosition({4, 0, 0});
    VirtualCamera& shot = AddShot({});
    shot.follow = target;
    Step();
    // The first frame takes its place at once, without damping, at (0, 10, -10) from the target.
    EXPECT_EQ(camera.Owner().Position(), Vec3(4, 10, -10));

    target.SetPosition({14, 0, 0});
    Wait(shot.damping / 2);
    // After half the damping time a tenth of the jump of 10 is left: 14 - 1 = 13.
    EXPECT_NEAR(X(), 13, 0.01f);
    target.Destroy();
    Wait(1);
    // With the target gone the camera must not travel on towards 14.
    EXPECT_LT(X(), 13.5f);
}
