/*
 * Models the rider, his horse, his axe and a ghost, with the motions that drive them. Functions
 * that return a MeshBuilder shape one part around its own origin, and RigRider and the Add
 * functions hang the parts on named joints. The clips find those joints by name, so a joint
 * renamed in one place has to be renamed in the other. The rider has the same rig and controller
 * on foot and in the saddle, and the flag IsOnHorse chooses his states. The horse has a controller
 * of its own, whose gallop also moves the rider's cape.
 */
#include "content/models/RiderModels.h"

#include <vector>

#include "content/models/FigureShapes.h"
#include "content/models/Motions.h"
#include "content/models/Palette.h"
#include "content/models/Rig.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

using namespace engine;
using namespace content::motions;
using namespace content::palette;
using namespace content::shapes;

namespace content {
namespace {

constexpr float kRiderScale = 1.2f;
constexpr float kRiderHeight = 1.2f;
// He is the star, and larger than life in the saddle.
constexpr float kHorseScale = 1.12f;
constexpr float kMountedHeight = 2.05f;
// The middle of the horse's barrel, and from there to where the rider's feet would be if he stood.
constexpr Vec3 kBarrel{0, 0.6f, 0};
constexpr Vec3 kSaddle{0, 0.1f, -0.1f};
constexpr Color kCoat = kWhite;

MeshBuilder Crown() {
    constexpr int kPoints = 6;
    MeshBuilder crown = MeshBuilder()
                            .TaperedCylinder(0.185f, 0.21f, 0.085f, {.color = kGold}, kPoints)
                            .Dome(0.165f, {.at = {0, 0.04f, 0}, .scale = {1, 0.5f, 1}, .color = kBlue}, kPoints, 2)
                            .Add(Gem(0.04f, 0.085f), {.at = {0, 0.01f, 0.175f}, .color = kRed, .finish = Finish::Glow});
    // One point is shaped at the front, tilted 14 degrees outwards, and then copied every 360 / 6
    // = 60 degrees. The band has the same number of sides, one for each point.
    const MeshBuilder point =
        MeshBuilder().TaperedBox({0.19f, 0.12f, 0.035f}, {0, 0.5f}, {.at = {0, 0.1f, 0.178f}, .turn = {14, 0, 0}});
    for (int i = 0; i < kPoints; ++i) crown.Add(point, {.turn = {0, 360.0f * i / kPoints, 0}, .color = kGold});
    return crown;
}

MeshBuilder RiderHead() {
    return FriendlyHead(kBark)
        .BevelledBox({0.43f, 0.14f, 0.39f}, 0.05f, {.at = {0, 0.275f, -0.005f}, .color = kBark})
        .Add(Tooth(0.16f, 0.07f), {.at = {-0.03f, 0.225f, 0.195f}, .turn = {0, 0, 172}, .color = kBark})
        .Box({0.03f, 0.14f, 0.2f}, {.at = {0.2f, 0.2f, -0.03f}, .color = kBark, .mirror = true})
        .Add(Crown(), {.at = {0, 0.355f, -0.005f}, .turn = {-5, 0, 0}, .scale = {1.12f, 1, 1.12f}});
}

MeshBuilder RiderBody() {
    return Tunic(kBlue)
        .BevelledBox({0.42f, 0.085f, 0.33f}, 0.03f, {.at = {0, 0.255f, -0.01f}, .color = kWhite})
        .Add(Gem(0.05f, 0.1f), {.at = {0, 0.165f, 0.115f}, .color = kGold});
}

MeshBuilder RiderArm() {
    return Sleeve(kBlue, kSkin).BevelledBox({0.15f, 0.1f, 0.16f}, 0.03f, {.at = {0, 0.01f, 0}, .color = kGold});
}

MeshBuilder RiderBowArm() {
    // The bow is part of the left arm's mesh, so it follows ArmL and needs no joint of its own.
    const MeshBuilder bow =
        Bow(0.33f, kAmber)
            .Add(Gem(0.05f, 0.12f), {.at = {0, 0, 0.05f}, .turn = {90, 0, 0}, .color = kSky, .finish = Finish::Glow});
    return RiderArm().Add(bow, kBowInHand);
}

// The cape hangs in two pieces, so that a wave can run down it.
MeshBuilder CapeYoke() {
    return MeshBuilder().TaperedBox({0.42f, 0.21f, 0.03f}, {0.75f, 1}, {.at = {0, -0.1f, 0}, .color = kRed});
}

MeshBuilder CapeHem() {
    // Its top is 0.5 * 0.84 = 0.42 wide, the same as the yoke's lower edge, so that the cape looks
    // whole where the two meet.
    return MeshBuilder()
        .TaperedBox({0.5f, 0.17f, 0.03f}, {0.84f, 1}, {.at = {0, -0.08f, 0}, .color = kRed})
        .Box({0.51f, 0.045f, 0.04f}, {.at = {0, -0.18f, 0}, .color = kGold})
        .Add(Spot(0.06f, 4), {.at = {0, -0.06f, -0.018f}, .turn = {0, 180, 45}, .color = kGold});
}

// Turns a clip into its version for the saddle: the legs are held 52 degrees apart from the middle
// and shifted 0.07 outwards, to fit round the horse, while the upper body plays on.
Clip Astride(Clip clip) {
    return clip.Hold("LegR", {-25, 0, 52})
        .Hold("LegL", {-25, 0, -52})
        .Move("LegR", {{0, {0.07f, 0.02f, 0.02f}}})
        .Move("LegL", {{0, {-0.07f, 0.02f, 0.02f}}})
        .Hold("Cape", {30, 0, 0});
}

// The arrow is already away when the clip starts, so it is all follow-through.
Clip Loose() {
    // Four keys for a joint: the pose at release, the recoil, the release pose again, and rest.
    // Times are shares of the clip, so the recoil peaks at 0.2 * 0.55 = 0.11 s.
    const auto from = [](Vec3 loosed, Vec3 recoiled) {
        return std::vector<Clip::Key>{{0, loosed}, {0.2f, recoiled}, {0.55f, loosed}, {1, {}}};
    };
    // The head turns against the body by the same angle, 32 and then 38 degrees, so that he keeps
    // looking ahead while his chest is turned.
    return Clip::Once(0.55f)
        .Rotate("Body", from({0, 32, 0}, {-10, 38, 0}))
        .Rotate("Head", from({0, -32, 0}, {4, -38, 0}))
        .Rotate("ArmL", from({-28, 0, 0}, {-42, 0, 0}))
        .Rotate("ArmR", from({-40, 0, -30}, {-50, 0, 70}))
        .Event(0.1f, "EnableColliderAxe")
        .Event(0.5f, "DisableColliderAxe");
}

AnimatorController RiderMotions() {
    const Clip stand = Breathe(2).Swing("Cape", {3, 0, 2}).Swing("CapeHem", {-4, 0, 0});
    const Clip run = Walk({.seconds = 0.45f, .stride = 50}).Hold("Cape", {35, 0, 0}).Swing("CapeHem", {15, 0, 0}, 2);
    // Lasts 0.44 s like the horse's gallop, so that the two keep time. The head tips back by 8 of
    // the 10 degrees that the body leans forward.
    const Clip ride = Clip::Loop(0.44f).Hold("Body", {10, 0, 0}).Hold("Head", {-8, 0, 0}).Swing("ArmR", {8, 0, 0});
    const Condition mounted = Condition::True("IsOnHorse");
    AnimatorController states;
    states.State("Idle", stand)
        .State("Run", run)
        .State("Attack", Loose())
        .State("HorseIdle", Astride(stand))
        .State("HorseRide", Astride(ride))
        .State("HorseAttack", Astride(Loose()))
        .FinalState("Death", Topple());
    // Both triggers do the same. The mounted transition is added first, because the one on foot
    // does not ask about the horse and would fit in the saddle too.
    for (const char* trigger : {"Attack", "Shoot"}) {
        states.FromAny("HorseAttack", {Condition::Trigger(trigger), mounted}, 0);
        states.FromAny("Attack", {Condition::Trigger(trigger)}, 0);
    }
    // Each attack returns to the idle state of its own kind, so a shot from the saddle does not
    // end in the pose on foot.
    return states.Transition("Idle", "HorseIdle", {mounted}, 0)
        .AtEnd("HorseAttack", "HorseIdle")
        .AtEnd("Attack", "Idle");
}

// Returns the rig before Finish, so that the caller can still give it a shadow, or go without one
// in the saddle.
Rig RigRider(Object& parent) {
    Rig rig = RigBiped(parent, {
                                   .name = "Rider",
                                   .scale = kRiderScale,
                                   .hip = kHip,
                                   .shoulder = kShoulder + Vec3(0.02f, -0.02f, 0),
                                   .neck = kNeck + Vec3(0, 0.02f, 0),
                                   .headTurn = {-6, 0, 0},
                                   .armTurn = {-58, 30, 22},
                                   .body = RiderBody,
                                   .head = RiderHead,
                                   .arm = RiderArm,
                                   .leftArm = RiderBowArm,
                                   .leg = [] { return Boot(kNavy); },
                               });
    // RigBiped has to have made Body by now, as the cape hangs from it. A positive turn about x
    // swings a hanging part backwards, here 22 degrees away from his back.
    Object& cape = rig.Joint(*rig.Model().FindChild("Body"), "Cape", {0, 0.25f, -0.15f}, CapeYoke, {22, 0, 0});
    rig.Joint(cape, "CapeHem", {0, -0.2f, 0}, CapeHem);
    rig.AddMuzzle({-0.1f, 0.45f, 0.35f});
    return rig;
}

MeshBuilder HorseBarrel() {
    // The layers grow wider, from 0.44 to 0.49 and 0.51, so that each shows on the flanks. The
    // spots lie at 0.249, just outside the blanket's side at 0.245.
    return MeshBuilder()
        .BevelledBox({0.44f, 0.42f, 0.98f}, 0.1f, {.color = kCoat})
        .BevelledBox({0.49f, 0.36f, 0.62f}, 0.07f, {.at = {0, 0.05f, -0.07f}, .color = kBlue})
        .Box({0.51f, 0.07f, 0.6f}, {.at = {0, -0.1f, -0.07f}, .color = kGold})
        .Add(Spot(0.075f, 4), {.at = {0.249f, 0.04f, -0.2f}, .turn = {0, 90, 45}, .color = kGold, .mirror = true})
        .BevelledBox({0.34f, 0.08f, 0.38f}, 0.03f, {.at = {0, 0.24f, -0.06f}, .color = kBark})
        .Box({0.47f, 0.08f, 0.28f}, {.at = {0, 0.02f, 0.37f}, .turn = {14, 0, 0}, .color = kBlue})
        .Add(Gem(0.07f, 0.15f), {.at = {0, -0.02f, 0.51f}, .color = kGold});
}

MeshBuilder HorseNeck() {
    // The head is built around its own middle, then placed, tilted and enlarged as one. It belongs
    // to the neck's mesh, so the Neck joint moves both.
    const MeshBuilder head =
        MeshBuilder()
            .BevelledBox({0.3f, 0.29f, 0.32f}, 0.055f, {.color = kCoat})
            .BevelledBox({0.25f, 0.22f, 0.26f}, 0.05f, {.at = {0, -0.035f, 0.24f}, .color = kCream.Shaded(0.95f)})
            .Box({0.27f, 0.235f, 0.045f}, {.at = {0, -0.03f, 0.175f}, .color = kBlue})
            .Box({0.02f, 0.085f, 0.06f}, {.at = {0.143f, 0.035f, 0.06f}, .color = kInk, .mirror = true})
            .Add(Spot(0.022f, 6), {.at = {0.05f, -0.01f, 0.373f}, .color = kBark, .mirror = true})
            .Cone(0.06f, 0.17f, {.at = {0.1f, 0.21f, -0.08f}, .turn = {-15, 0, -14}, .color = kCoat, .mirror = true}, 4)
            .Add(Gem(0.085f, 0.26f), {.at = {0, 0.155f, 0}, .turn = {95, 0, 0}, .color = kAmber});
    return MeshBuilder()
        .TaperedBox({0.28f, 0.46f, 0.32f}, {0.78f, 0.72f},
                    {.at = {0, 0.15f, 0.09f}, .turn = {30, 0, 0}, .color = kCoat})
        .Extrude({{0, -0.02f},
                  {0.14f, 0.02f},
                  {0.02f, 0.13f},
                  {0.09f, 0.2f},
                  {-0.05f, 0.28f},
                  {0, 0.37f},
                  {-0.14f, 0.48f},
                  {-0.2f, 0.3f}},
                 0.1f, {.at = {0, 0.05f, -0.04f}, .turn = {0, 90, 0}, .color = kAmber})
        .Add(head, {.at = {0, 0.43f, 0.29f}, .turn = {16, 0, 0}, .scale = Vec3(1.14f)});
}

MeshBuilder HorseLeg() {
    // The hoof ends 0.48 below the joint, and the joint is 0.6 - 0.12 = 0.48 above the ground, so
    // the horse just stands on it. Changing the leg's length, kBarrel or the joint's height alone
    // would lift or sink the hooves.
    return MeshBuilder()
        .TaperedBox({0.11f, 0.42f, 0.115f}, {1.4f, 1.7f}, {.at = {0, -0.19f, 0}, .color = kCoat})
        .TaperedBox({0.15f, 0.1f, 0.17f}, {0.85f, 0.8f}, {.at = {0, -0.43f, 0.008f}, .color = kBark});
}

MeshBuilder HorseTail() {
    return MeshBuilder().Lathe({{0, -0.5f}, {0.11f, -0.24f}, {0.085f, -0.1f}, {0.035f, 0.03f}}, {.color = kAmber}, 5);
}

// A leg reaches forward at the start of the stride, `late` by some share of it.
std::vector<Clip::Key> Stride(float forward, float back, float late) {
    // The keys reach from 0 or earlier to 1 or later, so that the loop has a value at both ends
    // and closes on itself. With `late` at 0.25 they lie at -0.25, 0.25, 0.75 and 1.25, and both 0
    // and 1 fall midway between back and forward. This holds for `late` from 0 to 0.5.
    return {
        {late - 0.5f, {back, 0, 0}}, {late, {forward, 0, 0}}, {late + 0.5f, {back, 0, 0}}, {late + 1, {forward, 0, 0}}};
}

// In the gallop the hindlegs take opposite signs: as a foreleg reaches ahead at -62, a hindleg
// stretches behind at 58, and about half a stride later all four gather under the barrel.
AnimatorController HorseMotions() {
    const Clip stand =
        Clip::Loop(3.2f)
            .Bob("Barrel", {0, -0.015f, 0}, 2)
            .Swing("Tail", {0, 0, 22}, 3)
            .Rotate("Neck", {{0, {}}, {0.3f, {6, 10, 0}}, {0.55f, {16, -6, 0}}, {0.7f, {-5, 0, 0}}, {1, {}}})
            .Rotate("ForelegR", {{0.5f, {}}, {0.58f, {-40, 0, 0}}, {0.66f, {}}, {0.73f, {-30, 0, 0}}, {0.8f, {}}});
    // The wind in the rider's cape is the horse's doing, so that it keeps blowing while he shoots.
    const Clip gallop = Clip::Loop(0.44f)
                            .Move("Barrel", {{0, {0, 0.14f, 0}}, {0.5f, {0, -0.02f, 0}}, {1, {0, 0.14f, 0}}})
                            .Rotate("Barrel", Stride(8, -8, 0.25f))
                            .Rotate("Neck", Stride(18, 2, 0.4f))
                            .Rotate("ForelegR", Stride(-62, 35, 0))
                            .Rotate("ForelegL", Stride(-55, 40, 0.12f))
                            .Rotate("HindlegR", Stride(58, -35, 0.05f))
                            .Rotate("HindlegL", Stride(52, -40, 0.17f))
                            .Rotate("Tail", Stride(60, 30, 0.3f))
                            .Rotate("Cape", Stride(34, 14, 0.2f))
                            .Rotate("CapeHem", Stride(24, -18, 0.45f));
    return AnimatorController()
        .State("Idle", stand)
        .State("Gallop", gallop)
        .Transition("Idle", "Gallop", {Condition::True("IsMoving")})
        .Transition("Gallop", "Idle", {Condition::False("IsMoving")});
}

// Held flat, with a bit on either side.
MeshBuilder Axe() {
    const std::vector<Vec2> bit{{0, -0.06f},   {0.13f, -0.09f}, {0.24f, -0.2f}, {0.32f, 0},
                                {0.24f, 0.2f}, {0.13f, 0.09f},  {0, 0.06f}};
    // The shaft starts 0.2 from the origin and runs along +z, so a turn about y sweeps the head
    // round in a circle of radius 1.3.
    return MeshBuilder()
        .Rod({0, 0, 0.2f}, {0, 0, 1.5f}, 0.035f, {.color = kWood})
        .Extrude(bit, 0.05f, {.at = {0, 0, 1.3f}, .turn = {90, 0, 0}, .color = kSteel, .mirror = true})
        .BevelledBox({0.13f, 0.11f, 0.19f}, 0.025f, {.at = {0, 0, 1.3f}, .color = kGold});
}

MeshBuilder GhostSheet() {
    return MeshBuilder()
        .Lathe({{0.2f, -0.3f}, {0.34f, -0.08f}, {0.35f, 0.18f}, {0.26f, 0.38f}, {0, 0.48f}}, {.color = kWhite})
        .Add(Spot(0.06f), {.at = {0.075f, 0.14f, 0.33f}, .scale = {0.8f, 1.3f, 1}, .color = kNavy, .mirror = true})
        .Add(Spot(0.042f), {.at = {0, -0.01f, 0.325f}, .color = kNavy})
        .Add(Crown(), {.at = {0.06f, 0.5f, 0}, .turn = {-8, 0, -16}});
}

AnimatorController GhostMotions() {
    return Only(Clip::Loop(1.4f)
                    .Bob("Body", {0, 0.2f, 0})
                    .Swing("Body", {0, 0, 6})
                    .Swing("Tail", {0, 0, 22}, 2)
                    .Swing("ArmR", {0, 0, 20}, 2)
                    .Swing("ArmL", {0, 0, -20}, 2));
}

}  // namespace

MountedRider AddMountedRiderModel(Object& parent) {
    Rig horse(parent, "Horse", kHorseScale);
    Object& barrel = horse.Joint(horse.Model(), "Barrel", kBarrel, HorseBarrel);
    horse.Joint(barrel, "Neck", {0, 0.1f, 0.39f}, HorseNeck);
    horse.Joint(barrel, "Tail", {0, 0.13f, -0.47f}, HorseTail, {35, 0, 0});
    // Pair makes a right and a left joint, which the clips call ForelegR and ForelegL.
    horse.Pair(barrel, "Foreleg", {0.135f, -0.12f, 0.31f}, HorseLeg);
    horse.Pair(barrel, "Hindleg", {0.135f, -0.12f, -0.33f}, HorseLeg);
    horse.AddShadow(0.5f);

    // The members are set in this order, so the rider's Cape and CapeHem already hang under the
    // barrel when the horse is finished with motions that name them. The axe is a child of
    // `parent` and not of the horse, so the gallop does not shake it.
    MountedRider mounted{
        .rider = RigRider(barrel.AddChild("Saddle", kSaddle)).Finish(RiderMotions, kRiderHeight, 0.3f),
        .horse = horse.Finish(HorseMotions, 1.3f, 0.5f),
        .axe = parent.AddChild("Axe", {0, 1.1f, 0}),
        .height = kMountedHeight,
    };
    // RigRider adds no shadow, so the rider's figure shares the horse's.
    mounted.rider.shadow = mounted.horse.shadow;
    // Takes him from Idle to HorseIdle and makes both triggers choose the mounted attack.
    mounted.rider.animator->SetBool("IsOnHorse", true);
    MeshRenderer::AddTo(*mounted.axe, Meshes::Get("Rider/Axe", [] { return Axe().Build(); }));
    mounted.axe->SetActive(false);
    return mounted;
}

Figure AddStandingRiderModel(Object& parent) {
    Rig rig = RigRider(parent);
    rig.AddShadow(0.3f);
    return rig.Finish(RiderMotions, kRiderHeight, 0.3f);
}

Figure AddGhostModel(Object& parent) {
    Rig rig(parent, "Ghost", 1.15f);
    Object& body = rig.Joint(rig.Model(), "Body", {0, 0.8f, 0}, GhostSheet, {-18, 0, 0});
    rig.Joint(body, "Tail", {0, -0.22f, 0},
              [] {
                  return MeshBuilder().Lathe({{0, -0.5f}, {0.24f, 0}}, {.color = kWhite});
              },
              {38, 0, 0});
    rig.Pair(body, "Arm", {0.28f, 0.02f, 0.05f},
             [] {
                 return MeshBuilder().Lathe({{0, -0.28f}, {0.09f, -0.16f}, {0.1f, 0}}, {.color = kWhite}, 6);
             },
             {-25, 0, 70});
    const Figure ghost = rig.Finish(GhostMotions, 1.6f, 0.4f);
    // The renderer comes with the figure that Finish returns, so the ghost's pale glow is set
    // after it.
    ghost.renderer->SetMaterial(Material::Make({.color = {0.82f, 0.94f, 1}, .glow = 0.5f}));
    return ghost;
}

}  // namespace content
