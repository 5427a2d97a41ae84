/*
 * Models three large enemies, an ogre, a witch and an abomination, from primitive shapes. Small
 * functions return the mesh of one limb, head or ornament, drawn around the joint or grip it is
 * held by, so arms and legs run down from y = 0. The three Add functions at the end gather those
 * functions, the joints' positions and the motions into a Biped, from which AddBiped makes the
 * Figure. A part's dimensions and its joint belong together: when one changes, the other has to
 * follow.
 */
#include "content/models/EnemyModels.h"
#include "content/models/FigureShapes.h"
#include "content/models/Motions.h"
#include "content/models/Palette.h"
#include "content/models/Rig.h"

using namespace engine;
using namespace content::motions;
using namespace content::palette;
using namespace content::shapes;

namespace content {
namespace {

constexpr Color kOgreSkin = Color::Hex(0xb2d648);
constexpr Color kOgreBelly = Color::Hex(0xecf2b0);
constexpr Color kDeadFlesh = Color::Hex(0xb48ae0);
// Shared by the ogre and the abomination, so a change here alters both walks.
constexpr Gait kLumber{.seconds = 1.3f, .stride = 26, .armSwing = 14, .waddle = 7, .bounce = 0.1f, .lean = 3};

// Faces +z.
MeshBuilder Skull() {
    // Only the right eye is written out; mirror adds its twin at the opposite x. The skull brings
    // its own colours, so callers give just a place and a scale.
    return MeshBuilder()
        .BevelledBox({0.2f, 0.16f, 0.14f}, 0.03f, {.color = kBone})
        .Box({0.11f, 0.06f, 0.1f}, {.at = {0, -0.1f, 0.015f}, .color = kBone})
        .Add(Spot(0.03f, 6), {.at = {0.042f, -0.005f, 0.073f}, .color = kInk, .mirror = true});
}

// Drawn for the +x side only and without a colour. The caller passes both the colour and mirror,
// which makes the pair. The stub leans 70 degrees outwards and the cone on its end only 15, which
// gives the bend.
MeshBuilder Horn() {
    return MeshBuilder()
        .TaperedCylinder(0.07f, 0.055f, 0.16f, {.at = {0.07f, 0.02f, 0}, .turn = {0, 0, -70}}, 5)
        .Cone(0.06f, 0.2f, {.at = {0.165f, 0.125f, 0}, .turn = {0, 0, -15}}, 5);
}

// A seam along x, facing +z.
MeshBuilder Stitches(int count) {
    constexpr float kGap = 0.075f;
    MeshBuilder seam = MeshBuilder().Box({kGap * count, 0.016f, 0.02f}, {.color = kInk});
    for (int i = 0; i < count; ++i) {
        // Centres the cross stitches on the seam: a count of 3 puts them at -0.075, 0 and 0.075
        // along a seam 0.225 long. They are 0.004 deeper than the seam, so their faces don't
        // coincide with its own.
        seam.Box({0.016f, 0.07f, 0.024f}, {.at = {kGap * (i - (count - 1) / 2.0f), 0, 0}, .color = kInk});
    }
    return seam;
}

// Hangs from the hip at y = 0. The foot is centred at -0.235 and 0.13 high, so its sole is at
// -0.3, which matches the hip height of 0.3 in the ogre and the abomination. Change the length and
// both hips must change too, or the feet sink or float.
MeshBuilder HeavyLeg(Color cloth, Color foot) {
    return MeshBuilder()
        .TaperedBox({0.22f, 0.26f, 0.22f}, {1.25f, 1.25f}, {.at = {0, -0.09f, 0}, .color = cloth})
        .BevelledBox({0.27f, 0.13f, 0.38f}, 0.035f, {.at = {0, -0.235f, 0.06f}, .color = foot})
        .Box({0.06f, 0.05f, 0.04f}, {.at = {0.06f, -0.26f, 0.255f}, .color = kBone, .mirror = true});
}

// Hangs from the shoulder at y = 0, with the hand centred at -0.53 and ending at -0.655. The club
// and the hook are placed by those numbers, so they have to move with the hand.
MeshBuilder HeavyArm(Color upper, Color lower) {
    return MeshBuilder()
        .Sphere(0.19f, {.color = upper}, 7, 4)
        .TaperedCylinder(0.14f, 0.11f, 0.4f, {.at = {0, -0.26f, 0}, .color = upper}, 6)
        .Cylinder(0.165f, 0.09f, {.at = {0, -0.37f, 0}, .color = kPlum}, 6)
        .BevelledBox({0.29f, 0.25f, 0.3f}, 0.06f, {.at = {0, -0.53f, 0}, .color = lower});
}

// Lathe points are pairs of radius and height, from the bottom up. The tapered box at the back is
// the cloak: its second argument scales the top against the base, so it narrows to 0.9 of its
// width while its depth grows from 0.14 to about 0.34.
MeshBuilder OgreBody() {
    return MeshBuilder()
        .Lathe({{0.36f, 0.02f}, {0.47f, 0.22f}, {0.46f, 0.48f}, {0.4f, 0.68f}, {0.2f, 0.82f}},
               {.scale = {1.05f, 1, 0.85f}, .color = kOgreSkin}, 10)
        .Sphere(0.33f, {.at = {0, 0.34f, 0.26f}, .scale = {1.05f, 0.85f, 0.8f}, .color = kOgreBelly}, 8, 5)
        .Add(Spot(0.022f, 6), {.at = {0, 0.32f, 0.5f}, .color = kSwamp})
        .TaperedCylinder(0.47f, 0.43f, 0.2f, {.at = {0, 0.02f, 0.01f}, .scale = {1.05f, 1, 0.9f}, .color = kPurple}, 10)
        .Add(Skull(), {.at = {0, 0.07f, 0.43f}, .turn = {-15, 0, 0}})
        .TaperedBox({0.74f, 0.62f, 0.14f}, {0.9f, 2.4f},
                    {.at = {0, 0.5f, -0.3f}, .turn = {14, 0, 0}, .color = kPurple});
}

MeshBuilder OgreHead() {
    return MeshBuilder()
        .BevelledBox({0.46f, 0.42f, 0.4f}, 0.06f, {.at = {0, 0.2f, 0}, .color = kOgreSkin})
        .BevelledBox({0.52f, 0.16f, 0.36f}, 0.04f, {.at = {0, 0.03f, 0.09f}, .color = kOgreSkin.Shaded(0.88f)})
        .Add(Glare(0.095f, kFlame), {.at = {0, 0.255f, 0.204f}})
        .Box({0.3f, 0.03f, 0.06f}, {.at = {0, 0.11f, 0.215f}, .color = kInk})
        .Cone(0.045f, 0.18f, {.at = {0.175f, 0.18f, 0.24f}, .turn = {8, 0, -14}, .color = kWhite, .mirror = true}, 5)
        .Dome(0.24f, {.at = {0, 0.37f, -0.02f}, .scale = {1.05f, 0.6f, 1}, .color = kPlum}, 8, 2)
        .Add(Horn(), {.at = {0.18f, 0.39f, 0}, .scale = Vec3(1.2f), .color = kBone, .mirror = true});
}

MeshBuilder OgreClubArm() {
    // The origin lies within the grip, 0.2 above the butt, so that placing the club at the hand's
    // centre puts the handle in the fist and turns it about there.
    MeshBuilder club =
        MeshBuilder().Lathe({{0.055f, -0.2f}, {0.06f, 0.2f}, {0.19f, 0.72f}, {0.12f, 0.86f}}, {.color = kWood}, 7);
    for (int i = 0; i < 8; ++i) {
        // Wrapped in a builder of its own so that the yaw below applies after the offset and
        // carries the nail round the club. Given to the spike directly, the yaw would not move it
        // off this side. At 0.12 from the axis its place lies inside the wood, whose radius is
        // about 0.15 at the lower row and 0.19 at the upper.
        const MeshBuilder nail = MeshBuilder().Add(Spike(0.055f, 0.17f), {.at = {0, 0, 0.12f}, .turn = {90, 0, 0}});
        // Eight steps of 45 degrees close the circle, with even nails at 0.71 and odd ones at
        // 0.55, so neighbours are staggered.
        club.Add(nail, {.at = {0, i % 2 ? 0.55f : 0.71f, 0}, .turn = {0, 45.0f * i, 0}, .color = kSteel});
    }
    return HeavyArm(kOgreSkin, kOgreSkin).Add(club, {.at = {0, -0.53f, 0}, .turn = {48, 30, 0}});
}

MeshBuilder OgreFreeArm() {
    return HeavyArm(kOgreSkin, kOgreSkin)
        .Dome(0.24f, {.at = {-0.02f, 0.03f, 0}, .turn = {25, 0, 20}, .color = kPurple}, 7, 2)
        .Add(Spike(0.07f, 0.22f), {.at = {-0.08f, 0.2f, 0.08f}, .turn = {25, 0, 20}, .color = kBone});
}

// The robe reaches below the hip to y = -0.14, since the witch has no legs to show.
MeshBuilder WitchBody() {
    MeshBuilder robe = MeshBuilder()
                           .Lathe({{0.37f, -0.14f}, {0.2f, 0.24f}, {0.17f, 0.44f}}, {.color = kPurple}, 9)
                           .Cylinder(0.22f, 0.06f, {.at = {0, 0.22f, 0}, .color = kPlum}, 9)
                           .TaperedCylinder(0.29f, 0.13f, 0.13f, {.at = {0, 0.42f, 0}, .color = kPlum}, 9)
                           .Add(Skull(), {.at = {0, 0.21f, 0.22f}, .scale = Vec3(0.6f)});
    for (int i = 0; i < 9; ++i) {
        // The turn of 160 degrees points the rag down and slightly outwards. Nine of them, 40
        // degrees apart, go right round the hem, starting inside its radius of about 0.36 so that
        // no gap shows.
        const MeshBuilder rag = MeshBuilder().Add(Spike(0.12f, 0.17f), {.at = {0, -0.12f, 0.29f}, .turn = {160, 0, 0}});
        robe.Add(rag, {.turn = {0, 40.0f * i, 0}, .color = kPlum});
    }
    return robe;
}

MeshBuilder WitchHead() {
    // Built around the middle of its brim, so one placement below can tip the whole hat back and
    // sideways without moving its pieces apart.
    const MeshBuilder hat =
        MeshBuilder()
            .TaperedCylinder(0.43f, 0.2f, 0.06f, {.color = kPlum}, 10)
            .TaperedCylinder(0.215f, 0.19f, 0.09f, {.at = {0, 0.07f, 0}, .color = kOrchid})
            .TaperedCylinder(0.19f, 0.1f, 0.24f, {.at = {0, 0.23f, 0}, .color = kPlum})
            .Cone(0.105f, 0.3f, {.at = {0.08f, 0.43f, -0.02f}, .turn = {-10, 0, -38}, .color = kPlum})
            .Box({0.11f, 0.1f, 0.03f}, {.at = {0, 0.075f, 0.195f}, .color = kToxic, .finish = Finish::Glow});
    // The front of the face is at z = 0.02 + 0.16 = 0.18. The eyes and the mouth lie at 0.184 and
    // the tooth at 0.188, because flat shapes at equal depth would flicker through one another.
    // The nose's turn of 108 degrees points it forwards and 18 degrees down.
    return MeshBuilder()
        .BevelledBox({0.38f, 0.36f, 0.32f}, 0.045f, {.at = {0, 0.15f, 0.02f}, .color = kZombie})
        .TaperedBox({0.54f, 0.42f, 0.22f}, {0.7f, 1}, {.at = {0, 0.1f, -0.08f}, .color = kBone})
        .Cone(0.05f, 0.2f, {.at = {0, 0.125f, 0.26f}, .turn = {108, 0, 0}, .color = kZombie.Shaded(0.85f)}, 5)
        .Add(Glare(0.055f, kFlame), {.at = {0.08f, 0.2f, 0.184f}, .mirror = true})
        .Add(Patch(0.2f, 0.035f), {.at = {0, 0.055f, 0.184f}, .color = kInk})
        .Add(Patch(0.035f, 0.04f), {.at = {0.06f, 0.05f, 0.188f}, .color = kWhite})
        .Add(hat, {.at = {0, 0.34f, -0.04f}, .turn = {-20, 0, 5}});
}

MeshBuilder WitchArm() {
    return MeshBuilder()
        .TaperedCylinder(0.115f, 0.055f, 0.28f, {.at = {0, -0.13f, 0}, .color = kPurple}, 6)
        .Box({0.09f, 0.12f, 0.08f}, {.at = {0, -0.31f, 0}, .color = kZombie});
}

MeshBuilder WitchStaffArm() {
    // The origin is the grip, which goes to the hand of WitchArm at y = -0.31. The open ring has a
    // radius of 0.16 around y = 0.6, so its lowest point, 0.44, meets the top of the rod at 0.45.
    const MeshBuilder staff =
        MeshBuilder()
            .Rod({0, -0.5f, 0}, {0, 0.45f, 0}, 0.028f, {.color = kBark})
            .Arc(0.16f, 0.03f, 250, {.at = {0, 0.6f, 0}, .turn = {90, 0, 0}, .color = kBark}, 7, 4)
            .Sphere(0.11f, {.at = {0, 0.6f, 0}, .color = kOrchid, .finish = Finish::Glow}, 7, 5);
    return WitchArm().Add(staff, {.at = {0, -0.31f, 0}, .turn = {52, 25, 0}});
}

AnimatorController WitchMotions() {
    const Clip hover = Breathe(1.8f).Bob("", {0, 0.14f, 0});
    // The head is held back by the same 10 degrees that the body leans forwards. Only the left arm
    // swings, as the other carries the staff.
    const Clip glide = Clip::Loop(1.1f)
                           .Bob("", {0, 0.16f, 0})
                           .Hold("Body", {10, 0, 0})
                           .Hold("Head", {-10, 0, 0})
                           .Swing("Body", {0, 0, 6})
                           .Swing("ArmL", {14, 0, 8});
    return ForUnit({.idle = hover, .run = glide, .attack = Cast()});
}

MeshBuilder AbominationBody() {
    // The belly's front is at z = 0.04 + 0.38 = 0.42. The dark mouth lies at 0.424 and the glow
    // within it at 0.428, each just ahead of the surface behind it. The mouth is 0.165 high either
    // way from y = 0.3.
    MeshBuilder body =
        MeshBuilder()
            .BevelledBox({0.92f, 0.66f, 0.76f}, 0.15f, {.at = {0, 0.3f, 0.04f}, .color = kDeadFlesh})
            .BevelledBox({1.04f, 0.46f, 0.66f}, 0.12f,
                         {.at = {0, 0.72f, -0.07f}, .turn = {0, 0, 6}, .color = kDeadFlesh})
            .BevelledBox({0.52f, 0.44f, 0.6f}, 0.11f,
                         {.at = {0.29f, 0.83f, -0.12f}, .turn = {0, 0, 6}, .color = kSwamp})
            .Add(Stitches(5), {.at = {-0.12f, 0.94f, -0.08f}, .turn = {-90, 80, 0}})
            .Add(Stitches(3), {.at = {0.3f, 1.055f, -0.05f}, .turn = {-90, 20, 0}})
            .Add(Stitches(7), {.at = {0, 0.555f, 0.35f}, .turn = {-45, 0, 0}})
            // A second mouth has burst open across the belly.
            .Add(Spot(0.3f, 10), {.at = {0, 0.3f, 0.424f}, .scale = {1, 0.55f, 1}, .color = kInk})
            .Add(Spot(0.17f),
                 {.at = {0, 0.28f, 0.428f}, .scale = {1, 0.5f, 1}, .color = kToxic, .finish = Finish::Glow})
            .Cylinder(0.1f, 0.36f,
                      {.at = {-0.3f, 1, -0.3f}, .turn = {-20, 0, 15}, .color = kToxic, .finish = Finish::Glow}, 6)
            .Cylinder(0.12f, 0.07f, {.at = {-0.35f, 1.18f, -0.365f}, .turn = {-20, 0, 15}, .color = kIron}, 6)
            .Add(Spike(0.08f, 0.3f), {.at = {0.36f, 1.02f, -0.25f}, .turn = {-15, 0, -20}, .color = kBone})
            .Add(Spike(0.07f, 0.22f), {.at = {0.15f, 1, -0.3f}, .turn = {-25, 0, 5}, .color = kBone});
    // Two teeth a row, mirrored to four. The x terms bend both rows along the mouth's edge: the
    // upper goes from 0.449 near the middle to 0.426 further out, the lower from 0.151 up to
    // 0.174. Turns of 165 and 15 degrees point them down and up.
    for (const float x : {0.055f, 0.17f}) {
        body.Add(Spike(0.05f, 0.12f),
                 {.at = {x, 0.46f - x * 0.2f, 0.425f}, .turn = {165, 0, 0}, .color = kWhite, .mirror = true});
        body.Add(Spike(0.045f, 0.1f),
                 {.at = {x * 1.1f, 0.14f + x * 0.2f, 0.425f}, .turn = {15, 0, 0}, .color = kWhite, .mirror = true});
    }
    return body;
}

// Only the right side has an eye; two crossed patches mark the other. One patch lies 0.001 ahead
// of the other so that they don't flicker where they cross.
MeshBuilder AbominationHead() {
    return MeshBuilder()
        .BevelledBox({0.38f, 0.34f, 0.34f}, 0.04f, {.at = {0, 0.13f, 0}, .color = kZombie})
        .Box({0.39f, 0.06f, 0.35f}, {.at = {0, 0.3f, -0.005f}, .color = kPlum})
        .Box({0.42f, 0.11f, 0.3f}, {.at = {0, 0, 0.06f}, .color = kIron})
        .Add(Tooth(0.07f, 0.07f), {.at = {0.12f, 0.085f, 0.205f}, .color = kSteel, .mirror = true})
        .Add(Tooth(0.07f, 0.05f), {.at = {0, 0.075f, 0.205f}, .color = kSteel})
        .Add(Eye(0.07f, kRed), {.at = {0.075f, 0.18f, 0.174f}})
        .Add(Patch(0.1f, 0.022f), {.at = {-0.085f, 0.18f, 0.174f}, .turn = {0, 0, 45}, .color = kInk})
        .Add(Patch(0.1f, 0.022f), {.at = {-0.085f, 0.18f, 0.175f}, .turn = {0, 0, -45}, .color = kInk})
        .Cylinder(0.045f, 0.1f, {.at = {0.23f, 0.16f, 0}, .turn = {0, 0, 90}, .color = kSteel, .mirror = true}, 6);
}

// The scale applies to the arm alone, which takes the hand's centre to -0.53 * 1.4 = -0.742 and
// its front to z = 0.21. The stitches and knuckle spikes are given in final units, so a new scale
// means placing them again.
MeshBuilder AbominationFist() {
    return MeshBuilder()
        .Add(HeavyArm(kSwamp, kZombie), {.scale = Vec3(1.4f)})
        .Add(Stitches(3), {.at = {0, -0.33f, 0.155f}})
        .Add(Spike(0.06f, 0.16f), {.at = {0.09f, -0.78f, 0.2f}, .turn = {100, 0, 0}, .color = kBone, .mirror = true});
}

// The rod starts inside the hand, which ends at -0.655, and runs to -0.75. The hook's ring, of
// radius 0.15 around -0.88, reaches up to -0.73, so the two overlap without a gap.
MeshBuilder AbominationHook() {
    return HeavyArm(kDeadFlesh, kIron)
        .Rod({0, -0.6f, 0}, {0, -0.75f, 0}, 0.045f, {.color = kSteel})
        .Arc(0.15f, 0.045f, -250, {.at = {0, -0.88f, 0}, .turn = {-90, 0, 0}, .color = kSteel}, 7, 5);
}

}  // namespace

// HeavyLeg takes colours while the other parts' functions take nothing, so a lambda binds them.
// The hip height of 0.3 is the length of that leg.
Figure AddOgreModel(Object& parent) {
    return AddBiped(
        parent, {
                    .name = "Ogre",
                    .height = 2.6f,
                    .radius = 0.9f,
                    .scale = 1.8f,
                    .hip = {0.22f, 0.3f, 0},
                    .shoulder = {0.52f, 0.6f, 0},
                    .neck = {0, 0.76f, 0.13f},
                    .headTurn = {-18, 0, 0},
                    .armTurn = {-42, 0, 24},
                    .body = OgreBody,
                    .head = OgreHead,
                    .arm = OgreClubArm,
                    .leftArm = OgreFreeArm,
                    .leg = [] { return HeavyLeg(kPlum, kOgreSkin); },
                    .motions = [] { return ForUnit({.idle = Breathe(2.4f), .run = Walk(kLumber), .attack = Chop()}); },
                });
}

Figure AddWitchModel(Object& parent) {
    // No leg is set; the robe and its rags fill the space below the hip. Designated initialisers
    // must keep the order in which Biped declares its fields.
    const Biped witch{
        .name = "Witch",
        .height = 2.5f,
        .radius = 0.6f,
        .scale = 1.7f,
        .hip = {0, 0.32f, 0},
        .shoulder = {0.2f, 0.38f, 0.02f},
        .neck = {0, 0.47f, 0.04f},
        .headTurn = {-18, 0, 0},
        .armTurn = {-62, 50, 0},
        .body = WitchBody,
        .head = WitchHead,
        .arm = WitchStaffArm,
        .leftArm = WitchArm,
        .motions = WitchMotions,
    };
    return AddBiped(parent, witch, Vec3{0.3f, 1.1f, 0.5f});
}

// The arms differ, a fist on one side and a hook on the other, so arm and leftArm are both given.
// Legs and gait are shared with the ogre; only the colours of the legs change.
Figure AddAbominationModel(Object& parent) {
    return AddBiped(parent,
                    {
                        .name = "Abomination",
                        .height = 3,
                        .radius = 1.15f,
                        .scale = 1.85f,
                        .hip = {0.25f, 0.3f, 0},
                        .shoulder = {0.62f, 0.74f, -0.03f},
                        .neck = {-0.05f, 0.82f, 0.26f},
                        .stoop = -4,
                        .headTurn = {-16, 0, -8},
                        .armTurn = {-30, 0, 12},
                        .body = AbominationBody,
                        .head = AbominationHead,
                        .arm = AbominationFist,
                        .leftArm = AbominationHook,
                        .leg = [] { return HeavyLeg(kPlum, kDeadFlesh); },
                        .motions = [] { return ForUnit({.idle = Loll(), .run = Walk(kLumber), .attack = Smash()}); },
                    });
}

}  // namespace content
