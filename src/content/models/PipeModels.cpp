/*
 * Builds the meshes of the pipe pieces and of the board, stall, bin and gates around them, with a
 * tile 1 wide and its middle at the origin. A piece is two meshes, floor and walls; both take
 * their open sides from OpeningsOf and lay an arm towards each, while a corner is swept by Bend.
 * The public functions pass a name and a builder to Meshes::Get, except for BoardMesh, whose size
 * varies.
 */
#include "content/models/PipeModels.h"

#include <cmath>
#include <vector>

#include "content/models/Palette.h"
#include "engine/core/EnumName.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace content {
namespace {

using namespace palette;

constexpr float kHalfTile = 0.5f;
// From a trough's middle to the inner and outer face of its walls.
constexpr float kInner = 0.21f;
constexpr float kOuter = 0.35f;
constexpr float kWallWidth = kOuter - kInner;
constexpr float kWallMiddle = (kInner + kOuter) / 2;
// The dark gap that this leaves keeps the colours of floor and walls apart.
constexpr float kFloorHalf = kInner - 0.035f;
constexpr float kFloorHeight = 0.08f;
// Any higher and the near wall would hide the floor.
constexpr float kWallHeight = 0.16f;
constexpr float kKeepHalf = 0.44f;
constexpr float kKeepHeight = 0.2f;

// Directions from a piece's middle, as yaws.
constexpr float kNorth = 0;
constexpr float kEast = 90;
constexpr float kSouth = 180;
constexpr float kWest = 270;

const ShapePlacement kAccent{.finish = Finish::Accent};

Vec3 Towards(float yaw, float distance, float height) {
    return Euler(0, yaw, 0) * Vec3(0, height, distance);
}

// Floors, walls and mouths are all placed from this list, so it has to match the sides that the
// header gives for each shape. A value outside the enum yields no openings.
std::vector<float> OpeningsOf(PipeShape shape) {
    switch (shape) {
        case PipeShape::Straight:
            return {kNorth, kSouth};
        case PipeShape::Corner:
            return {kSouth, kWest};
        case PipeShape::Tee:
            return {kWest, kEast, kNorth};
        case PipeShape::Cross:
            return {kNorth, kEast, kSouth, kWest};
        case PipeShape::House:
            return {kNorth};
    }
    return {};
}

// A curved strip that stands on the ground, between two radii and two yaws about `center`.
MeshBuilder Bend(Vec2 center, float inner, float outer, float fromYaw, float toYaw, float height) {
    constexpr float kDegreesPerSegment = 18;
    // A quarter turn takes 90 / 18 = 5 segments, and a remainder rounds up. `toYaw` has to be
    // larger than `fromYaw`, since the steps are divided by this count.
    const int segments = CeilToInt((toYaw - fromYaw) / kDegreesPerSegment);
    const auto rim = [&](float radius, int step) {
        const Vec3 point = Towards(Lerp(fromYaw, toYaw, static_cast<float>(step) / segments), radius, 0);
        return center + Vec2(point.x, point.z);
    };
    std::vector<Vec2> outline;
    // Out along the outer rim and back along the inner one, so that the outline closes without
    // crossing itself.
    for (int step = 0; step <= segments; ++step) outline.push_back(rim(outer, step));
    for (int step = segments; step >= 0; --step) outline.push_back(rim(inner, step));

    MeshBuilder strip;
    // The outline is drawn in x and y. The turn lays it flat, with its y as z, and the lift sets
    // its underside on the ground.
    strip.Extrude(outline, height, {.at = {0, height / 2, 0}, .turn = {90, 0, 0}});
    return strip;
}

// A strip of a corner piece, between two offsets from the middle of its trough.
MeshBuilder CornerStrip(float from, float to, float height) {
    // The circle is centred on the tile's corner at -x, -z, and radius 0.5 is the trough's middle.
    // The strip therefore meets the -x and -z edges halfway along, and offsets of 0.21 and 0.35
    // land where a straight arm's walls do.
    return Bend(Vec2(-kHalfTile), kHalfTile + from, kHalfTile + to, kNorth, kEast, height);
}

// The two walls that run from `start` to the tile's +z edge.
MeshBuilder ArmWalls(float start) {
    MeshBuilder walls;
    walls.Box({kWallWidth, kWallHeight, kHalfTile - start},
              {.at = {kWallMiddle, kWallHeight / 2, (start + kHalfTile) / 2}, .mirror = true});
    return walls;
}

// The stout posts on either side of an opening, which make it stand out from a closed side.
MeshBuilder Mouth() {
    constexpr Vec3 kPost{0.21f, 0.22f, 0.13f};
    MeshBuilder posts;
    // The posts reach from 0.2 to 0.41 and so wrap both faces of the wall, yet stay clear of the
    // floor, which ends at 0.175.
    posts.BevelledBox(kPost, 0.025f,
                      {.at = {kInner + kPost.x / 2 - 0.01f, kPost.y / 2, kHalfTile - kPost.z / 2}, .mirror = true});
    return posts;
}

// A little fort with a turret at each corner, open at the top and towards +z.
MeshBuilder KeepWalls() {
    constexpr float kThickness = 0.1f;
    constexpr float kMiddle = kKeepHalf - kThickness / 2;
    MeshBuilder keep;
    for (const float yaw : {kEast, kSouth, kWest}) {
        keep.Box({2 * kKeepHalf, kWallHeight, kThickness},
                 {.at = Towards(yaw, kMiddle, kWallHeight / 2), .turn = {0, yaw, 0}});
    }
    for (const float z : {-0.34f, 0.34f}) {
        keep.Cylinder(0.12f, kKeepHeight, {.at = {0.34f, kKeepHeight / 2, z}, .mirror = true}, 6)
            .Cone(0.15f, 0.2f, {.at = {0.34f, kKeepHeight + 0.1f, z}, .mirror = true}, 6);
    }
    return keep;
}

MeshBuilder JunctionWalls(PipeShape shape) {
    MeshBuilder walls;
    // A straight's two arms start in the middle and join into unbroken walls. In a T or a cross
    // they start at 0.21, beyond the trough that runs across, or they would block it.
    const float start = shape == PipeShape::Straight ? 0 : kInner;
    for (const float yaw : OpeningsOf(shape)) walls.Add(ArmWalls(start), {.turn = {0, yaw, 0}});
    if (shape == PipeShape::Tee) {
        // A T has no arm towards -z, so the gap of 0.42 between the walls of its side arms is
        // closed here.
        walls.Box({2 * kInner, kWallHeight, kWallWidth}, {.at = Towards(kSouth, kWallMiddle, kWallHeight / 2)});
    }
    return walls;
}

Shared<Mesh> BuildWalls(PipeShape shape) {
    MeshBuilder walls;
    if (shape == PipeShape::Corner) {
        walls.Add(CornerStrip(-kOuter, -kInner, kWallHeight)).Add(CornerStrip(kInner, kOuter, kWallHeight));
    } else {
        walls.Add(shape == PipeShape::House ? KeepWalls() : JunctionWalls(shape));
    }
    MeshBuilder piece;
    piece.Add(walls, {.color = Colors::White});
    // A house gets no posts, as its front turrets already flank the door.
    if (shape != PipeShape::House) {
        for (const float yaw : OpeningsOf(shape)) piece.Add(Mouth(), {.turn = {0, yaw, 0}});
    }
    return piece.ShadeFoot(0.25f).Build();
}

Shared<Mesh> BuildFloor(PipeShape shape) {
    MeshBuilder floor;
    if (shape == PipeShape::Corner) {
        floor.Add(CornerStrip(-kFloorHalf, kFloorHalf, kFloorHeight));
    } else {
        // Each slab runs from the middle to the edge, so two opposite ones make up the tile's full
        // length.
        for (const float yaw : OpeningsOf(shape)) {
            floor.Box({2 * kFloorHalf, kFloorHeight, kHalfTile},
                      {.at = Towards(yaw, kHalfTile / 2, kFloorHeight / 2), .turn = {0, yaw, 0}});
        }
    }
    // Fills the fort: half of 0.66 is 0.33, just short of the walls' inner faces at 0.34.
    if (shape == PipeShape::House) floor.Box({0.66f, kFloorHeight, 0.66f}, {.at = {0, kFloorHeight / 2, 0}});
    return MeshBuilder().Add(floor, kAccent).Build();
}

// Four bars around a square.
MeshBuilder Frame(float halfSize, Vec2 section, Color color) {
    MeshBuilder frame;
    for (const float yaw : {kNorth, kEast, kSouth, kWest}) {
        // Each bar is longer than the square's side by its own width, which fills the corners. A
        // half size of 0.48 with bars 0.09 wide ends at 0.525.
        frame.Box({2 * halfSize + section.x, section.y, section.x},
                  {.at = Towards(yaw, halfSize, section.y / 2), .turn = {0, yaw, 0}, .color = color});
    }
    return frame;
}

}  // namespace

