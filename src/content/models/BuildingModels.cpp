/*
 * Builds buildings, their portraits and a few props from primitive shapes. AddBuildingModel clamps
 * the level, lets Body choose the shape for the look and measures the finished mesh. Walls then
 * get their sections and return early, while the rest get a scale, a shadow and, if they are
 * towers, a separate turret with a muzzle. Fronts face -z, but weapons are modelled pointing to
 * +z. Blocks and drums stand on their origin, whereas boxes and cylinders are centred on theirs,
 * hence the halved heights. Mesh names join look and level, so each variant asks for its own.
 */
#include "content/models/BuildingModels.h"

#include "content/models/Masonry.h"
#include "content/models/Palette.h"
#include "engine/core/EnumName.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/scene/Object.h"

using namespace engine;
using namespace content::masonry;
using namespace content::palette;

namespace content {
namespace {

// Four sections of 0.75 make a wall 3 long, centred on the model, with a post at 1.5 to either
// side.
constexpr int kWallSections = 4;
constexpr float kWallSectionLength = 0.75f;

// Buildings go from timber through stone to white and gold.
struct Grade {
    Color wall;
    Color trim;
};

// The table has three entries and no check, so level must be from 1 to 3. AddBuildingModel clamps
// it before anything gets here.
Grade GradeOf(int level) {
    const Grade grades[] = {{kWood, kStraw}, {kStone, kSteel}, {kWhite, kGold}};
    return grades[level - 1];
}

MeshBuilder Footing(Vec2 size) {
    return Block({size.x, 0.08f, size.y}, kSlate);
}

// The height is that of the drum alone; the spire stands on top of it. The window hangs from the
// top, so it stays under the spire at any height.
MeshBuilder CastleTurret(float height, Color wall) {
    return Drum(0.3f, 0.26f, height, wall)
        .Add(Spire(0.37f, 0.55f, kBlue), {.at = {0, height, 0}})
        .Add(Window(), {.at = {0, height - 0.25f, -0.25f}, .scale = Vec3(0.8f)});
}

MeshBuilder Castle(int level) {
    const Color wall = level == 3 ? kWhite : Lerp(kStone, kCream, 0.3f * level);
    const Color trim = level == 3 ? kGold : kWhite;
    // The keep rises faster than the hall: at level 1 they are 1.19 and 0.67 high, at level 3 1.87
    // and 0.91. What sits on them is placed from these two values and follows along.
    const float hall = 0.55f + 0.12f * level;
    const float keep = hall + 0.3f + 0.22f * level;
    // The tapered box shrinks to a point and makes the keep's roof. It is 0.6 high and centred, so
    // it is raised by half of that to rest on the keep, and the flag starts 0.1 below its tip.
    MeshBuilder castle = Footing({2.3f, 2.1f});
    castle.Add(Block({1.7f, hall, 1.5f}, wall))
        .Add(Battlement({1.78f, 1.58f}, trim), {.at = {0, hall, 0}})
        .Add(Door(0.44f, 0.54f), {.at = {0, 0.06f, -0.76f}})
        .Add(Block({0.85f, keep, 0.8f}, wall), {.at = {0, 0, 0.18f}})
        .Add(Banner(0.28f, kBlue), {.at = {0, keep - 0.05f, -0.24f}})
        .TaperedBox({1.08f, 0.6f, 1.03f}, {0, 0}, {.at = {0, keep + 0.3f, 0.18f}, .color = kBlue})
        .Add(Flag(0.55f, kGold), {.at = {0, keep + 0.5f, 0.18f}});
    // Level 1 has windows where the front turrets stand from level 2 on. Level 3 adds a taller
    // pair at the back.
    if (level == 1) return castle.Add(Window(), {.at = {0.55f, 0.42f, -0.76f}, .mirror = true});
    castle.Add(CastleTurret(hall + 0.3f, wall), {.at = {0.82f, 0, -0.7f}, .mirror = true});
    if (level == 3) castle.Add(CastleTurret(hall + 0.75f, wall), {.at = {0.82f, 0, 0.7f}, .mirror = true});
    return castle;
}

MeshBuilder House(int level) {
    const float height = 0.4f + 0.17f * level;
    MeshBuilder house = Footing({1.7f, 1.5f});
    // The two bark boxes are 0.04 deeper than the wall and reach past its ends, so the timber
    // stands proud of the plaster and shares no face with it.
    house.Add(Block({1.1f, height, 0.85f}, kCream), {.at = {-0.17f, 0, 0.15f}})
        .Box({0.09f, height, 0.89f}, {.at = {-0.7f, height / 2, 0.15f}, .color = kBark})
        .Box({0.09f, height, 0.89f}, {.at = {0.36f, height / 2, 0.15f}, .color = kBark})
        .Add(Roof({1.12f, 0.45f, 0.95f}, level == 1 ? kStraw : kBrick, kCream), {.at = {-0.17f, height, 0.15f}})
        .Add(Door(0.24f, 0.36f), {.at = {-0.38f, 0.06f, -0.29f}})
        .Add(Window(), {.at = {0.06f, 0.32f, -0.29f}})
        .Add(Logs(), {.at = {0.62f, 0.08f, -0.42f}});
    if (level >= 2) {
        house.Add(Block({0.2f, 0.6f, 0.2f}, kStone), {.at = {-0.5f, height + 0.1f, 0.35f}})
            .Add(Logs(), {.at = {0.62f, 0.08f, 0.25f}});
    }
    if (level < 3) return house;

    // Level 3 puts a windmill on the roof. Each sail starts at the hub and is rolled about it to
    // 35, 125, 215 or 305 degrees, so the cross stands askew.
    MeshBuilder sails;
    for (int roll = 35; roll < 360; roll += 90) {
        sails.Add(MeshBuilder()
                      .Box({0.05f, 0.65f, 0.04f}, {.at = {0, 0.32f, 0}, .color = kBark})
                      .Box({0.2f, 0.45f, 0.02f}, {.at = {0.11f, 0.42f, 0}, .color = kWhite}),
                  {.turn = {0, 0, roll}});
    }
    return house
        .Add(Drum(0.27f, 0.2f, 0.65f, kCream).Add(Spire(0.28f, 0.3f, kGold), {.at = {0, 0.65f, 0}}),
             {.at = {0.1f, height + 0.2f, 0.15f}})
        .Add(sails, {.at = {0.1f, height + 0.8f, -0.2f}, .turn = {15, 0, 0}});
}

// The guards' sign: a shield over crossed swords.
MeshBuilder CoatOfArms() {
    return MeshBuilder()
        .Box({0.06f, 0.75f, 0.03f}, {.turn = {0, 0, 42}, .color = kSteel, .mirror = true})
        .Add(Banner(0.3f, kRed), {.at = {0, 0.22f, -0.03f}});
}

// The archers' sign.
MeshBuilder ArcheryButt() {
    return MeshBuilder()
        .Cylinder(0.27f, 0.05f, {.turn = {90, 0, 0}, .color = kWhite}, 10)
        .Cylinder(0.19f, 0.07f, {.turn = {90, 0, 0}, .color = kRed}, 10)
        .Cylinder(0.09f, 0.09f, {.turn = {90, 0, 0}, .color = kGold}, 8);
}

// The sign is passed in, so both barracks share everything but it and the roof's colour. The roof
// is turned by 90 degrees to put a gable over the door, behind the sign; its x size therefore
// covers the block's depth and its z size the width.
MeshBuilder Barracks(int level, Color roof, const MeshBuilder& sign) {
    const Grade grade = GradeOf(level);
    const float height = 0.42f + 0.14f * level;
    MeshBuilder barracks = Footing({1.8f, 1.6f});
    barracks.Add(Block({1.1f, height, 1.15f}, grade.wall), {.at = {0, 0, 0.12f}})
        .Add(Roof({1.17f, 0.5f, 1.22f}, roof, grade.wall), {.at = {0, height, 0.12f}, .turn = {0, 90, 0}})
        .Add(Door(0.38f, 0.42f), {.at = {0, 0.06f, -0.47f}})
        .Add(sign, {.at = {0, height + 0.28f, -0.62f}, .turn = {25, 0, 0}});
    // A flagpole takes the place of the tower, which comes at level 2 on one side and at level 3
    // on both.
    if (level == 1) return barracks.Add(Flag(1.1f, kBlue), {.at = {0.72f, 0, -0.6f}});

    MeshBuilder tower = Drum(0.25f, 0.22f, height + 0.15f, grade.wall);
    tower.Add(RoundBattlement(0.29f, grade.trim), {.at = {0, height + 0.1f, 0}})
        .Add(Window(), {.at = {0, height - 0.2f, -0.22f}, .scale = Vec3(0.8f)});
    if (level == 3) tower.Add(Flag(0.75f, kBlue), {.at = {0, height + 0.2f, 0}});
    return barracks.Add(tower, {.at = {0.66f, 0, -0.42f}, .mirror = level == 3});
}

MeshBuilder Stilts(float height) {
    MeshBuilder side;
    // One side holds a single leg, leaning in from 0.45 to 0.35, and a brace that its mirror image
    // turns into a cross. Four quarter turns then supply the four legs without doubling any.
    side.Rod({0.45f, 0, -0.45f}, {0.35f, height, -0.35f}, 0.075f, {.color = kBark})
        .Rod({0.42f, 0.15f, -0.44f}, {-0.36f, height - 0.1f, -0.37f}, 0.04f, {.color = kWood, .mirror = true});
    MeshBuilder stilts;
    for (int yaw = 0; yaw < 360; yaw += 90) stilts.Add(side, {.turn = {0, yaw, 0}});
    return stilts;
}

// Used for the body and again to seat the turret, so that the two agree. A cannon tower goes from
// 0.55 at level 1 to 0.95 at level 3, the others from 0.85 to 1.25.
float TowerHeight(BuildingLook look, int level) {
    return (look == BuildingLook::CannonTower ? 0.35f : 0.65f) + 0.2f * level;
}

MeshBuilder TowerBody(BuildingLook look, int level) {
    const Grade grade = GradeOf(level);
    const float height = TowerHeight(look, level);
    const bool square = look == BuildingLook::ArrowTower;
    // The square arrow tower also gets a radius, 0.5, which only places its side turrets at level
    // 3.
    const float radius = look == BuildingLook::CannonTower ? 0.62f : look == BuildingLook::LightningTower ? 0.4f : 0.5f;

    MeshBuilder tower = square ? Footing({1.25f, 1.25f}) : Drum(radius + 0.22f, radius + 0.18f, 0.1f, kSlate);
    // The first arrow tower stands on open stilts, with no wall to carry a banner.
    if (square && level == 1) {
        tower.Add(Stilts(height));
    } else {
        tower.Add(square ? Block({0.9f, height, 0.9f}, grade.wall) : Drum(radius + 0.08f, radius, height, grade.wall));
        tower.Add(Banner(0.12f + 0.06f * level, kBlue), {.at = {0, height - 0.1f, square ? -0.47f : -radius - 0.02f}});
    }
    tower.Add(square ? Battlement({1.1f, 1.1f}, grade.trim) : RoundBattlement(radius + 0.16f, grade.trim),
              {.at = {0, height - 0.04f, 0}});
    if (level == 3) {
        tower.Add(Drum(0.17f, 0.15f, height * 0.55f, grade.wall)
                      .Add(Spire(0.22f, 0.35f, kBlue), {.at = {0, height * 0.55f, 0}}),
                  {.at = {radius + 0.08f, 0, -0.3f}, .mirror = true});
    }
    return tower;
}

MeshBuilder Bolt(float length) {
    return MeshBuilder()
        .Rod({0, 0, -length / 2}, {0, 0, length / 2}, 0.03f, {.color = kCream})
        .Cone(0.08f, 0.2f, {.at = {0, 0, length / 2 + 0.08f}, .turn = {90, 0, 0}, .color = kSteel}, 4);
}

// The arc spans 110 degrees and is turned back by half of that to centre it on +z. Its ends fall
// at x = 0.55 * sin 55 = 0.45 and z = 0.55 * cos 55 - 0.22, about 0.1, which is where the strings
// begin. Change the bow's radius or angle and the strings must follow.
MeshBuilder Crossbow(Color bow) {
    return MeshBuilder()
        .Box({0.16f, 0.12f, 0.8f}, {.color = kBark})
        .Arc(0.55f, 0.055f, 110, {.at = {0, 0, -0.22f}, .turn = {0, -55, 0}, .color = bow}, 6, 4)
        .Rod({0.45f, 0.02f, 0.1f}, {0, 0.07f, -0.32f}, 0.016f, {.color = kWhite, .mirror = true}, 3)
        .Add(Bolt(0.75f), {.at = {0, 0.09f, 0.08f}});
}

MeshBuilder Turret(BuildingLook look, int level) {
    const Color metal = level == 3 ? kGold : level == 2 ? kSteel : kCopper;
    MeshBuilder turret = Drum(0.24f, 0.16f, 0.25f, kIron);
    switch (look) {
        case BuildingLook::ArrowTower:
            return turret.Add(Crossbow(kBlue), {.at = {0, 0.32f, 0}});
        case BuildingLook::CannonTower: {
            // Modelled upright along y and tipped by 75 degrees below, so it points to +z, 15
            // degrees above level. The dark disc ends at 0.72, just beyond the rim's 0.71, and so
            // reads as the bore.
            const MeshBuilder barrel = MeshBuilder()
                                           .Sphere(0.26f, {.color = kIron})
                                           .Lathe({{0.25f, 0}, {0.19f, 0.65f}}, {.color = kIron})
                                           .Cylinder(0.24f, 0.12f, {.at = {0, 0.65f, 0}, .color = metal})
                                           .Cylinder(0.15f, 0.13f, {.at = {0, 0.655f, 0}, .color = kInk})
                                           .Cylinder(0.265f, 0.08f, {.at = {0, 0.15f, 0}, .color = metal});
            return turret.Add(barrel, {.at = {0, 0.36f, -0.12f}, .turn = {75, 0, 0}})
                .Cylinder(0.22f, 0.09f,
                          {.at = {0.3f, 0.24f, -0.05f}, .turn = {0, 0, 90}, .color = kBark, .mirror = true});
        }
        case BuildingLook::LightningTower:
            // The bound is inclusive: level 1 has two rings and level 3 four, shrinking from a
            // radius of 0.27 to 0.15 as they climb the rod.
            for (int ring = 0; ring <= level; ++ring) {
                turret.Torus(0.27f - 0.04f * ring, 0.045f, {.at = {0, 0.24f + 0.12f * ring, 0}, .color = metal}, 8, 4);
            }
            return turret.Rod(kZero, {0, 0.7f, 0}, 0.07f, {.color = kIron})
                .Lathe({{0, -0.25f}, {0.24f, 0}, {0, 0.42f}},
                       {.at = {0, 0.85f, 0}, .color = kSpark, .finish = Finish::Glow}, 5);
        // The ballista tower comes here: a rack of three bolts, its front raised by 25 degrees.
        default: {
            MeshBuilder rack = MeshBuilder().BevelledBox({0.62f, 0.22f, 0.6f}, 0.04f, {.color = kRed});
            rack.Box({0.66f, 0.26f, 0.09f}, {.at = {0, 0, 0.2f}, .color = metal});
            for (const float x : {-0.19f, 0.0f, 0.19f}) rack.Add(Bolt(0.9f), {.at = {x, 0.13f, 0.15f}});
            return turret.Add(rack, {.at = {0, 0.38f, 0}, .turn = {-25, 0, 0}});
        }
    }
}

MeshBuilder Body(BuildingLook look, int level) {
    switch (look) {
        case BuildingLook::Castle:
            return Castle(level);
        case BuildingLook::House:
            return House(level);
        case BuildingLook::GuardBarracks:
            return Barracks(level, kBlue, CoatOfArms());
        case BuildingLook::ArcherBarracks:
            return Barracks(level, kAmber, ArcheryButt());
        case BuildingLook::Wall:
            // Just the two end posts; AddBuildingModel adds the stretch between them as sections.
            // The first argument goes 1, 3, 5 with the level, and the sections use the same
            // formula to match.
            return MeshBuilder().Add(WallPost(2 * level - 1),
                                     {.at = {kWallSections * kWallSectionLength / 2, 0, 0}, .mirror = true});
        default:
            return TowerBody(look, level);
    }
}

bool IsTower(BuildingLook look) {
    // Relies on the order of the enum: the tower looks must stay together, with ArrowTower first
    // and BallistaTower last.
    return look >= BuildingLook::ArrowTower && look <= BuildingLook::BallistaTower;
}

// The builder is a plain function pointer, so the lambdas passed in can't capture anything. The
// name serves both the child object and the mesh, so different props need different names.
MeshRenderer& AddProp(Object& parent, const char* name, MeshBuilder (*build)()) {
    return MeshRenderer::AddTo(parent.AddChild(name), Meshes::Get(name, [&] { return build().Build(); }));
}

// What stands beside the yard has to fit between its wall and the edge of the screen.
float ScaleOf(BuildingLook look) {
    return look == BuildingLook::Castle ? 0.73f : 0.82f;
}

}  // namespace

BuildingModel AddBuildingModel(Object& parent, BuildingLook look, int level) {
    level = Clamp(level, 1, kBuildingLevels);
    const std::string name = EnumName(look) + std::to_string(level);
    Object& model = parent.AddChild("Model");
    MeshRenderer& renderer =
        MeshRenderer::AddTo(model, Meshes::Get(name, [&] { return Body(look, level).ShadeFoot().Build(); }));
    // Measured from the body's mesh alone and not yet scaled; the turret's share and the scale are
    // applied further down.
    BuildingModel building{.model = model, .renderer = renderer, .size = renderer.mesh->Max() - renderer.mesh->Min()};

    if (look == BuildingLook::Wall) {
        const auto mesh = Meshes::Get(
            name + "Section", [&] { return WallSection(2 * level - 1, kWallSectionLength).ShadeFoot().Build(); });
        for (int i = 0; i < kWallSections; ++i) {
            // Centres the row: the sections sit at -1.125, -0.375, 0.375 and 1.125, each with an
            // object of its own so that the caller can handle them one by one.
            Object& section = model.AddChild("Section", {(i - (kWallSections - 1) / 2.0f) * kWallSectionLength, 0, 0});
            renderer.AddPart(section, mesh);
            building.sections.Add(section);
        }
        // Walls leave here at full size, without a scale or a shadow, so their sections and posts
        // keep the length set above.
        return building;
    }

    const float scale = ScaleOf(look);
    model.SetLocalScale(scale);
    // Uses the size before it is scaled, as the shadow is a child of the model and takes the scale
    // from it.
    model.AddChild("Shadow", {0.12f, 0, 0.1f}).Add<BlobShadow>().radius = building.size.x * 0.7f;
    if (IsTower(look)) {
        building.turret = model.AddChild("Turret", {0, TowerHeight(look, level) + 0.08f, 0});
        building.turret->SetLocalScale(0.85f + 0.1f * level);
        building.muzzle = building.turret->AddChild("Muzzle", {0, 0.5f, 0.5f});
        renderer.AddPart(*building.turret, Meshes::Get(name + "Turret", [&] { return Turret(look, level).Build(); }));
        // Allows for the turret in the unscaled height, so this has to come before the
        // multiplication below.
        building.size.y += 0.5f;
    }
    building.size *= scale;
    return building;
}

Shared<Sprite> BuildingPortrait(BuildingLook look, int level) {
    return MakePortrait(
        [&](Object& stage) {
            const BuildingModel building = AddBuildingModel(stage, look, level);
            // A turret at rest points to +z, away from the building's front, so it is turned round
            // for the picture.
            if (building.turret) building.turret->SetLocalEulerAngles({0, 230, 0});
        },
        {.yaw = 155, .pitch = 24});
}

MeshRenderer& AddSlotMarkerModel(Object& parent) {
    return AddProp(parent, "SlotMarker", [] {
        const MeshBuilder hammer = MeshBuilder()
                                       .Plane({0.14f, 0.72f}, {.at = {0, 0, -0.08f}, .finish = Finish::Glow})
                                       .Plane({0.56f, 0.27f}, {.at = {0, 0, 0.26f}, .finish = Finish::Glow});
        MeshBuilder pad = Block({1.5f, 0.08f, 1.5f}, kBark.Shaded(1.15f));
        // The pad's top is at 0.08, so the hammer's flat planes are lifted to 0.085 to lie visibly
        // on it.
        pad.Add(hammer, {.at = {0, 0.085f, 0}, .turn = {0, 40, 0}, .color = kCream});
        for (int yaw = 0; yaw < 360; yaw += 90) {
            // A bar covers x from 0.26 to 0.72 and its mirror image the other end, leaving the
            // middle open. Turned to all four sides, where the outer edge is also at 0.72, they
            // meet as corner brackets.
            const ShapePlacement bar{
                .at = {0.49f, 0.08f, 0.66f}, .color = kGold, .finish = Finish::Glow, .mirror = true};
            pad.Add(MeshBuilder().Box({0.46f, 0.06f, 0.12f}, bar), {.turn = {0, yaw, 0}});
        }
        return pad;
    });
}

// The layers rise by 0.005 at a time, the disc's top at 0.06, the ring at 0.065 and the arrow at
// 0.07, to keep them from flickering. The arrow is outlined upright and turned by 90 degrees to
// lie flat.
MeshRenderer& AddUpgradeMarkerModel(Object& parent) {
    return AddProp(parent, "UpgradeMarker", [] {
        return MeshBuilder()
            .Cylinder(0.5f, 0.06f, {.at = {0, 0.03f, 0}, .color = kNavy}, 16)
            .Ring(0.4f, 0.48f, {.at = {0, 0.065f, 0}, .color = kGold, .finish = Finish::Glow}, 16)
            .Extrude({{0, 0.3f}, {0.27f, 0}, {0.11f, 0}, {0.11f, -0.26f}, {-0.11f, -0.26f}, {-0.11f, 0}, {-0.27f, 0}},
                     0.03f, {.at = {0, 0.07f, 0}, .turn = {90, 0, 0}, .color = kWhite, .finish = Finish::Glow});
    });
}

MeshRenderer& AddScaffoldModel(Object& parent) {
    return AddProp(parent, "Scaffold", [] {
        // Widens the stilts but keeps their height, so the planks at 1.1 still rest on the tops of
        // the legs.
        MeshBuilder frame = MeshBuilder().Add(Stilts(1.1f), {.scale = {1.6f, 1, 1.6f}});
        for (const float z : {-0.5f, 0.5f}) frame.Box({1.5f, 0.06f, 0.28f}, {.at = {0, 1.1f, z}, .color = kStraw});
        return frame.Add(Logs(), {.at = {0.1f, 0, 0}, .turn = {0, 30, 0}});
    });
}

Shared<Mesh> RubbleMesh() {
    return Meshes::Get("Rubble", [] {
        MeshBuilder heap = MeshBuilder().Dome(0.7f, {.scale = {1, 0.25f, 1}, .color = kIron}, 7, 2);
        for (int i = 0; i < 7; ++i) {
            // Steps of 137 degrees scatter the pieces without lining them up, while the distance
            // grows from 0.2 to 0.62, within the heap's radius of 0.7. Nothing is random, so the
            // heap has the same shape each time it is built.
            const Vec3 at = Euler(0, i * 137.0f, 0) * Vec3(0, 0.14f, 0.2f + 0.07f * i);
            const ShapePlacement tumbled{
                .at = at, .turn = {i * 23.0f, i * 71.0f, 15}, .color = i % 3 == 0 ? kBark : kStone};
            // Pieces 0, 3 and 6 are long planks and the other four stones, matching the colours
            // chosen above.
            heap.Box(i % 3 == 0 ? Vec3(0.7f, 0.09f, 0.12f) : Vec3(0.3f, 0.2f, 0.24f), tumbled);
        }
        return heap.Build();
    });
}

MeshRenderer& AddRubbleModel(Object& parent) {
    return MeshRenderer::AddTo(parent.AddChild("Rubble"), RubbleMesh());
}

}  // namespace content
