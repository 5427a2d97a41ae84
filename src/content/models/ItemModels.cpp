/*
 * Turns a weapon or projectile value into a model: the value indexes a table, whose row gives a
 * name, a shape function and either a muzzle point or a trail colour and an optional clip. Still
 * shapes become one child object with a mesh under the key "Item/" plus the name. Moving ones go
 * through a Rig with a single joint called "Shape", the name that the clips here address, so the
 * two must change together. Rows match the enums by position alone, so a new value needs its row
 * at the same place.
 */
#include "content/models/ItemModels.h"

#include <array>
#include <cstddef>
#include <vector>

#include "content/models/FigureShapes.h"
#include "content/models/Motions.h"
#include "content/models/Palette.h"
#include "content/models/Rig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

using namespace engine;
using namespace content::palette;
using namespace content::shapes;

namespace content {
namespace {

// Lays something modelled upright along +z, or along -z.
constexpr Vec3 kAhead{90, 0, 0};
constexpr Vec3 kAstern{-90, 0, 0};
constexpr Finish kGlow = Finish::Glow;

MeshBuilder Star(int points, float inner, float outer, float depth) {
    std::vector<Vec2> outline;
    // Outer and inner corners alternate, starting with an outer one at the top. Four points give
    // eight corners 45 degrees apart. The float 180 keeps the step exact where it is not whole, as
    // for 7 points.
    for (int i = 0; i < 2 * points; ++i) {
        const Vec3 corner = Euler({0, 0, 180.0f * i / points}) * Vec3(0, i % 2 ? inner : outer, 0);
        outline.emplace_back(corner);
    }
    return MeshBuilder().Extrude(outline, depth);
}

// The length is that of the shaft. Head and feathers reach beyond it: a length of 0.55 gives a tip
// at 0.275 + 0.095 = 0.37 and a tail at -0.275 - 0.08 = -0.355.
MeshBuilder Arrow(float length, Color head, Color feather) {
    const MeshBuilder vanes = MeshBuilder().Extrude(
        {{0, 0.14f}, {0.1f, 0}, {0.1f, -0.08f}, {0, -0.02f}, {-0.1f, -0.08f}, {-0.1f, 0}}, 0.025f);
    return MeshBuilder()
        .Rod({0, 0, -length / 2}, {0, 0, length / 2}, 0.028f, {.color = kWood}, 4)
        .Cone(0.09f, 0.19f, {.at = {0, 0, length / 2}, .turn = kAhead, .color = head, .finish = kGlow}, 4)
        .Add(vanes, {.at = {0, 0, -length / 2}, .turn = kAhead, .color = feather});
}

// A ball with a tapering tail.
MeshBuilder Comet(float radius, Color core, Color tail) {
    // The ball stays at the origin and the tail grows out of it towards -z, ending 3.6 radii back:
    // 0.72 for a radius of 0.2. The tail's first ring lies inside the ball, so its open end is
    // hidden.
    return MeshBuilder()
        .Sphere(radius, {.color = core, .finish = kGlow}, 7, 4)
        .Lathe(
            {{radius * 0.7f, radius * 0.3f}, {radius, radius * 0.8f}, {radius * 0.45f, radius * 2}, {0, radius * 3.6f}},
            {.turn = kAstern, .color = tail, .finish = kGlow}, 6);
}

// The hub is 0.045 thick against the star's 0.03, so that it shows on both faces.
MeshBuilder ThrowingStar(float radius) {
    return MeshBuilder()
        .Add(Star(4, radius * 0.36f, radius, 0.03f), {.turn = kAhead, .color = kSteel})
        .Cylinder(radius * 0.22f, 0.045f, {.color = kNavy}, 6);
}

MeshBuilder Zigzag() {
    return MeshBuilder().Extrude(
        {{0, 0}, {0.3f, 0.62f}, {0.06f, 0.58f}, {0.24f, 1}, {-0.1f, 1}, {-0.26f, 0.38f}, {-0.02f, 0.42f}}, 0.1f);
}

MeshBuilder LightningBolt() {
    const std::vector<Vec3> path{{0, 0, 0},     {0.3f, 0.9f, 0},  {-0.25f, 1.3f, 0}, {0.35f, 2.5f, 0},
                                 {-0.3f, 3, 0}, {0.25f, 4.6f, 0}, {0, 6, 0}};
    MeshBuilder bolt = MeshBuilder().Add(Star(7, 0.2f, 0.6f, 0.04f),
                                         {.at = {0, 0.08f, 0}, .turn = kAhead, .color = kFlame, .finish = kGlow});
    // Starts at 1 because a segment joins a point to the one before it. The wide rod is flattened
    // to about 0.06 in depth, less than the white core's 0.085, so the core breaks through it in
    // front and behind. The path has no depth, so flattening leaves the joints in place.
    for (std::size_t i = 1; i < path.size(); ++i) {
        bolt.Rod(path[i - 1], path[i], 0.2f, {.scale = {1, 1, 0.3f}, .color = kSpark, .finish = kGlow}, 4);
        bolt.Rod(path[i - 1], path[i], 0.085f, {.color = kWhite, .finish = kGlow}, 4);
    }
    return bolt;
}

MeshBuilder Staff(const MeshBuilder& top) {
    const MeshBuilder staff = MeshBuilder()
                                  .Rod({0, -0.3f, 0}, {0, 0.42f, 0}, 0.024f, {.color = kBark})
                                  .TaperedCylinder(0.03f, 0.085f, 0.1f, {.at = {0, 0.44f, 0}, .color = kGold}, 6)
                                  .Add(top, {.at = {0, 0.56f, 0}, .finish = kGlow});
    // The tilt goes on a second builder, so that shaft, cup and top turn together about the grip.
    return MeshBuilder().Add(staff, {.turn = {20, 0, -14}});
}

MeshBuilder Crossbow() {
    return MeshBuilder()
        .Box({0.07f, 0.07f, 0.48f}, {.at = {0, 0.03f, 0.12f}, .color = kBark})
        .Add(Bow(0.25f, kGold), {.at = {0, 0.05f, 0.33f}})
        .Add(Arrow(0.6f, kSteel, kBlue), {.at = {0, 0.08f, 0.24f}, .scale = Vec3(0.5f)});
}

// The dark disc lies 0.003 beyond the mouth of the barrel at z = 0.44 and makes it look hollow.
MeshBuilder Blunderbuss() {
    return MeshBuilder()
        .Box({0.075f, 0.1f, 0.26f}, {.turn = {-14, 0, 0}, .color = kBark})
        .Lathe({{0.045f, 0.02f}, {0.045f, 0.3f}, {0.11f, 0.44f}}, {.at = {0, 0.06f, 0}, .turn = kAhead, .color = kGold})
        .Add(Spot(0.08f), {.at = {0, 0.06f, 0.443f}, .color = kInk});
}

// The shape is a plain function pointer, which lets the table be constexpr. A lambda in a row must
// therefore capture nothing.
struct WeaponLook {
    const char* name;
    Vec3 muzzle;
    MeshBuilder (*shape)();
};

// Where Staff's tilt takes the top at (0, 0.56, 0): -14 degrees about z gives (0.135, 0.543, 0),
// then 20 about x gives (0.14, 0.51, 0.19). Change it along with the tilt or the height of the
// top.
constexpr Vec3 kStaffTip{0.14f, 0.51f, 0.19f};

// In the order of WeaponModel.
constexpr std::array<WeaponLook, 6> kWeapons{{
    {"Crossbow", {0, 0.08f, 0.4f}, Crossbow},
    {"Blunderbuss", {0, 0.06f, 0.45f}, Blunderbuss},
    {"Lightning Staff", kStaffTip,
     [] {
         return Staff(MeshBuilder().Add(Zigzag(), {.at = {0, -0.09f, 0}, .scale = Vec3(0.34f), .color = kFlame}));
     }},
    {"Shuriken Hand",
     {0, 0.06f, 0.2f},
     [] {
         return MeshBuilder().Add(ThrowingStar(0.17f), {.at = {0, 0.06f, 0.1f}, .turn = {25, 0, 0}});
     }},
    {"Fire Staff", kStaffTip, [] { return Staff(MeshBuilder().Add(Comet(0.08f, kFlame, kFire), {.turn = kAhead})); }},
    {"Ice Staff", kStaffTip,
     [] {
         return Staff(MeshBuilder().Add(Gem(0.09f, 0.3f), {.at = {0, 0.04f, 0}, .color = kIce}));
     }},
}};

// The name also forms the mesh key of a still model, so it must differ from the weapons' names
// too.
struct ProjectileLook {
    const char* name;
    Color trail;
    MeshBuilder (*shape)();
    // Those that keep still have none.
    Clip (*motion)() = nullptr;
};

// Swells sideways while it shortens along the flight, and back again, in a quarter of a second.
// Key times are shares of the clip, so 0.5 falls at 0.125 seconds.
Clip Throb() {
    return Clip::Loop(0.25f)
        .Spin("Shape", {0, 0, 180})
        .Scale("Shape", {{0, Vec3(1)}, {0.5f, {1.15f, 1.15f, 0.88f}}, {1, Vec3(1)}});
}

// Whole turns about both axes end in the pose they began with, so the loop has no visible seam.
Clip Tumble() {
    return Clip::Loop(0.6f).Spin("Shape", {360, 360, 0});
}

// Only x and z change, so the bolt keeps its full height while its width jumps. The last key takes
// the width to 0, which leaves nothing to see when the clip ends at 0.45 seconds.
Clip Flicker() {
    const Vec3 thin{0.4f, 1, 0.4f};
    return Clip::Once(0.45f).Scale(
        "Shape",
        {{0, {1.4f, 1, 1.4f}}, {0.2f, thin}, {0.35f, {1.2f, 1, 1.2f}}, {0.55f, thin}, {0.7f, Vec3(1)}, {1, {0, 1, 0}}});
}

MeshBuilder IceShard() {
    return MeshBuilder()
        .Add(Gem(0.17f, 0.65f), {.turn = kAhead, .color = kIce, .finish = kGlow})
        .Add(Gem(0.09f, 0.36f), {.at = {0.14f, 0, -0.17f}, .turn = {90, -25, 0}, .color = kSky, .mirror = true});
}

// One star stands upright and its twin lies flat, so that rays show from the front as well as from
// above.
MeshBuilder Sparkling(Color core, Color rays) {
    return MeshBuilder()
        .Sphere(0.17f, {.color = core, .finish = kGlow}, 7, 4)
        .Add(Star(5, 0.14f, 0.32f, 0.04f), {.color = rays, .finish = kGlow})
        .Add(Star(5, 0.14f, 0.32f, 0.04f), {.turn = kAhead, .color = rays, .finish = kGlow});
}

// In the order of ProjectileModel.
constexpr std::array<ProjectileLook, 12> kProjectiles{{
    {"Arrow", kWhite, [] { return Arrow(0.55f, kSteel, kBlue); }},
    {"Royal Arrow", kGold, [] { return MeshBuilder().Add(Arrow(0.6f, kGold, kRed), {.scale = Vec3(1.3f)}); }},
    {"Bolt", kSky, [] { return Arrow(0.36f, kSteel, kGold); }},
    {"Pellet", kFlame, [] { return Comet(0.08f, kFlame, kAmber); }},
    {"Cannon Ball", kStone, [] { return MeshBuilder().Sphere(0.19f, {.color = kIron.Shaded(0.75f)}); }},
    {"Fireball", kFire, [] { return Comet(0.2f, kFlame, kFire); }, Throb},
    {"Ice Shard", kIce, IceShard, Throb},
    {"Shuriken", kSteel, [] { return ThrowingStar(0.2f); }},
    {"Spark", kSpark, [] { return Sparkling(kWhite, kSpark); }, Tumble},
    {"Lightning", kSpark, LightningBolt, Flicker},
    {"Glob", kToxic, [] { return Comet(0.15f, kToxic, kZombie); }, Throb},
    {"Orb", kOrchid, [] { return Sparkling(kOrchid, kPurple); }, Tumble},
}};

Object& AddStill(Object& parent, const std::string& name, const Shape& shape) {
    Object& model = parent.AddChild(name + " Model");
    // The callback holds `shape` by reference, so it may run only while this call lasts.
    MeshRenderer::AddTo(model, Meshes::Get("Item/" + name, [&] { return shape().Build(); }));
    return model;
}

// `at` places the joint, about which the clip spins and scales the shape. The motion pointer is
// captured by value and stays good after the call.
Object& AddMoving(Object& parent, const std::string& name, Vec3 at, const Shape& shape, Clip (*motion)()) {
    Rig rig(parent, name);
    rig.Joint(rig.Model(), "Shape", at, shape);
    return *rig.Finish([motion] { return motions::Only(motion()); }, 0, 0).model;
}

// Leans back, so that its face still shows from above. It shines a little, to be found at dusk.
MeshBuilder Coin() {
    // The layers grow thicker towards the middle, 0.06, 0.07 and 0.08, so that the inner ones
    // stand out from both faces.
    const MeshBuilder coin = MeshBuilder()
                                 .Cylinder(0.2f, 0.06f, {.turn = kAhead, .color = kAmber}, 10)
                                 .Cylinder(0.16f, 0.07f, {.turn = kAhead, .color = kGold, .finish = kGlow}, 10)
                                 .Add(Star(4, 0.04f, 0.11f, 0.08f), {.color = kWhite, .finish = kGlow});
    return MeshBuilder().Add(coin, {.turn = {20, 0, 0}});
}

}  // namespace

// The shoot point is a child of the model and follows it. A value outside the table makes at()
// throw before anything is added to the parent.
Object& AddWeaponModel(Object& parent, WeaponModel weapon) {
    const WeaponLook& look = kWeapons.at(static_cast<std::size_t>(weapon));
    return AddStill(parent, look.name, look.shape).AddChild("Shoot Point", look.muzzle);
}

// A null motion selects the plain object without a rig. Both branches yield a reference, so the
// caller gets the object itself.
Object& AddProjectileModel(Object& parent, ProjectileModel projectile) {
    const ProjectileLook& look = kProjectiles.at(static_cast<std::size_t>(projectile));
    return look.motion ? AddMoving(parent, look.name, {}, look.shape, look.motion)
                       : AddStill(parent, look.name, look.shape);
}

Color TrailColorOf(ProjectileModel projectile) {
    return kProjectiles.at(static_cast<std::size_t>(projectile)).trail;
}

// The joint is raised by the coin's radius of 0.2 to rest its edge on the ground. The lean is part
// of the mesh, so the spin about y carries it round.
Object& AddCoinModel(Object& parent) {
    return AddMoving(parent, "Coin", {0, 0.2f, 0}, Coin, []() -> Clip {
        return Clip::Loop(1.2f).Spin("Shape", {0, 360, 0});
    });
}

}  // namespace content
