/*
 * Builds the jointed figures of five walking enemies and a bat from simple coloured solids.
 * Functions for the torso, head, arm and leg each return a mesh in the space of its own joint, and
 * an Add function hands them, with the joint positions, to AddBiped, or to a Rig for the bat.
 * Shapes and motions are passed as functions rather than finished results, so the callee decides
 * when to build them. Meshes, joint positions and clips are tuned to one another by plain numbers,
 * so a change to one often needs a matching change elsewhere.
 */
#include "content/models/EnemyModels.h"

#include "content/models/FigureShapes.h"
#include "content/models/Motions.h"
#include "content/models/Palette.h"
#include "content/models/Rig.h"
#include "engine/scene/Object.h"

using namespace engine;
using namespace content::motions;
using namespace content::palette;
using namespace content::shapes;

namespace content {
namespace {

// Also colours the thin slab sticking out of the runner's mouth, so a new value changes both the
// walker and the runner.
constexpr Color kBrain = Color::Hex(0xff8fc0);
constexpr Color kToadSkin = Color::Hex(0x3fc7a0);
// A separate name lets the runner's head and arms be recoloured without touching the spitter's
// sacs or the bat's eyes, which use kToxic directly.
constexpr Color kRunnerSkin = kToxic;

// Hangs from the hip at the origin and ends at exactly -length: the foot is centred at -0.85 and
// 0.3 high, so it spans -0.7 to -1. The cloth reaches -0.725, which hides the seam. The sole meets
// the ground only if `length` equals the y of the figure's hip, as with the walker's 0.27. The
// foot's back stays flush with the leg, and its extra depth goes forward.
MeshBuilder Leg(float length, float width, Color cloth, Color foot) {
    return MeshBuilder()
        .Box({width, length * 0.75f, width}, {.at = {0, -length * 0.35f, 0}, .color = cloth})
        .Box({width * 1.1f, length * 0.3f, width * 1.6f}, {.at = {0, -length * 0.85f, width * 0.3f}, .color = foot});
}

// Hangs from the shoulder at the origin down to -length. The sleeve spans 0.15 to -0.45 of the
// length and the forearm -0.3 to -1, so they overlap at the elbow. The forearm's taper narrows its
// upper end, which fits inside the sleeve and leaves the hand as the widest part.
MeshBuilder Arm(float length, float width, Color sleeve, Color skin) {
    return MeshBuilder()
        .Box({width * 1.25f, length * 0.6f, width * 1.25f}, {.at = {0, -length * 0.15f, 0}, .color = sleeve})
        .TaperedBox({width * 1.25f, length * 0.7f, width}, {0.65f, 0.8f},
                    {.at = {0, -length * 0.65f, 0}, .color = skin});
}

// A dark gape with crooked teeth.
MeshBuilder Maw(float width, float height) {
    // The teeth sit 0.005 in front of the gape, since faces in the same plane would flicker. One
    // is set against the upper edge and one near the lower.
    return MeshBuilder()
        .Add(Patch(width, height), {.color = kInk})
        .Add(Patch(width * 0.2f, height * 0.5f), {.at = {-width * 0.22f, height * 0.25f, 0.005f}, .color = kWhite})
        .Add(Patch(width * 0.2f, height * 0.45f), {.at = {width * 0.2f, -height * 0.27f, 0.005f}, .color = kWhite});
}

// The torso's front is at z = 0.13, and the skin-coloured patches float just ahead of it at 0.134.
// A deeper torso would swallow them unless they move too.
MeshBuilder WalkerBody() {
    return MeshBuilder()
        .TaperedBox({0.38f, 0.36f, 0.26f}, {1.3f, 1}, {.at = {0, 0.19f, 0}, .color = kPurple})
        .Box({0.33f, 0.08f, 0.23f}, {.color = kPlum})
        .Add(Tooth(0.12f, 0.12f), {.at = {0.07f, 0.07f, 0.134f}, .color = kZombie})
        .Add(Tooth(0.08f, 0.07f), {.at = {-0.06f, 0.045f, 0.134f}, .color = kZombie});
}

// The face is at 0.02 + 0.42 / 2 = 0.23, so the eyes and mouth are placed at 0.234. The dome
// starts at y = 0.41, a little under the skull's top at 0.42, to leave no gap.
MeshBuilder WalkerHead() {
    return MeshBuilder()
        .BevelledBox({0.5f, 0.44f, 0.42f}, 0.055f, {.at = {0, 0.2f, 0.02f}, .color = kZombie})
        .Dome(0.155f, {.at = {0.06f, 0.41f, 0.01f}, .scale = {1, 0.65f, 1.1f}, .color = kBrain}, 6, 2)
        .Add(Eye(0.098f, kWhite), {.at = {0.098f, 0.26f, 0.234f}})
        .Add(Eye(0.062f, kFlame), {.at = {-0.115f, 0.245f, 0.234f}})
        .Add(Maw(0.26f, 0.085f), {.at = {0, 0.095f, 0.234f}, .turn = {0, 0, -6}});
}

MeshBuilder RunnerBody() {
    return MeshBuilder()
        .TaperedBox({0.17f, 0.32f, 0.15f}, {1.6f, 1.3f}, {.at = {0, 0.18f, 0}, .color = kPurple})
        .Box({0.24f, 0.11f, 0.18f}, {.color = kPlum});
}

// The crest is drawn as a side view and turned 90 degrees about y, so the outline's x runs along
// the head's depth and the 0.15 extrusion becomes its width.
MeshBuilder RunnerHead() {
    return MeshBuilder()
        .BevelledBox({0.34f, 0.33f, 0.34f}, 0.04f, {.at = {0, 0.13f, 0.05f}, .color = kRunnerSkin})
        .Extrude({{-0.19f, -0.02f},
                  {-0.17f, 0.2f},
                  {-0.06f, 0.09f},
                  {0.03f, 0.27f},
                  {0.08f, 0.09f},
                  {0.25f, 0.2f},
                  {0.2f, 0.03f},
                  {0.34f, 0},
                  {0.17f, -0.14f}},
                 0.15f, {.at = {0, 0.28f, 0.03f}, .turn = {0, 90, 0}, .color = kOrchid})
        .Add(Spike(0.07f, 0.2f),
             {.at = {0.15f, 0.15f, 0.03f}, .turn = {-25, 0, -65}, .color = kRunnerSkin, .mirror = true})
        .Add(Glare(0.062f, kWhite), {.at = {0.072f, 0.18f, 0.224f}, .mirror = true})
        .Add(Maw(0.2f, 0.08f), {.at = {0, 0.055f, 0.224f}})
        .Box({0.08f, 0.02f, 0.15f}, {.at = {-0.02f, 0, 0.28f}, .turn = {35, -12, 0}, .color = kBrain});
}

// A taper gives the size of the top relative to the bottom. The lower block's top is therefore
// 0.52 * 1.55 = 0.806 wide and 0.42 * 1.3 = 0.546 deep, at y = 0.55, which is just where the upper
// block starts with the same size. Resize both together or a step appears at the chest.
MeshBuilder BruteBody() {
    return MeshBuilder()
        .TaperedBox({0.52f, 0.5f, 0.42f}, {1.55f, 1.3f}, {.at = {0, 0.3f, 0}, .color = kPurple})
        .TaperedBox({0.806f, 0.24f, 0.546f}, {0.6f, 0.55f}, {.at = {0, 0.67f, 0}, .color = kPurple})
        .Box({0.58f, 0.14f, 0.46f}, {.at = {0, 0.03f, 0}, .color = kPlum})
        .Add(Spot(0.08f, 6), {.at = {0, 0.04f, 0.235f}, .color = kBone});
}

// It wears a bucket.
MeshBuilder BruteHead() {
    // Three layers face the front: the head at z = 0.19, the eyes and mouth at 0.194, and the
    // tusks at 0.2 so that they show over the mouth.
    return MeshBuilder()
        .TaperedBox({0.4f, 0.32f, 0.32f}, {0.85f, 1}, {.at = {0, 0.1f, 0.03f}, .color = kZombie})
        .TaperedCylinder(0.27f, 0.19f, 0.24f, {.at = {0, 0.33f, 0.01f}, .turn = {-8, 0, 9}, .color = kSteel}, 7)
        .Add(Glare(0.05f, kFlame), {.at = {0.085f, 0.14f, 0.194f}, .mirror = true})
        .Add(Patch(0.26f, 0.05f), {.at = {0, 0.01f, 0.194f}, .color = kInk})
        .Add(Tooth(0.06f, 0.1f), {.at = {0.1f, 0.035f, 0.2f}, .color = kWhite, .mirror = true});
}

// Takes the place of Arm to get a shoulder pad and a heavy fist. The pieces overlap along y, such
// as the forearm ending at -0.38 inside a fist that starts at -0.33, so no gaps show between them.
MeshBuilder BruteArm() {
    return MeshBuilder()
        .TaperedBox({0.34f, 0.24f, 0.38f}, {0.7f, 0.7f}, {.at = {0, 0.04f, 0}, .color = kPlum})
        .Add(Spike(0.085f, 0.24f), {.at = {0, 0.15f, 0}, .color = kBone})
        .Box({0.2f, 0.32f, 0.22f}, {.at = {0, -0.22f, 0}, .color = kSwamp})
        .TaperedBox({0.34f, 0.34f, 0.36f}, {0.75f, 0.75f}, {.at = {0, -0.5f, 0.02f}, .color = kZombie});
}

MeshBuilder BomberBody() {
    // The keg is modelled upright around its own centre, then laid on its side as one piece. The
    // band's radius of 0.272 has to exceed the 0.26 of the staves, or it would vanish inside them.
    const MeshBuilder keg =
        MeshBuilder()
            .Lathe({{0.19f, -0.3f}, {0.26f, -0.08f}, {0.26f, 0.08f}, {0.19f, 0.3f}}, {.color = kRed}, 6)
            .Cylinder(0.272f, 0.13f, {.color = kInk}, 6);
    // The keg, fuse and flame belong to the body, not to the arms that seem to carry them. The
    // fuse and flame are placed in body space, so they must be moved along with the keg.
    return MeshBuilder()
        .TaperedBox({0.38f, 0.26f, 0.3f}, {0.9f, 0.85f}, {.at = {0, 0.11f, 0}, .color = kPlum})
        .Add(keg, {.at = {0, 0.72f, -0.12f}, .turn = {0, 0, 90}})
        .Rod({0, 0.95f, -0.12f}, {0.04f, 1.08f, -0.1f}, 0.022f, {.color = kCream}, 3)
        .Add(Gem(0.11f, 0.2f),
             {.at = {0.05f, 1.12f, -0.1f}, .turn = {0, 45, -20}, .color = kFlame, .finish = Finish::Glow});
}

MeshBuilder BomberHead() {
    return MeshBuilder()
        .TaperedBox({0.4f, 0.32f, 0.32f}, {0.9f, 1}, {.at = {0, 0.14f, 0.04f}, .color = kZombie})
        .Add(Eye(0.082f, kWhite), {.at = {0.09f, 0.2f, 0.204f}, .mirror = true})
        .Add(Maw(0.3f, 0.085f), {.at = {0, 0.05f, 0.204f}});
}

// The sacs differ in size and height and sit behind the body's axis, which leaves the front clear
// for the head.
MeshBuilder SpitterBody() {
    return MeshBuilder()
        .Lathe({{0.2f, -0.04f}, {0.38f, 0.2f}, {0.2f, 0.52f}}, {.color = kPurple}, 6)
        .Sphere(0.2f, {.at = {0.25f, 0.58f, -0.24f}, .color = kToxic}, 6, 4)
        .Sphere(0.24f, {.at = {-0.19f, 0.68f, -0.27f}, .color = kToxic}, 6, 4);
}

// The snout is a cylinder turned to point along z, with its wide end forward at 0.33 + 0.1 = 0.43.
// The dark spot at 0.434 covers that end and, being smaller, leaves a rim of lip around it.
MeshBuilder SpitterHead() {
    return MeshBuilder()
        .Sphere(0.3f, {.at = {0, 0.13f, 0.03f}, .scale = {1.1f, 0.72f, 0.9f}, .color = kToadSkin}, 6, 4)
        .Box({0.17f, 0.17f, 0.14f}, {.at = {0.14f, 0.34f, 0.12f}, .color = kToadSkin, .mirror = true})
        .Add(Eye(0.075f, kFlame), {.at = {0.14f, 0.345f, 0.194f}, .mirror = true})
        .TaperedCylinder(0.07f, 0.155f, 0.2f, {.at = {0, 0.1f, 0.33f}, .turn = {90, 0, 0}, .color = kOrchid}, 6)
        .Add(Spot(0.1f, 6), {.at = {0, 0.1f, 0.434f}, .color = kInk});
}

MeshBuilder SpitterArm() {
    return MeshBuilder().TaperedBox({0.13f, 0.28f, 0.1f}, {0.6f, 0.8f}, {.at = {0, -0.12f, 0}, .color = kToadSkin});
}

// Centred on its joint, as there are no legs to stand on. The lower spikes are turned 200 degrees
// about x, so they point down and slightly back.
MeshBuilder BatBody() {
    return MeshBuilder()
        .BevelledBox({0.42f, 0.38f, 0.36f}, 0.075f, {.color = kPurple})
        .Add(Spike(0.12f, 0.3f), {.at = {0.12f, 0.13f, 0}, .turn = {0, 0, -20}, .color = kPlum, .mirror = true})
        .Add(Spike(0.05f, 0.14f),
             {.at = {0.08f, -0.17f, -0.04f}, .turn = {200, 0, 0}, .color = kZombie, .mirror = true})
        .Add(Glare(0.068f, kToxic), {.at = {0.075f, 0.04f, 0.184f}, .mirror = true})
        .Add(Tooth(0.055f, 0.11f),
             {.at = {0.055f, -0.11f, 0.184f}, .turn = {0, 0, 180}, .color = kWhite, .mirror = true});
}

// The right wing for a `side` of 1, the left for -1.
Shape BatWing(float side) {
    // `side` is captured by value because the shape is called after BatWing has returned.
    return [side] {
        // The membrane is drawn in x and y, then laid flat so that y becomes z. The rods are given
        // in that flat space and follow its front edge: the outline's (0.24, 0.22) is the rod's
        // (0.24, 0, 0.22).
        const MeshBuilder wing = MeshBuilder()
                                     .Extrude({{0, 0.08f},
                                               {0.24f, 0.22f},
                                               {0.52f, -0.06f},
                                               {0.37f, -0.04f},
                                               {0.31f, -0.24f},
                                               {0.19f, -0.11f},
                                               {0.08f, -0.26f},
                                               {0, -0.1f}},
                                              0.02f, {.turn = {90, 0, 0}, .color = kOrchid.Shaded(0.92f)})
                                     .Rod({0, 0, 0.08f}, {0.24f, 0, 0.22f}, 0.04f, {.color = kPlum}, 3)
                                     .Rod({0.23f, 0, 0.22f}, {0.53f, 0, -0.06f}, 0.03f, {.color = kPlum}, 3);
        // A negative x scale makes the left wing the mirror image of the right. The tilt is about
        // x, so both wings get the same one.
        return MeshBuilder().Add(wing, {.turn = {-145, 0, 0}, .scale = {side, 1, 1}});
    };
}

// Sets the body joint's height, the depth of the death fall and the reported height, so those
// three stay in step.
constexpr float kBatHover = 1.2f;

// Adds the wing beat to whatever `clip` already does. The wings swing by opposite angles because
// they are mirrored, so they rise and fall together. The names must match the joints made in
// AddBatModel.
Clip Flap(Clip clip, int beats = 1) {
    return clip.Swing("WingR", {0, 0, 36}, beats).Swing("WingL", {0, 0, -36}, beats).Bob("Body", {0, 0.08f, 0}, beats);
}

AnimatorController BatMotions() {
    // An offset from the hovering joint, not a height: 0.2 - 1.2 = -1. The body's centre ends 0.2
    // above the ground, just over half its height of 0.38, so it rests there instead of sinking
    // in.
    const Vec3 grounded{0, 0.2f - kBatHover, 0};
    // Key times are fractions of the clip. The lowest, most forward point comes at 0.62 * 0.8 =
    // 0.496 s, which meets the 0.5 s at which a blow lands. Changing the clip's length or that key
    // shifts the hit away from it.
    const Clip swoop = Clip::Once(0.8f)
                           .Move("Body", {{0, {}}, {0.4f, {0, 0.3f, -0.25f}}, {0.62f, {0, -0.6f, 0.55f}}, {1, {}}})
                           .Rotate("Body", {{0, {}}, {0.4f, {-20, 0, 0}}, {0.62f, {55, 0, 0}}, {1, {}}});
    // It hits the ground at 0.34 * 1.45 = 0.49 s, bounces by 0.12, settles, then shrinks from
    // about 1.09 s on. The 1.45 s total keeps within the 1.5 s promised for the fallen. The scale
    // stops at 0.01, not at zero.
    const Clip plummet =
        Clip::Once(1.45f)
            .Move("Body",
                  {{0, {}}, {0.08f, {0, 0.15f, 0}}, {0.34f, grounded}, {0.41f, grounded * 0.88f}, {0.48f, grounded}})
            .Rotate("Body", {{0, {}}, {0.4f, {-60, 380, 0}}})
            .Scale("Body", {{0.75f, Vec3(1)}, {1, Vec3(0.01f)}});
    // Three beats in the 0.8 s swoop take about 0.27 s each, quicker than the idle's 0.42 s. The
    // death clip gets no Flap, so the wings stop beating as it falls.
    return ForUnit({.idle = Flap(Clip::Loop(0.42f)),
                    .run = Flap(Clip::Loop(0.3f).Hold("Body", {10, 0, 0})),
                    .attack = Flap(swoop, 3),
                    .death = plummet});
}

}  // namespace

// The arm mesh hangs down, so a turn of -92 degrees about x holds it straight out in front. Fields
// left out, such as `.death` in the motions here, take their defaults, and those given must keep
// the order of their declaration.
Figure AddWalkerModel(Object& parent) {
    return AddBiped(
        parent,
        {
            .name = "Walker",
            .height = 1.1f,
            .radius = 0.3f,
            .scale = 1.04f,
            .hip = {0.1f, 0.27f, 0},
            .shoulder = {0.3f, 0.29f, 0},
            .neck = {0, 0.38f, 0},
            .stoop = 4,
            .headTurn = {-20, 0, 8},
            .armTurn = {-92, 0, 9},
            .body = WalkerBody,
            .head = WalkerHead,
            .arm = [] { return Arm(0.44f, 0.12f, kPurple, kZombie); },
            .leg = [] { return Leg(0.27f, 0.14f, kPlum, kZombie); },
            .motions =
                [] {
                    // The small arm swing keeps the outstretched arms in front while it walks.
                    const Gait shamble{
                        .seconds = 0.75f, .stride = 32, .armSwing = 11, .waddle = 9, .bounce = 0.035f, .lean = 5};
                    return ForUnit({.idle = Loll(), .run = Walk(shamble), .attack = Claw()});
                },
        });
}

// The stoop pitches the body forward by 16 degrees, and the head's turn of -32 brings the face
// back up. The hips are set back by 0.08 under the leaning body.
Figure AddRunnerModel(Object& parent) {
    return AddBiped(
        parent,
        {
            .name = "Runner",
            .height = 1.1f,
            .radius = 0.25f,
            .scale = 1.12f,
            .hip = {0.075f, 0.36f, -0.08f},
            .shoulder = {0.16f, 0.28f, 0},
            .neck = {0, 0.34f, 0},
            .stoop = 16,
            .headTurn = {-32, 0, 0},
            .armTurn = {15, 0, 42},
            .body = RunnerBody,
            .head = RunnerHead,
            .arm = [] { return Arm(0.42f, 0.085f, kPurple, kRunnerSkin); },
            .leg = [] { return Leg(0.36f, 0.085f, kPlum, kOrchid); },
            .motions =
                [] {
                    const Gait sprint{
                        .seconds = 0.36f, .stride = 62, .armSwing = 28, .waddle = 5, .bounce = 0.09f, .lean = 10};
                    return ForUnit({.idle = Breathe(0.5f), .run = Walk(sprint), .attack = Pounce(), .death = Flop()});
                },
        });
}

// The neck, at y = 0.62, is lower than the top of the shoulders at 0.79. Its z of 0.24 brings the
// head out in front of them, where it would otherwise be buried.
Figure AddBruteModel(Object& parent) {
    return AddBiped(
        parent,
        {
            .name = "Brute",
            .height = 1.6f,
            .radius = 0.55f,
            .scale = 1.05f,
            .hip = {0.17f, 0.32f, 0},
            .shoulder = {0.47f, 0.56f, 0},
            .neck = {0, 0.62f, 0.24f},
            .stoop = 4,
            .headTurn = {-22, 0, 0},
            .armTurn = {-26, 0, 10},
            .body = BruteBody,
            .head = BruteHead,
            .arm = BruteArm,
            .leg = [] { return Leg(0.32f, 0.22f, kPlum, kSwamp); },
            .motions =
                [] {
                    const Gait stomp{
                        .seconds = 1.05f, .stride = 28, .armSwing = 26, .waddle = 8, .bounce = 0.06f, .lean = 3};
                    return ForUnit({.idle = Breathe(2.2f), .run = Walk(stomp), .attack = Smash()});
                },
        });
}

// Arms turned by -186 degrees point almost straight up. From a shoulder at 0.2 with a length of
// 0.5 they reach about 0.7, close to the middle of the keg at 0.72.
Figure AddBomberModel(Object& parent) {
    return AddBiped(
        parent, {
                    .name = "Bomber",
                    .height = 1.1f,
                    .radius = 0.3f,
                    .hip = {0.1f, 0.19f, 0},
                    .shoulder = {0.22f, 0.2f, -0.04f},
                    .neck = {0, 0.22f, 0.08f},
                    .headTurn = {-18, 0, 0},
                    .armTurn = {-186, 0, 12},
                    .body = BomberBody,
                    .head = BomberHead,
                    .arm = [] { return Arm(0.5f, 0.1f, kPlum, kZombie); },
                    .leg =
                        [] {
                            // The stub is 0.19 high and centred at -0.095, so it runs from the hip
                            // to the ground. Its height must follow the hip's y.
                            return MeshBuilder().TaperedBox({0.15f, 0.19f, 0.22f}, {0.8f, 0.55f},
                                                            {.at = {0, -0.095f, 0.02f}, .color = kZombie});
                        },
                    .motions =
                        [] {
                            // The arm swing is 0 because the keg doesn't follow the arms: swinging
                            // hands would leave it.
                            const Gait totter{
                                .seconds = 0.42f, .stride = 45, .armSwing = 0, .waddle = 9, .bounce = 0.05f, .lean = 4};
                            return ForUnit({.run = Walk(totter), .attack = Swell(), .death = Flop()});
                        },
                });
}

Figure AddSpitterModel(Object& parent) {
    const Biped spitter{
        .name = "Spitter",
        .height = 1.2f,
        .radius = 0.38f,
        .hip = {0.15f, 0.2f, 0},
        .shoulder = {0.27f, 0.38f, 0.06f},
        .neck = {0, 0.48f, 0.08f},
        .headTurn = {-14, 0, 0},
        .armTurn = {-30, 0, 40},
        .body = SpitterBody,
        .head = SpitterHead,
        .arm = SpitterArm,
        .leg =
            [] {
                return MeshBuilder().TaperedBox({0.2f, 0.2f, 0.28f}, {0.5f, 0.4f},
                                                {.at = {0, -0.1f, 0.04f}, .color = kPlum});
            },
        .motions =
            [] {
                const Gait wobble{
                    .seconds = 0.7f, .stride = 30, .armSwing = 25, .waddle = 11, .bounce = 0.06f, .lean = 0};
                return ForUnit({.idle = Loll(), .run = Walk(wobble), .attack = Spit()});
            },
    };
    // The muzzle is a fixed point that must be adjusted by hand when the hip, neck or head
    // changes. The untilted mouth would be at 0.2 + 0.48 + 0.1 = 0.78, and the head's -14 degree
    // turn lifts it to roughly 0.88, so shots start close to it and slightly ahead.
    return AddBiped(parent, spitter, Vec3{0, 0.85f, 0.55f});
}

// The body joint comes first because the wings hang from it and so follow its swoop, fall and
// shrinking. Finish comes last, as it returns the completed figure. The height it is given counts
// from the ground, 1.2 + 0.35 = 1.55, so a health bar clears the hovering body.
Figure AddBatModel(Object& parent) {
    Rig rig(parent, "Bat");
    Object& body = rig.Joint(rig.Model(), "Body", {0, kBatHover, 0}, BatBody, {-25, 0, 0});
    rig.Pair(body, "Wing", {0.17f, 0.03f, -0.07f}, BatWing(1), {25, 0, 4}, BatWing(-1));
    rig.AddShadow(0.3f);
    return rig.Finish(BatMotions, kBatHover + 0.35f, 0.35f);
}

}  // namespace content
