/*
 * Puts together walls, roofs and fittings from simple solids, mostly by lifting centred shapes
 * half their height so that they stand on the ground. Spread sets out repeated parts such as
 * stakes, merlons and wall blocks, and StyleOfWall gives a wall section and its post the same
 * colours and base height for a look. Pieces that meet are sunk slightly into each other, or set
 * slightly apart in depth, so that neither gaps nor flicker show.
 */
#include "content/models/Masonry.h"

#include "content/models/Palette.h"

using namespace engine;
using namespace content::palette;

namespace content::masonry {
namespace {

constexpr float kMerlonSpacing = 0.34f;
// Length along the wall, height and thickness.
constexpr Vec3 kMerlon{0.19f, 0.17f, 0.13f};

struct WallStyle {
    Color body;
    Color trim;
    float height;
};

WallStyle StyleOfWall(int look) {
    const WallStyle styles[] = {{kWood, kBark, 0.5f},
                                {kStone.Shaded(0.92f), kWood, 0.42f},
                                {kStone, kSteel, 0.5f},
                                {kSteel, kSlate, 0.56f},
                                {kWhite, kGold, 0.6f}};
    // Looks start at 1 and the array at 0. A look below 1 gets the first style and one above 5
    // gets the last.
    return styles[Clamp(look, 1, std::size(styles)) - 1];
}

// Calls `place` with evenly spread positions along a length centred on 0.
template <class Place>
void Spread(float length, float spacing, Place place) {
    // The count is rounded and the spacing stretched to fit: a length of 1 at 0.25 gives -0.375,
    // -0.125, 0.125 and 0.375. Even a very short length gets one part, at 0.
    const int count = std::max(RoundToInt(length / spacing), 1);
    for (int i = 0; i < count; ++i) place(((i + 0.5f) / count - 0.5f) * length, i);
}

MeshBuilder Palisade(float length, const WallStyle& style) {
    MeshBuilder fence;
    Spread(length, 0.25f, [&](float x, int i) {
        // The remainder runs 0, 2, 1 and repeats, so the stakes rise by 0, 0.10 and 0.05 above the
        // style's height.
        const float height = style.height + 0.05f * (i * 2 % 3);
        const Color color = style.body.Shaded(i % 2 == 0 ? 1 : 0.88f);
        fence.Lathe({{0.135f, 0}, {0.135f, height}}, {.at = {x, 0, 0}, .color = color}, 6)
            .Cone(0.135f, 0.18f, {.at = {x, height + 0.09f, 0}, .color = kStraw}, 6);
    });
    // The rail is 0.3 deep and the stakes at most 0.27, so it shows on both sides.
    return fence.Box({length, 0.08f, 0.3f}, {.at = {0, 0.3f, 0}, .color = style.trim});
}

}  // namespace

MeshBuilder Block(Vec3 size, Color color) {
    return MeshBuilder().BevelledBox(size, 0.035f, {.at = {0, size.y / 2, 0}, .color = color});
}

// The profile has no caps, and the 22.5 degree turn is shared by the cone that WallPost puts on
// top.
MeshBuilder Drum(float bottomRadius, float topRadius, float height, Color color) {
    return MeshBuilder().Lathe({{bottomRadius, 0}, {topRadius, height}}, {.turn = {0, 22.5f, 0}, .color = color});
}

// One slope is built on the -z side and then reused, turned half way round. For a height of 1 and
// a depth of 2 the slope is 45 degrees and a course 0.471 long. Its box is 1.25 times that, so
// that neighbours overlap.
MeshBuilder Roof(Vec3 size, Color tiles, Color gables) {
    constexpr int kCourses = 3;
    const float slope = std::atan2(size.y, size.z / 2) * kRadToDeg;
    const float course = std::hypot(size.y, size.z / 2) / kCourses;
    MeshBuilder side;
    for (int i = 0; i < kCourses; ++i) {
        const float up = (i + 0.4f) / kCourses;
        // Tilting 6 degrees less than the slope lifts the lower edge of a course over the one
        // below, like real tiles.
        side.Box({size.x + 0.18f, 0.07f, course * 1.25f}, {.at = {0, size.y * up + 0.03f, -size.z / 2 * (1 - up)},
                                                           .turn = {6 - slope, 0, 0},
                                                           .color = tiles.Shaded(0.88f + 0.08f * i)});
    }
    return MeshBuilder()
        .TaperedBox(size, {1, 0}, {.at = {0, size.y / 2, 0}, .color = gables})
        .Add(side)
        .Add(side, {.turn = {0, 180, 0}})
        .Box({size.x + 0.22f, 0.08f, 0.12f}, {.at = {0, size.y + 0.04f, 0}, .color = tiles.Shaded(0.75f)});
}

MeshBuilder Spire(float radius, float height, Color color) {
    return MeshBuilder()
        .Lathe({{radius, 0}, {radius * 0.6f, height * 0.3f}, {0, height}}, {.color = color})
        .Sphere(0.055f, {.at = {0, height, 0}, .color = kGold}, 5, 3);
}

// For a size of 2 by 1 the merlon centres lie at x = ±0.935 and z = ±0.435, half a thickness in,
// so their outer faces are flush with the slab. The floor is 0.005 above the slab.
MeshBuilder Battlement(Vec2 size, Color color) {
    MeshBuilder parapet;
    parapet.Box({size.x, 0.1f, size.y}, {.at = {0, 0.05f, 0}, .color = color})
        .Plane(size - 2 * kMerlon.z, {.at = {0, 0.105f, 0}, .color = color.Shaded(0.72f)});
    const Vec2 edge = (size - kMerlon.z) / 2.0f;
    const float y = 0.1f + kMerlon.y / 2;
    Spread(size.x, kMerlonSpacing, [&](float x, int) {
        for (const float z : {-edge.y, edge.y}) parapet.Box(kMerlon, {.at = {x, y, z}, .color = color});
    });
    // The side rows are shorter by a merlon's thickness at both ends, because the front and back
    // rows already take up the corners.
    Spread(size.y - 2 * kMerlon.z, kMerlonSpacing, [&](float z, int) {
        parapet.Box(kMerlon, {.at = {edge.x, y, z}, .turn = {0, 90, 0}, .color = color, .mirror = true});
    });
    return parapet;
}

MeshBuilder RoundBattlement(float radius, Color color) {
    MeshBuilder parapet;
    parapet.Add(Drum(radius * 0.85f, radius, 0.14f, color))
        .Disc(radius * 0.75f, {.at = {0, 0.145f, 0}, .color = color.Shaded(0.72f)}, 8);
    // Eight merlons, the first at +z. Their centres at 0.82 of the radius keep them between the
    // floor and the rim.
    for (int yaw = 0; yaw < 360; yaw += 45) {
        const Vec3 at = Euler(0, yaw, 0) * Vec3(0, 0.14f + kMerlon.y / 2, radius * 0.82f);
        parapet.Box({radius * 0.4f, kMerlon.y, radius * 0.2f}, {.at = at, .turn = {0, yaw, 0}, .color = color});
    }
    return parapet;
}

// The same arch is used twice. The frame is larger but only 0.06 deep, so the 0.09 deep leaf
// stands out from it. Scaling from the ground line keeps both on y = 0.
MeshBuilder Door(float width, float height) {
    const float x = width / 2;
    const std::vector<Vec2> arch{{-x, 0},         {-x, height * 0.7f}, {-x / 2, height},
                                 {x / 2, height}, {x, height * 0.7f},  {x, 0}};
    return MeshBuilder()
        .Extrude(arch, 0.06f, {.scale = {1.3f, 1.14f, 1}, .color = kCream})
        .Extrude(arch, 0.09f, {.color = kBark});
}

// Centred on its own origin, unlike the door, so its placement has to set the height.
MeshBuilder Window() {
    return MeshBuilder()
        .Box({0.19f, 0.24f, 0.04f}, {.color = kBark})
        .Box({0.12f, 0.17f, 0.06f}, {.color = kFlame, .finish = Finish::Glow});
}

MeshBuilder Flag(float height, Color cloth) {
    return MeshBuilder()
        .Rod(kZero, {0, height, 0}, 0.022f, {.color = kBark})
        .Extrude({{0, 0}, {0.42f, -0.04f}, {0.3f, -0.14f}, {0.42f, -0.26f}, {0, -0.26f}}, 0.03f,
                 {.at = {0, height, 0}, .color = cloth});
}

// The cloth is drawn for a width of 1 and scaled, while the badge multiplies its size and position
// itself. At a width of 0.5 the cloth hangs down 0.8 and the badge sits at -0.325.
MeshBuilder Banner(float width, Color cloth) {
    return MeshBuilder()
        .Extrude({{-0.5f, 0}, {0.5f, 0}, {0.5f, -1.2f}, {0, -1.6f}, {-0.5f, -1.2f}}, 0.1f,
                 {.scale = Vec3(width), .color = cloth})
        .Box(Vec3(0.4f, 0.4f, 0.18f) * width, {.at = {0, -0.65f * width, 0}, .turn = {0, 0, 45}, .color = kGold});
}

// The pale core is 0.02 longer than the bark, so it shows as the cut ends. The top log sits at
// 0.26, a little lower than round logs would rest, which closes the gap.
MeshBuilder Logs() {
    const MeshBuilder log = MeshBuilder()
                                .Cylinder(0.1f, 0.5f, {.turn = {90, 0, 0}, .color = kBark}, 6)
                                .Cylinder(0.075f, 0.52f, {.turn = {90, 0, 0}, .color = kStraw}, 6);
    return MeshBuilder().Add(log, {.at = {0.1f, 0.1f, 0}, .mirror = true}).Add(log, {.at = {0, 0.26f, 0}});
}

MeshBuilder WallSection(int look, float length) {
    const WallStyle style = StyleOfWall(look);
    if (look <= 1) return Palisade(length, style);

    MeshBuilder wall;
    Spread(length, 0.52f, [&](float x, int i) {
        // Must use the same spacing and rounding as the Spread call, or the blocks would overlap
        // or leave gaps. A length of 2 gives 4 blocks of 0.5.
        const float width = length / std::max(RoundToInt(length / 0.52f), 1);
        wall.Add(Block({width, style.height, 0.42f}, style.body.Shaded(i % 2 == 0 ? 1 : 0.92f)), {.at = {x, 0, 0}});
        if (look == 2) {
            wall.Cone(0.1f, 0.3f, {.at = {x, style.height + 0.2f, 0}, .color = kStraw}, 5);
        } else {
            wall.Box({width * 0.55f, 0.16f, 0.36f}, {.at = {x, style.height + 0.13f, 0}, .color = style.body});
        }
        // The spikes lean 75 degrees from upright towards +z. Their bases end near z = 0.185,
        // inside the block's face at 0.21.
        if (look >= 4) wall.Cone(0.07f, 0.3f, {.at = {x, 0.3f, 0.33f}, .turn = {75, 0, 0}, .color = style.trim}, 4);
    });
    return wall.Box({length, 0.07f, 0.47f}, {.at = {0, style.height + 0.02f, 0}, .color = style.trim});
}

// Rises 0.25 above the style's height, just over the merlons of a section, which end at 0.21.
MeshBuilder WallPost(int look) {
    const WallStyle style = StyleOfWall(look);
    const float height = style.height + 0.25f;
    MeshBuilder post = Drum(0.34f, 0.3f, height, look <= 1 ? style.trim : style.body);
    if (look <= 1)
        return post.Cone(0.3f, 0.25f, {.at = {0, height + 0.125f, 0}, .turn = {0, 22.5f, 0}, .color = kStraw});
    if (look <= 3) return post.Add(RoundBattlement(0.38f, style.trim), {.at = {0, height - 0.1f, 0}});
    return post.Add(Drum(0.33f, 0.37f, 0.08f, style.trim), {.at = {0, height - 0.08f, 0}})
        .Add(Spire(0.4f, 0.5f, kBlue), {.at = {0, height, 0}});
}

}  // namespace content::masonry
