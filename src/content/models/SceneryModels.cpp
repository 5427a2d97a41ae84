/*
 * Models the landscapes, the wall, the courtyard and the trees in code, and hangs each on a new
 * child object with a renderer. Small builders return one thing standing at the origin, and larger
 * ones place copies of them in a single mesh. A landscape is laid down as ground, patches, road
 * and ruts, with scattered scenery on top, and its random stream is seeded by its index, so an
 * index looks the same each time. Landscape, wall and tree meshes are kept under a name, which
 * must tell apart whatever changes their shape.
 */
#include "content/models/SceneryModels.h"

#include "content/models/Masonry.h"
#include "content/models/Palette.h"
#include "content/scenes/Field.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

using namespace engine;
using namespace content::field;
using namespace content::masonry;
using namespace content::palette;

namespace content {
namespace {

// The flat layers of a landscape, all between the bare ground and whatever the game draws on it.
constexpr float kGroundY = -0.03f;
// Layers lie 0.008 apart, which has to exceed the sum of the blotch steps within one layer.
constexpr float kPatchY = -0.022f;
constexpr float kRoadY = -0.014f;
constexpr float kRutY = -0.006f;
// Blotches of one layer overlap, and would flicker if they were level.
constexpr float kBlotchStep = 0.00008f;

// Along each side, so the ground has 900 cells of two triangles each.
constexpr int kGroundCells = 30;
constexpr float kRoadHalfWidth = 2.1f;
// Small things may lie on the field; tall ones begin where no zombie appears.
constexpr float kTallFrom = kSpawnRadius + 2.5f;

// What sets one landscape apart from the others.
struct Landscape {
    Color ground;
    Color patch;
    Color road;
    // Scatter picks evenly from these lists, so a repeated entry comes up more often: the meadow's
    // leaf tuft fills two of six places. Neither list may be empty.
    std::vector<MeshBuilder> small;
    std::vector<MeshBuilder> tall;
};

MeshBuilder Trunk(float height) {
    return MeshBuilder().Lathe({{0.19f, 0}, {0.12f, 0.2f}, {0.1f, height}}, {.color = kBark}, 5);
}

MeshBuilder Oak(Color leaves) {
    return Trunk(0.8f)
        .Sphere(0.6f, {.at = {0, 1.25f, 0}, .scale = {1, 0.9f, 1}, .color = leaves}, 7, 4)
        .Sphere(0.38f, {.at = {0.42f, 0.95f, -0.15f}, .color = leaves.Shaded(0.88f)}, 5, 3)
        .Sphere(0.36f, {.at = {-0.38f, 1.05f, -0.22f}, .color = leaves.Shaded(1.12f)}, 5, 3);
}

MeshBuilder Fir(Color needles, Color tips) {
    MeshBuilder fir = Trunk(0.5f);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers shrink from 0.66 to 0.5 to 0.34 and rise by 0.4, less than a cone's height of
        // 0.75, so each overlaps the one below. The last is centred at 1.55 and ends at 1.925.
        fir.Cone(0.66f - 0.16f * tier, 0.75f,
                 {.at = {0, 0.75f + 0.4f * tier, 0},
                  .turn = {0, 30.0f * tier, 0},
                  .color = Lerp(needles, tips, tier / 2.0f)},
                 6);
    }
    return fir;
}

MeshBuilder Rock(float radius, Color color) {
    return MeshBuilder()
        .Dome(radius, {.scale = {1.2f, 0.85f, 1}, .color = color}, 5, 2)
        .Dome(radius * 0.55f, {.at = {radius * 1.1f, 0, -radius * 0.5f}, .color = color.Shaded(0.9f)}, 4, 2);
}

MeshBuilder Tuft(Color color) {
    MeshBuilder tuft;
    for (const float lean : {-28.0f, 0.0f, 28.0f}) {
        // The root shifts against the sign of the lean, so the blades fan outwards: one leaning 28
        // degrees stands at x = -0.1 and tips towards -x.
        tuft.Cone(0.055f, 0.26f, {.at = {-lean / 280, 0.11f, 0}, .turn = {0, 0, lean}, .color = color}, 3);
    }
    return tuft;
}

MeshBuilder Flowers(Color petals) {
    MeshBuilder bed;
    for (const Vec3& at : {Vec3(0, 0.06f, 0), Vec3(0.26f, 0.05f, 0.12f), Vec3(0.08f, 0.04f, -0.24f)}) {
        // The heart is lifted 0.01 above the petals, since two level discs would flicker.
        bed.Disc(0.085f, {.at = at, .color = petals}, 5).Disc(0.035f, {.at = at + kUp * 0.01f, .color = kAmber}, 4);
    }
    return bed;
}

MeshBuilder Gravestone() {
    return MeshBuilder()
        .Extrude({{-0.3f, 0}, {-0.3f, 0.6f}, {-0.15f, 0.8f}, {0.15f, 0.8f}, {0.3f, 0.6f}, {0.3f, 0}}, 0.18f,
                 {.turn = {8, 0, 6}, .color = kStone})
        .Dome(0.35f, {.at = {0, 0, -0.55f}, .scale = {1, 0.35f, 1.4f}, .color = kBark}, 6, 2);
}

MeshBuilder Cactus() {
    const MeshBuilder stem = MeshBuilder().Lathe({{0.2f, 0}, {0.22f, 0.85f}, {0.1f, 1}}, {.color = kLeaf}, 6);
    // The arms are smaller copies of the trunk's stem. They start a little below the ends of the
    // slanting rod, at 0.46 and 0.6 against 0.55 and 0.7, so the elbows are closed.
    return MeshBuilder()
        .Add(stem, {.scale = {1, 1.6f, 1}})
        .Rod({-0.45f, 0.7f, 0}, {0.45f, 0.55f, 0}, 0.11f, {.color = kLeaf})
        .Add(stem, {.at = {0.45f, 0.46f, 0}, .scale = Vec3(0.62f)})
        .Add(stem, {.at = {-0.45f, 0.6f, 0}, .scale = Vec3(0.66f)});
}

MeshBuilder Mesa() {
    // Each drum starts where the one below ends, at 0.5 and then 0.9, so a change of height must
    // be carried into the next offset.
    return Drum(1.05f, 0.9f, 0.5f, kBrick)
        .Add(Drum(0.82f, 0.74f, 0.4f, kCopper), {.at = {0.05f, 0.5f, 0}, .turn = {0, 20, 0}})
        .Add(Drum(0.6f, 0.5f, 0.4f, kSand), {.at = {-0.05f, 0.9f, 0}});
}

MeshBuilder Ribs() {
    MeshBuilder bones = MeshBuilder().Box({0.5f, 0.04f, 0.05f}, {.color = kBone});
    // The ribs shorten along x, from 0.36 to 0.3 to 0.24.
    for (const float x : {-0.15f, 0.0f, 0.15f})
        bones.Box({0.05f, 0.05f, 0.3f - x * 0.4f}, {.at = {x, 0, 0}, .color = kBone});
    return bones;
}

MeshBuilder IceShards(float height) {
    // All sizes follow the height, so one shape serves as both pebble and pillar. The tilted side
    // shards reach slightly below the ground, which hides their lower corners.
    return MeshBuilder()
        .Cone(height * 0.24f, height, {.at = {0, height / 2, 0}, .color = kIce}, 4)
        .Cone(height * 0.18f, height * 0.6f,
              {.at = {height * 0.27f, height * 0.24f, 0}, .turn = {0, 0, -22}, .color = kSky, .mirror = true}, 4);
}

Landscape LandscapeOf(int index) {
    switch (index) {
        case 0:
            return {.ground = kGrass,
                    .patch = kGrass.Shaded(1.1f),
                    .road = kDirt,
                    .small = {Tuft(kLeaf), Tuft(kLeaf), Tuft(kGrass.Shaded(1.25f)), Flowers(kWhite), Flowers(kFlame),
                              Rock(0.13f, kStone)},
                    .tall = {Oak(kLeaf), Oak(kGrass), Fir(kPine, kLeaf), Fir(kPine, kLeaf), Rock(0.6f, kStone)}};
        case 1:
            return {.ground = kSand.Shaded(0.95f),
                    .patch = Lerp(kSand, kCopper, 0.3f).Shaded(0.95f),
                    .road = Lerp(kDirt, kBrick, 0.3f),
                    .small = {Tuft(kDirt), Tuft(kStraw.Shaded(0.8f)), Rock(0.14f, kCopper), Rock(0.1f, kDirt), Ribs(),
                              MeshBuilder().Add(Cactus(), {.scale = Vec3(0.25f)})},
                    .tall = {Cactus(), Cactus(), Mesa(), Rock(0.6f, kCopper)}};
        // Takes 2 and also an index that has no case of its own.
        default:
            return {.ground = Lerp(kSnow, kSky, 0.14f).Shaded(0.98f),
                    .patch = Lerp(kSnow, kSky, 0.4f).Shaded(0.98f),
                    .road = Lerp(kSlate, kSky, 0.3f).Shaded(1.1f),
                    .small = {Rock(0.2f, kWhite), Rock(0.12f, kSlate), Tuft(kSlate), Tuft(kPine), IceShards(0.3f)},
                    .tall = {Fir(kPine, kWhite), Fir(kPine, kWhite), Fir(kPine, kSnow), IceShards(1.4f),
                             Rock(0.6f, kSlate)}};
    }
}

// A quilt of uneven facets, each a shade off its neighbours.
void AddFacets(MeshBuilder& land, Color color, RandomStream& chance) {
    constexpr float kCell = 2 * kGroundRadius / kGroundCells;
    List<Vec3> corners;
    for (int row = 0; row <= kGroundCells; ++row) {
        for (int column = 0; column <= kGroundCells; ++column) {
            // A corner strays at most 0.3 of a cell. A half cell is at least 0.7 of a cell high,
            // more than two such shifts together, so no facet can fold over. Subtracting the
            // radius centres the quilt on the origin.
            const Vec2 at = (Vec2(column, row) + chance.InsideUnitCircle() * 0.3f) * kCell - kGroundRadius;
            corners.Add({at.x, kGroundY, at.y});
        }
    }
    for (int cell = 0; cell < kGroundCells * kGroundCells; ++cell) {
        // A row has one more corner than it has cells, so one extra corner is skipped for each
        // finished row: cell 30 opens the second row at corner 31, with corner 62 beyond it.
        const int near = cell + cell / kGroundCells;
        const int far = near + kGroundCells + 1;
        land.Face({corners[near], corners[far], corners[far + 1]},
                  {.color = color.Shaded(chance.Range(0.975f, 1.025f))});
        land.Face({corners[near], corners[far + 1], corners[near + 1]},
                  {.color = color.Shaded(chance.Range(0.975f, 1.025f))});
    }
}

void AddBlotch(MeshBuilder& land, Vec3 at, float radius, Color color, RandomStream& chance) {
    // Seven sides, a squashed circle and a random turn keep repeated blotches from looking alike.
    land.Disc(radius, {.at = at, .turn = {0, chance.Range(0.0f, 360.0f), 0}, .scale = {1, 1, 0.8f}, .color = color}, 7);
}

// The way the zombies have trodden, from the far woods down to the wall.
float RoadX(float z) {
    // The sine starts from 0 at the spawn radius, so the straight part joins the winding part
    // without a jump. It swings 2 to either side.
    return z < kSpawnRadius ? 0 : std::sin((z - kSpawnRadius) * 0.25f) * 2;
}

bool IsOnRoad(Vec3 at, float margin) {
    // Measures against the narrow road, not the wider apron around the yard. Points at z = 0 or
    // behind it count as off the road.
    return at.z > 0 && std::abs(at.x - RoadX(at.z)) < kRoadHalfWidth + margin;
}

// It widens into bare earth all around the yard.
float RoadHalfWidth(float z) {
    constexpr float kApron = 3.35f;
    // Rounds off the rear end. The loss is 0 at the seam and grows with the square of the
    // distance: 1.3 behind the seam it is about 1.01, leaving a half width of 2.34.
    if (z < kYardMinZ + 1) return kApron - (kYardMinZ + 1 - z) * (kYardMinZ + 1 - z) * 0.6f;
    return Lerp(kApron, kRoadHalfWidth, glm::smoothstep(kBattleLineZ - 0.8f, kBattleLineZ + 2, z));
}

// One strip with ragged edges. It is cut lengthwise too, since light is worked out at the corners.
void AddRoad(MeshBuilder& land, Color color, RandomStream& chance) {
    constexpr int kLanes = 4;
    constexpr float kStride = 0.7f;
    constexpr float kEnd = 34;
    const auto across = [&chance](float z) {
        const auto edge = [&](float side) {
            return Vec3(RoadX(z) + side * (RoadHalfWidth(z) + chance.Range(-0.1f, 0.2f)), kRoadY, z);
        };
        // A braced list is evaluated from left to right, so the left edge draws its chance first
        // and the road comes out the same each time.
        return std::array{edge(-1), edge(1)};
    };
    std::array near = across(kYardMinZ - 0.3f);
    // The last strip starts before the end and may run up to one stride past it.
    while (near[0].z < kEnd) {
        const std::array far = across(near[0].z + kStride);
        const auto at = [](const std::array<Vec3, 2>& edges, int lane) {
            return Lerp(edges[0], edges[1], lane / float{kLanes});
        };
        for (int lane = 0; lane < kLanes; ++lane) {
            land.Face({at(near, lane), at(far, lane), at(far, lane + 1), at(near, lane + 1)}, {.color = color});
        }
        // The far edge is handed on, not worked out again: a second call would draw new random
        // offsets and leave gaps between the strips.
        near = far;
    }
}

Vec3 PointInRing(float inner, float outer, RandomStream& chance) {
    // Drawing the square of the radius spreads points evenly over the area, where a plain radius
    // would crowd the inside. For a ring from 4 to 22, the middle draw of 250 gives 15.8, not 13.
    const float radius = std::sqrt(chance.Range(inner * inner, outer * outer));
    return Euler(0, chance.Range(0.0f, 360.0f), 0) * kForward * radius;
}

void Scatter(MeshBuilder& land, const std::vector<MeshBuilder>& kinds, Vec3 at, float size, RandomStream& chance) {
    const MeshBuilder& kind = kinds[chance.Range(0, static_cast<int>(kinds.size()))];
    // The turn stays within 50 degrees either way, so a thing with a front, such as a gravestone,
    // doesn't show its back.
    land.Add(kind,
             {.at = at, .turn = {0, chance.Range(-50.0f, 50.0f), 0}, .scale = Vec3(size * chance.Range(0.8f, 1.25f))});
}

Shared<Mesh> LandscapeMesh(int index) {
    const Landscape look = LandscapeOf(index);
    RandomStream chance(index + 1);  // its own, so that scenery takes nothing from the game's chance
    MeshBuilder land;
    // From here on each step draws from the same stream, so adding, dropping or moving one draw
    // changes what comes after it.
    AddFacets(land, look.ground, chance);
    for (int i = 0; i < 46; ++i) {
        // The last of 46 patches lies 0.0036 above the first, at about -0.0184, still under the
        // road at -0.014.
        const Vec3 at = PointInRing(4, 22, chance) + kUp * (kPatchY + kBlotchStep * i);
        AddBlotch(land, at, chance.Range(0.6f, 1.7f), look.patch, chance);
    }
    AddRoad(land, look.road, chance);
    for (int i = 0; i < 70; ++i) {
        const float z = chance.Range(kYardMaxZ, 26.0f);
        // The last of 70 ruts reaches about -0.0005, just under the field at 0. More ruts would
        // need a smaller step.
        const Vec3 at{RoadX(z) + chance.Range(-1.5f, 1.5f), kRutY + kBlotchStep * i, z};
        AddBlotch(land, at, chance.Range(0.1f, 0.4f), look.road.Shaded(i % 2 == 0 ? 0.93f : 1.07f), chance);
    }

    for (int i = 0; i < 300; ++i) {
        const Vec3 at = PointInRing(5.7f, 19, chance);
        // A point on the road is dropped, not drawn again, so fewer than 300 things may be placed.
        if (!IsOnRoad(at, 0.3f)) Scatter(land, look.small, at, 1, chance);
    }
    for (int i = 0; i < 170; ++i) {
        const Vec3 at = PointInRing(kTallFrom, kTallFrom + 9, chance);
        if (IsOnRoad(at, 1)) continue;
        // A darker patch of ground, shifted to one side, sits under each tall thing like a shadow.
        // It is part of the mesh.
        land.Disc(1, {.at = at + Vec3(0.3f, kRoadY, 0.2f), .color = look.ground.Shaded(0.85f)}, 7);
        Scatter(land, look.tall, at, 1.5f, chance);
    }
    // Five pairs of gravestones, from 0 to 6.4 beyond the spawn radius, line the road. The two of
    // a pair are staggered by 0.6 in z.
    for (float z = kSpawnRadius; z < kSpawnRadius + 7; z += 1.6f) {
        for (const float side : {-1.0f, 1.0f}) {
            Scatter(land, {Gravestone()}, {RoadX(z) + side * chance.Range(3.2f, 4.4f), 0, z + side * 0.3f}, 0.8f,
                    chance);
        }
    }
    return land.Build();
}

Shared<Mesh> BaseWallMesh(int look) {
    const float sideLength = kWallFrontZ - kWallEndZ;
    // Sections are centred on their own middle, so the side wall goes halfway between its two
    // ends. Only the +x side is placed, and mirroring supplies the other. Posts cover the corners
    // where sections meet.
    return MeshBuilder()
        .Add(WallSection(look, 2 * kWallSideX), {.at = {0, 0, kWallFrontZ}})
        .Add(WallSection(look, sideLength),
             {.at = {kWallSideX, 0, kWallEndZ + sideLength / 2}, .turn = {0, 90, 0}, .mirror = true})
        .Add(WallPost(look), {.at = {kWallSideX, 0, kWallFrontZ}, .mirror = true})
        .Add(WallPost(look), {.at = {kWallSideX, 0, kWallEndZ}, .scale = Vec3(0.85f), .mirror = true})
        .ShadeFoot()
        .Build();
}

Shared<Mesh> CourtyardMesh() {
    constexpr float kLength = kWallFrontZ - kYardMinZ;
    const Vec3 top = kUp * kCourtyardHeight;
    const MeshBuilder planter = Drum(0.26f, 0.32f, 0.22f, kBrick).Add(Oak(kLeaf.Shaded(1.15f)), {.scale = Vec3(0.55f)});
    MeshBuilder court;
    court.Add(Block({2 * kYardHalfWidth, kCourtyardHeight, kLength}, kSand),
              {.at = kForward * (kYardMinZ + kLength / 2)});
    // A carpet from the castle's door.
    const Vec3 carpet = top + kForward * kYardMinZ / 2.0f;
    // The yard's rear lies at negative z, so negating it gives the carpet's length. The red is 0.2
    // narrower and stands 0.01 higher than the gold, which leaves a gold hem of 0.1 on each side.
    court.Box({1.15f, 0.02f, -kYardMinZ}, {.at = carpet, .color = kGold})
        .Box({0.95f, 0.04f, -kYardMinZ}, {.at = carpet, .color = kRed});
    for (const float z : {-2.2f, -3.9f}) court.Add(planter, {.at = top + Vec3(1.35f, 0, z), .mirror = true});
    return court.Build();
}

}  // namespace

