/*
 * Drives the rider through input signals and frame steps on a bare arena, and checks his riding,
 * aiming, shooting, death and return. The content builder assembles him as for the game, then the
 * fixture pins speed, range and damage so that the expected numbers can be worked out by hand.
 * Input goes through a shared signal object, while pauses, phases and the speed bonus go through
 * the arena's game object. Results are read from his components and from dummy zombies.
 */
#include "ArenaTest.h"
#include "combat/PlayerHeroEntity.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "combat/avatar/PlayerAnimationController.h"
#include "combat/avatar/PlayerAttackController.h"
#include "combat/avatar/PlayerMovementController.h"
#include "content/scenes/Rider.h"
#include "engine/anim/Animator.h"
#include "framework/effects/AimRingBehavior.h"
#include "framework/input/InputSignals.h"
#include "run/CameraFraming.h"

using namespace engine;
using namespace TemplateSystems::Controllers::Player;
using TemplateSystems::InputSignals;

namespace {

// The game's own rider, at the origin, riding 3 a second and shooting 10 far for 10 damage.
class RiderTest : public ArenaTest {
protected:
    RiderTest() {
        rider.SetPosition(kZero);
        movement.speedFactor = 3;
        movement.IsReadyToPlay(true);
        attack.mountedAttackRange = 10;
        life.damageAmount = 0;
        Step();
    }

    Object& Build() {
        content::SceneParts scene;
        scene.world = Object::Create("World");
        scene.game = game;
        scene.cameraLeash = Object::Create("Leash").Add<CameraFraming>();
        content::BuildRider(scene);
        return *scene.rider;
    }

    // Holds the stick for a number of whole frames, raising the drag signal before each step, then
    // lets go and runs two frames more. The time that passes is therefore slightly longer than the
    // seconds asked for.
    void Steer(Vec3 stick, float seconds) {
        InputSignals::Instance()->onInputTaken.Raise();
        for (int frame = RoundToInt(seconds / kFrame); frame > 0; --frame) {
            InputSignals::Instance()->onJoystickDragged.Raise({stick});
            Step();
        }
        InputSignals::Instance()->onInputReleased.Raise();
        Step(2);
    }