Shared<Mesh> PipeFloorMesh(PipeShape shape) {
    // The shape is part of the name, so that each shape has a mesh of its own.
    return Meshes::Get("PipeFloor" + EnumName(shape), [shape] { return BuildFloor(shape); });
}

Shared<Mesh> PipeWallMesh(PipeShape shape) {
    return Meshes::Get("PipeWall" + EnumName(shape), [shape] { return BuildWalls(shape); });
}

Shared<Mesh> HouseArrowMesh() {
    return Meshes::Get("HouseArrow", [] {
        // Corners move out further than `grown` itself, to keep the dark rim wide enough at the
        // points: 0.03 takes the tip from 0.6 to 0.648.
        const auto head = [](float grown) {
            return std::vector<Vec2>{
                {-0.19f - grown * 2, 0.38f - grown}, {0, 0.6f + grown * 1.6f}, {0.19f + grown * 2, 0.38f - grown}};
        };
        return MeshBuilder()
            .Extrude(head(0.03f), 0.02f, {.at = {0, 0.22f, 0}, .turn = {90, 0, 0}, .color = kInk})
            .Extrude(head(0), 0.02f, {.at = {0, 0.23f, 0}, .turn = {90, 0, 0}, .color = kWhite, .finish = Finish::Glow})
            .Build();
    });
}

