/*
 * Makes the clips that move a figure's joints and the state machines that choose between them.
 * Blows and shots are mostly built from Strike, which gives their tracks the same key times, so
 * that body, arms and legs wind up and land together. Lunge adds a step of the whole figure, whose
 * joint name is the empty string. ForUnit and ForAlly share the states laid down by StatesOf and
 * differ in the triggers and conditions that lead from one to another.
 */
#include "content/models/Motions.h"

#include <vector>

using namespace engine;

namespace content::motions {
namespace {

using Keys = std::vector<Clip::Key>;

// Key times are shares of these lengths: a blow winds up until 0.36 seconds and lands at about
// 0.5, a shot at about 0.22 and 0.3.
constexpr float kBlowSeconds = 0.8f;
constexpr float kShotSeconds = 0.48f;
constexpr float kFallSeconds = 1.45f;
constexpr float kQuickFade = 0.06f;
// A blow and a shot both wind up until the first of these shares of their clip and land at the second.
constexpr float kWoundUp = 0.45f;
constexpr float kLanded = 0.62f;
constexpr float kRecovering = 0.74f;

// The landed pose is held from 0.62 to 0.74 before the return. `rest` must be the neutral value of
// the track: 0 for turns and moves, but 1 for a scale, or the joint would start and end at no
// size.
Keys Strike(Vec3 woundUp, Vec3 landed, Vec3 rest = Vec3(0)) {
    return {{0, rest}, {kWoundUp, woundUp}, {kLanded, landed}, {kRecovering, landed}, {1, rest}};
}

Keys StrikeAboutX(float woundUp, float landed) {
    return Strike({woundUp, 0, 0}, {landed, 0, 0});
}

// Stretches on the way up and squashes on the way down.
Keys Squash(float amount) {
    // An amount of 0.08 gives (0.96, 1.08, 0.96) wound up and (1.08, 0.92, 1.08) landed.
    return Strike({1 - amount / 2, 1 + amount, 1 - amount / 2}, {1 + amount, 1 - amount, 1 + amount}, Vec3(1));
}

// Draws back a third of the reach, then goes forward by all of it: 0.073 back and 0.22 forward for
// Claw. The hop peaks at the wind-up and is over when the blow lands.
Clip Lunge(float reach, float hop = 0) {
    return Clip::Once(kBlowSeconds).Move("", Strike({0, hop, -reach / 3}, {0, 0, reach}));
}

// Backwards for a `direction` of -1, forwards for 1.
Clip Fall(float direction) {
    const Vec3 lying{0, 0.14f, 0.12f * direction};
    // Turn and move share the keys 0.24, 0.31 and 0.38, so that the bounce in angle and in height
    // coincide. The body then lies still until 0.75, and sinks as it shrinks, since its height
    // above the ground would otherwise leave the tiny remnant floating.
    return Clip::Once(kFallSeconds)
        .Rotate("", {{0, {}},
                     {0.24f, {92 * direction, 0, 8}},
                     {0.31f, {78 * direction, 0, 8}},
                     {0.38f, {88 * direction, 0, 8}}})
        .Move("", {{0, {}},
                   {0.11f, {0, 0.36f, 0}},
                   {0.24f, lying},
                   {0.31f, lying + Vec3(0, 0.07f, 0)},
                   {0.38f, lying},
                   {0.75f, lying},
                   {1, lying * Vec3(1, 0, 1)}})
        .Rotate("ArmR", {{0, {}}, {0.14f, {-70, 0, 30}}, {0.4f, {40, 0, 75}}})
        .Rotate("ArmL", {{0, {}}, {0.14f, {-70, 0, -30}}, {0.36f, {40, 0, -60}}})
        .Rotate("LegR", {{0, {}}, {0.26f, {60 * direction, 0, 10}}, {0.5f, {0, 0, 20}}})
        .Rotate("LegL", {{0, {}}, {0.3f, {40 * direction, 0, -10}}, {0.6f, {0, 0, -14}}})
        .Rotate("Head", {{0.2f, {}}, {0.45f, {0, 35, 0}}})
        .Scale("", {{0.75f, Vec3(1)}, {1, Vec3(0.01f)}});
}

// The attack trigger's name is the caller's, while death listens to "IsDead" in both machines. An
// attack goes back to Idle by itself when its clip ends.
AnimatorController StatesOf(const Repertoire& clips, const char* attackTrigger) {
    return AnimatorController()
        .State("Idle", clips.idle)
        .State("Run", clips.run)
        .State("Attack", clips.attack)
        .FinalState("Dead", clips.death)
        .FromAny("Dead", {Condition::Trigger("IsDead")}, kQuickFade)
        .FromAny("Attack", {Condition::Trigger(attackTrigger)}, kQuickFade)
        .AtEnd("Attack", "Idle");
}

}  // namespace

Clip Breathe(float seconds) {
    return Clip::Loop(seconds)
        .Bob("Body", {0, -0.018f, 0})
        .Swing("Head", {2, 0, 0})
        .Swing("ArmR", {4, 0, 2})
        .Swing("ArmL", {4, 0, -2});
}

Clip Loll() {
    // Adds its sway to the swings that Breathe already gave the same joints.
    return Breathe(2).Swing("Body", {0, 0, 4}).Swing("Head", {0, 6, -9});
}

// An arm swings against the leg on its own side. The head is held at the opposite of the body's
// lean, so the face stays level, and it also turns against the waddle.
Clip Walk(const Gait& gait) {
    return Clip::Loop(gait.seconds)
        .Swing("LegR", {gait.stride, 0, 0})
        .Swing("LegL", {-gait.stride, 0, 0})
        .Swing("ArmR", {-gait.armSwing, 0, 0})
        .Swing("ArmL", {gait.armSwing, 0, 0})
        .Hold("Body", {gait.lean, 0, 0})
        .Hold("Head", {-gait.lean, 0, 0})
        .Swing("Body", {0, -gait.waddle, gait.waddle})
        .Swing("Head", {0, gait.waddle, -gait.waddle / 2})
        .Bob("", {0, gait.bounce, 0}, 2);
}

Clip Topple() {
    return Fall(-1);
}

Clip Flop() {
    return Fall(1);
}

// Left and right arms mirror each other by the sign of z alone. The same holds in Smash.
Clip Claw() {
    return Lunge(0.22f)
        .Rotate("Body", StrikeAboutX(-20, 26))
        .Rotate("Head", StrikeAboutX(-10, -8))
        .Rotate("ArmR", Strike({-55, 0, 35}, {20, 0, -15}))
        .Rotate("ArmL", Strike({-55, 0, -35}, {20, 0, 15}));
}

// The arms go past overhead at -190 and are still raised at -140 on landing. The legs get
// different angles, so they do not move as one.
Clip Pounce() {
    return Lunge(0.45f, 0.3f)
        .Rotate("Body", StrikeAboutX(-35, 15))
        .Rotate("ArmR", StrikeAboutX(-190, -140))
        .Rotate("ArmL", StrikeAboutX(-190, -140))
        .Rotate("LegR", StrikeAboutX(-50, 30))
        .Rotate("LegL", StrikeAboutX(-30, 45));
}

Clip Smash() {
    return Lunge(0.2f, 0.12f)
        .Scale("", Squash(0.08f))
        .Rotate("Body", StrikeAboutX(-24, 28))
        .Rotate("Head", StrikeAboutX(0, -20))
        .Rotate("ArmR", Strike({-140, 0, 10}, {-65, 0, -25}))
        .Rotate("ArmL", Strike({-140, 0, -10}, {-65, 0, 25}));
}

// The body twists from 28 to -24 degrees about y and the head from -20 to 18, so that the face
// stays nearly on the target.
Clip Chop() {
    return Lunge(0.2f, 0.1f)
        .Scale("", Squash(0.07f))
        .Rotate("Body", Strike({-14, 28, 0}, {20, -24, 0}))
        .Rotate("Head", Strike({6, -20, 0}, {-14, 18, 0}))
        .Rotate("ArmR", Strike({-90, 0, 38}, {30, 0, -8}))
        .Rotate("ArmL", StrikeAboutX(-20, 35))
        .Rotate("LegL", StrikeAboutX(-25, -20))
        .Rotate("LegR", StrikeAboutX(0, 30));
}

// The arm's angle barely changes, from 52 to 42. The move from -0.08 to 0.26 along z does the
// work, which makes it a stab and not a swing.
Clip Thrust() {
    return Lunge(0.32f)
        .Rotate("Body", Strike({-6, 14, 0}, {10, -16, 0}))
        .Rotate("Head", Strike({0, -14, 0}, {-8, 16, 0}))
        .Rotate("ArmR", StrikeAboutX(52, 42))
        .Move("ArmR", Strike({0, 0.06f, -0.08f}, {0, 0.08f, 0.26f}))
        .Rotate("LegL", StrikeAboutX(0, -35))
        .Rotate("LegR", StrikeAboutX(0, 40));
}

Clip ShieldBash() {
    return Lunge(0.36f)
        .Scale("", Squash(0.06f))
        .Rotate("Body", Strike({-8, -28, 0}, {14, 22, 0}))
        .Move("ArmL", Strike({0, 0, -0.04f}, {0.05f, 0.04f, 0.12f}))
        .Rotate("LegR", StrikeAboutX(0, 40));
}

Clip Whirl() {
    return Lunge(0.25f, 0.14f)
        .Rotate("", {{0, {}}, {0.3f, {0, 45, 0}}, {0.8f, {0, -360, 0}}})
        .Rotate("ArmR", Strike({30, 0, 60}, {40, 0, 70}))
        .Rotate("ArmL", Strike({30, 0, -60}, {40, 0, -70}));
}

// Stays on the spot: it crouches, grows to 1.45 by the moment a blow would land, and is back to
// its own size at 0.74.
Clip Swell() {
    return Clip::Once(kBlowSeconds)
        .Swing("", {0, 0, 7}, 7)
        .Scale("", {{0, Vec3(1)}, {0.2f, {1.15f, 0.85f, 1.15f}}, {kLanded, Vec3(1.45f)}, {kRecovering, Vec3(1)}});
}

// Takes the length of a blow, not of a shot. Body and head keep their opposite turns of 35 degrees
// through the release, so the figure stands sideways but looks ahead.
Clip DrawBow() {
    return Clip::Once(kBlowSeconds)
        .Rotate("Body", Strike({0, 35, 0}, {-8, 35, 0}))
        .Rotate("Head", Strike({0, -35, 0}, {0, -35, 0}))
        .Rotate("ArmL", Strike({-35, 0, -12}, {-45, 0, -12}))
        .Rotate("ArmR", Strike({-45, 0, -45}, {-20, 0, 40}));
}

// The head widens as it fills and is pushed out along z on landing. Its scale track passes a rest
// of 1.
Clip Spit() {
    return Clip::Once(kShotSeconds)
        .Rotate("Body", StrikeAboutX(-20, 22))
        .Rotate("Head", StrikeAboutX(-12, -10))
        .Scale("Head", Strike({1.35f, 1.2f, 0.95f}, {0.85f, 0.9f, 1.35f}, Vec3(1)))
        .Rotate("ArmR", StrikeAboutX(-50, 60))
        .Rotate("ArmL", StrikeAboutX(-50, 60));
}

Clip Cast() {
    return Clip::Once(kShotSeconds)
        .Move("", Strike({0, 0.2f, -0.1f}, {0, 0.05f, 0.15f}))
        .Rotate("Body", Strike({-12, 20, 0}, {12, -15, 0}))
        .Rotate("ArmR", StrikeAboutX(-35, 30))
        .Rotate("ArmL", Strike({-70, 0, -30}, {-25, 0, 0}));
}

AnimatorController ForUnit(const Repertoire& clips) {
    // A waiting zombie keeps "IsRunning" set and only drops "BlendIdle".
    const Condition running = Condition::True("IsRunning");
    // Starting to run needs both conditions, but either of the last two rows is enough to stop. At
    // exactly 0.5 neither comparison holds, so the blend value alone changes nothing.
    return StatesOf(clips, "IsAttack")
        .Transition("Idle", "Run", {running, Condition::Above("BlendIdle", 0.5f)})
        .Transition("Run", "Idle", {Condition::False("IsRunning")})
        .Transition("Run", "Idle", {Condition::Below("BlendIdle", 0.5f)});
}

AnimatorController ForAlly(const Repertoire& clips) {
    // An ally fires its trigger anew every frame. One left waiting would undo the next change of pace.
    return StatesOf(clips, "Shoot")
        .Transition("Idle", "Run", {Condition::Trigger("IsRunning")})
        .Transition("Attack", "Run", {Condition::Trigger("IsRunning")})
        .Transition("Run", "Idle", {Condition::Trigger("Idle")})
        .Ignore("Run", "IsRunning")
        .Ignore("Idle", "Idle")
        .Ignore("Attack", "Idle");
}

// One state without transitions, for models that have a single motion.
AnimatorController Only(const Clip& clip) {
    return AnimatorController().State("Idle", clip);
}

}  // namespace content::motions