    // The order of these fields matters: the rider is built first, from the base fixture's game,
    // and the references below are looked up on him.
    Object& rider = Build();
    OstrelPlayerController& life = *rider.Get<OstrelPlayerController>();
    PlayerMovementController& movement = *rider.Get<PlayerMovementController>();
    PlayerAttackController& attack = *rider.Get<PlayerAttackController>();
    PlayerAnimationController& animation = *rider.Get<PlayerAnimationController>();
};

TEST_F(RiderTest, RidesByTheStickFasterWhenSwiftAndNoFartherThanHisCircle) {
    Steer(kRight, 1);
    EXPECT_NEAR(rider.Position().x, 3, 0.1f);
    EXPECT_LT(Angle(rider.Forward(), kRight), 1);
    // A bonus of 0.5 makes 3 a second into 4.5, so the next second takes him from x = 3 to 7.5.
    game->swift = 0.5f;
    Steer(kRight, 1);
    EXPECT_NEAR(rider.Position().x, 7.5f, 0.2f);
    // Four seconds at 4.5 would carry him 18 units, well past the circle of 15. If he merely
    // stopped where he meets it, z would be about 6.2, so more than 8 proves that he slides.
    Steer(Normalized(Vec3(1, 0, 1)), 4);
    EXPECT_NEAR(Length(rider.Position()), 15, 0.01f);
    EXPECT_GT(rider.Position().z, 8) << "he slides along it";
}

TEST_F(RiderTest, StaysPutAndHoldsHisFireDuringAPause) {
    const auto& zombie = Dummy({0, 0, 3});
    game->PauseGame();
    Steer(kRight, 2);
    EXPECT_EQ(rider.Position(), kZero);
    EXPECT_EQ(zombie.CurrentHealth(), 100);
    EXPECT_EQ(animation.State(), PlayerAnimationStates::HorseIdle);
}

TEST_F(RiderTest, TurnsToTheNearestZombieInRangeAndStaysOnItUntilItFalls) {
    // Its body, 0.3 round its middle, stops short of the range.
    Dummy({0, 0, 10.4f});
    Step();
    EXPECT_FALSE(attack.HasTarget());

    // At 9.9 it is within range and gets chosen in this step, before the nearer one exists.
    const Ref first = Dummy({-9.9f, 0, 0}, {.hp = 30});
    Step();
    const auto& nearer = Dummy({2, 0, 0});
    // Two shots of 10 land in this time and leave 10 of the 30. The third kills the first zombie,
    // and only then does the nearer one lose health.
    Wait(2.5f);
    EXPECT_EQ(first->CurrentHealth(), 10) << "a shot a second";
    EXPECT_EQ(nearer.CurrentHealth(), 100);
    EXPECT_TRUE(WaitUntil([&] { return nearer.CurrentHealth() == 90; }, 2));
    EXPECT_TRUE(first->IsDead());
}

TEST_F(RiderTest, AZombieWhoseBodyReachesIntoHisRangeIsChosenAndHeld) {
    attack.mountedAttackRange = 7;
    // The body reaches in to 7.4 - 0.3 = 7.1, just outside the range of 7. At 7.2 it reaches 6.9
    // and counts.
    auto& edge = Dummy({0, 0, 7.4f});
    Step();
    EXPECT_FALSE(attack.HasTarget());

    // Its middle stays beyond the range, its body does not.
    edge.Owner().SetPosition({0, 0, 7.2f});
    Step();
    EXPECT_EQ(attack.GetTargetPosition(), edge.Owner().Position());
    const auto& nearer = Dummy({0, 0, 3});
    Wait(2.5f);
    EXPECT_LE(edge.CurrentHealth(), 80);
    EXPECT_EQ(nearer.CurrentHealth(), 100);

    // Once the body has left the range the hold ends, and the nearer zombie is taken within one
    // step.
    edge.Owner().SetPosition({0, 0, 7.4f});
    Step();
    EXPECT_EQ(attack.GetTargetPosition(), nearer.Owner().Position());
}

TEST_F(RiderTest, ShootsInAWiderConeFromTheSaddle) {
    // Without turning he keeps facing forward, so the zombie stays 20 degrees off his aim: inside
    // the cone from the saddle, outside the one on foot.
    movement.combatRotationSpeed = 0;
    const auto& zombie = Dummy(Euler(0, 20, 0) * kForward * 4.0f);
    Wait(0.9f);
    EXPECT_EQ(zombie.CurrentHealth(), 90);
    animation.DismountHorse();
    Wait(2);
    EXPECT_EQ(zombie.CurrentHealth(), 90);
}

TEST_F(RiderTest, StrikesHisPoseAtOnceRatherThanBlendingIntoIt) {
    Object& probe = animation.animator->Owner().AddChild("Probe");
    auto states = std::make_shared<AnimatorController>();
    states->State("HorseIdle", Clip::Loop().Hold("Probe", {0, 0, 0}))
        .State("HorseAttack", Clip::Loop().Hold("Probe", {0, 90, 0}));
    animation.animator->SetController(states);
    Step();

    // One step later the probe must stand at the full 90 degrees; a blend from the idle pose would
    // still show an angle in between.
    animation.PlayAttackAnimation();
    Step();
    const ScopedPose pose;
    EXPECT_NEAR(probe.LocalEulerAngles().y, 90, 0.01f);
}

TEST_F(RiderTest, WalksAsAHarmlessGhostForTwoSecondsThenReturnsMounted) {
    life.SetSpawnPoint({-20, 0, 0});
    const auto& zombie = Dummy({0, 0, 5});
    life.playerHeroEntity->TakeDamage(100);
    EXPECT_TRUE(rider.HasTag(Tags::Ghost));
    Steer(kForward, 1);
    // With the second of steering this stays just short of the two seconds as a ghost, and the 0.3
    // below goes past them.
    Wait(0.8f);
    EXPECT_NEAR(rider.Position().z, 3, 0.2f);
    EXPECT_TRUE(life.ghostObject->IsActive() && !life.horseObject->IsActive());
    EXPECT_EQ(zombie.CurrentHealth(), 100);

    Wait(0.3f);
    EXPECT_TRUE(rider.HasTag(Tags::Player));
    EXPECT_EQ(rider.Position(), Vec3(-20, 0, 0));
    EXPECT_TRUE(life.playerHeroEntity->IsFullHealth());
    EXPECT_TRUE(!life.ghostObject->IsActive() && life.horseObject->IsActive());
    EXPECT_EQ(animation.animator->CurrentState(), "HorseIdle");
}

TEST_F(RiderTest, ASecondSwingOfTheAxeIsIgnoredDuringTheFirst) {
    const Quat rest = attack.axeObj->LocalRotation();
    attack.UseAxe();
    Wait(0.2f);
    EXPECT_TRUE(attack.axeObj->IsActive());
    // A swing lasts between 0.2 and 0.4 seconds. Had this call started it afresh, the axe would
    // still be out 0.2 seconds later.
    attack.UseAxe();
    Wait(0.2f);
    EXPECT_FALSE(attack.axeObj->IsActive());
    EXPECT_LT(Angle(attack.axeObj->LocalRotation(), rest), 0.1f);
}

TEST_F(RiderTest, HisRingShowsOnlyInCombat) {
    EXPECT_FALSE(attack.aimRingBehavior->IsShown());
    game->OnCombatPhaseStart.Raise();
    EXPECT_TRUE(attack.aimRingBehavior->IsShown());
    game->OnBuildPhaseStart.Raise();
    EXPECT_FALSE(attack.aimRingBehavior->IsShown());
}

}  // namespace