MeshRenderer& AddCourtyardModel(Object& parent) {
    // This mesh is not kept under a name, so each call builds it again.
    return MeshRenderer::AddTo(parent.AddChild("Courtyard"), CourtyardMesh());
}

MeshRenderer& AddEnvironmentModel(Object& parent, int index) {
    const std::string name = "Landscape" + std::to_string(index);
    // Patches, the road and its ruts lie on the ground, and the scenery stands on them.
    return MeshRenderer::AddTo(parent.AddChild(name), Meshes::Get(name, [&] { return LandscapeMesh(index); }),
                               Material::Make({.name = "Landscape", .layered = true}));
}

MeshRenderer& AddBaseWallModel(Object& parent, int look) {
    const std::string name = "BaseWall" + std::to_string(look);
    return MeshRenderer::AddTo(parent.AddChild(name), Meshes::Get(name, [&] { return BaseWallMesh(look); }));
}

MeshRenderer& AddTreeModel(Object& parent, int variant) {
    const bool isOak = variant % 2 == 0;
    // Only two meshes exist, picked by whether the variant is even. Further variety comes from the
    // turn of 47 degrees per variant: variant 3 is a fir turned by 141.
    const auto mesh = Meshes::Get(isOak ? "Oak" : "Fir", [&] {
        // The bare earth at its foot is part of the mesh, so that it goes when the tree is felled.
        return (isOak ? Oak(kLeaf.Shaded(1.1f)) : Fir(kPine, kLeaf.Shaded(1.15f)))
            .ShadeFoot()
            .Disc(0.42f, {.at = {0, 0.01f, 0}, .color = kBark.Shaded(0.9f)}, 7)
            .Build();
    });
    Object& model = parent.AddChild("Model");
    model.SetLocalEulerAngles({0, variant * 47.0f, 0});
    return MeshRenderer::AddTo(model, mesh, LiveTreeMaterial());
}

Shared<Material> LiveTreeMaterial() {
    return Material::Default();
}

Shared<Material> DeadTreeMaterial() {
    // The dead look lies wholly in the material, so a tree can change over without a second mesh.
    return Material::Make({.name = "DeadTree", .color = Color{1.15f, 1.1f, 1.6f, 1}, .saturation = 0.1f});
}

}  // namespace content