Shared<Mesh> PipeArchMesh() {
    return Meshes::Get("PipeArch", [] {
        return MeshBuilder()
            .Cylinder(0.09f, 0.22f, {.at = {0.32f, 0.11f, 0}, .mirror = true})
            .Box({0.64f, 0.06f, 0.1f}, {.at = {0, 0.22f, 0}})
            .ShadeFoot()
            .Build();
    });
}

Shared<Mesh> MergeFrameMesh() {
    return Meshes::Get("MergeFrame", [] {
        return MeshBuilder()
            .Add(Frame(0.48f, {0.09f, 0.05f}, kGold), {.at = {0, 0.2f, 0}, .finish = Finish::Glow})
            .Build();
    });
}

Shared<Mesh> ExitFlashMesh() {
    return Meshes::Get("ExitFlash",
                       [] { return MeshBuilder().Sphere(0.5f, {.color = kFlame, .finish = Finish::Glow}).Build(); });
}

Shared<Mesh> FaultPlateMesh() {
    return Meshes::Get("FaultPlate", [] {
        return MeshBuilder()
            .Plane(Vec2(0.94f), {.at = {0, 0.012f, 0}, .color = kWhite, .finish = Finish::Accent})
            .Build();
    });
}

Shared<Mesh> BoardMesh(float size) {
    constexpr float kRim = 0.12f;
    // Keeps the rim 0.03 clear of the tiles. A size of 5 gives 2.59, so the bars run from 2.53 to
    // 2.65, and the plane's edge is hidden under their middle.
    const float half = size / 2 + kRim / 2 + 0.03f;
    MeshBuilder board;
    board.Plane(Vec2(2 * half), {.at = {0, 0.016f, 0}, .color = Color::Hex(0x1f2550)});
    board.Add(Frame(half, {kRim, 0.06f}, kStone));
    return board.Build();
}

Shared<Mesh> TileStoneMesh() {
    return Meshes::Get("TileStone", [] {
        return MeshBuilder()
            .Dome(0.38f, {.at = {-0.04f, 0, 0.04f}, .turn = {0, 20, 0}, .scale = {1, 1.1f, 0.92f}, .color = kStone}, 6,
                  2)
            .Dome(0.2f, {.at = {0.24f, 0, -0.22f}, .turn = {0, 50, 0}, .color = kStone.Shaded(0.88f)}, 5, 2)
            .Dome(0.13f, {.at = {-0.27f, 0, -0.3f}, .color = kStone.Shaded(1.08f)}, 5, 2)
            .ShadeFoot(0.35f)
            .Build();
    });
}

Shared<Mesh> StallMesh() {
    return Meshes::Get("Stall", [] {
        // The box spans -0.07 to 0.13: its foot is kStallFoot below the counter, and its top is
        // 0.01 under it, so that the two surfaces do not coincide. The 0.1 is half the box's
        // height.
        return MeshBuilder()
            .BevelledBox({1.24f, 0.2f, 1.24f}, 0.05f, {.at = {0, kStallHeight - kStallFoot + 0.1f, 0}, .color = kNavy})
            .Plane(Vec2(kStallCounter), {.at = {0, kStallHeight, 0}, .color = kTile})
            .Build();
    });
}

Shared<Mesh> TrashMesh() {
    return Meshes::Get("Trash", [] {
        constexpr int kSides = 10;
        // One count of sides for all the parts keeps their facets in line. The dark disc just
        // above the can's top makes it look open.
        return MeshBuilder()
            .TaperedCylinder(0.34f, 0.44f, kBinHeight, {.at = {0, kBinHeight / 2, 0}, .color = kRed.Shaded(0.9f)},
                             kSides)
            .Torus(0.44f, 0.06f, {.at = {0, kBinHeight, 0}, .color = kSteel}, kSides)
            .Torus(0.37f, 0.04f, {.at = {0, 0.1f, 0}, .color = kIron}, kSides)
            .Disc(0.42f, {.at = {0, kBinHeight + 0.005f, 0}, .color = kInk}, kSides)
            .ShadeFoot()
            .Build();
    });
}

Shared<Mesh> FieldGateFrameMesh() {
    return Meshes::Get("FieldGateFrame", [] {
        constexpr float kX = kFieldGateWidth / 2;
        constexpr float kY = kFieldGateHeight;
        return MeshBuilder()
            .BevelledBox({0.28f, 0.2f, 0.3f}, 0.04f, {.at = {kX, 0.1f, 0}, .color = kStone, .mirror = true})
            .BevelledBox({0.18f, kY, 0.2f}, 0.03f, {.at = {kX, kY / 2, 0}, .color = kBlue, .mirror = true})
            .BevelledBox({2 * kX, 0.16f, 0.16f}, 0.03f, {.at = {0, kY - 0.1f, 0}, .color = kGold})
            .Sphere(0.13f, {.at = {kX, kY + 0.09f, 0}, .color = kFlame, .finish = Finish::Glow, .mirror = true})
            .ShadeFoot()
            .Build();
    });
}

Shared<Mesh> FieldGateVeilMesh() {
    return Meshes::Get("FieldGateVeil", [] {
        // The sheet reaches the middles of the posts and, 1.25 up, the middle of the beam, so its
        // edges are hidden inside the frame. The turn stands the flat plane upright.
        const Vec2 size{kFieldGateWidth, kFieldGateHeight - 0.1f};
        return MeshBuilder().Plane(size, {.at = {0, size.y / 2, 0}, .turn = {-90, 0, 0}}).Build();
    });
}

}  // namespace content
