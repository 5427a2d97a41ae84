#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class Finish {
    Plain,
    // Dyed by the material's accent colour: a tunic that shows rarity. Paint such shapes white or light grey.
    Accent,
    // Keeps its full colour in any light: eyes, windows, flames.
    Glow,
};

// Where a shape goes and how it is painted. It is scaled, then turned (in degrees), then moved.
struct ShapePlacement {
    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    Color color{1, 1, 1, 1};
    Finish finish = Finish::Plain;
    // Adds a second copy, mirrored across x = 0: eyes, arms, wheels.
    bool mirror = false;
};

// Puts a flat-shaded, vertex-coloured model together from simple shapes. Every shape is centred on its placement, and
// round ones stand along y. The figure at the end of each comment is the shape's cost in triangles.
//
//     MeshBuilder()
//         .Cylinder(0.15f, 0.6f, {.at = {0, 0.3f, 0}, .color = kBark})
//         .Cone(0.7f, 1.4f, {.at = {0, 1.3f, 0}, .color = kPine})
//         .Build();
class MeshBuilder {
public:
    // 12.
    MeshBuilder& Box(Vec3 size, const ShapePlacement& placement = {});
    // A box with every edge cut off by `bevel`. 44.
    MeshBuilder& BevelledBox(Vec3 size, float bevel, const ShapePlacement& placement = {});
    // A box whose top is scaled in x and z: {0, 0} is a pyramid, {0, 1} a roof with its ridge along z. 12 at most.
    MeshBuilder& TaperedBox(Vec3 size, Vec2 topScale, const ShapePlacement& placement = {});
    // A ramp that rises towards +z. 8.
    MeshBuilder& Wedge(Vec3 size, const ShapePlacement& placement = {});
    // 4 x sides - 4.
    MeshBuilder& Cylinder(float radius, float height, const ShapePlacement& placement = {}, int sides = 8);
    MeshBuilder& TaperedCylinder(float bottomRadius, float topRadius, float height,
                                 const ShapePlacement& placement = {}, int sides = 8);
    // 2 x sides - 2.
    MeshBuilder& Cone(float radius, float height, const ShapePlacement& placement = {}, int sides = 8);
    // A cylinder between two points: a branch, a rope, a spear. 4 x sides - 4.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, const ShapePlacement& placement = {}, int sides = 5);
    // 2 x sides x (bands - 1).
    MeshBuilder& Sphere(float radius, const ShapePlacement& placement = {}, int sides = 8, int bands = 5);
    // The upper half of a sphere, placed by the centre of its flat side. About 2 x sides x bands.
    MeshBuilder& Dome(float radius, const ShapePlacement& placement = {}, int sides = 8, int bands = 3);
    // Lies flat. 2 x segments x sides.
    MeshBuilder& Torus(float radius, float tubeRadius, const ShapePlacement& placement = {}, int segments = 12,
                       int sides = 6);
    // A piece of a torus with closed ends. It starts at +z and sweeps towards +x, as a yaw does.
    MeshBuilder& Arc(float radius, float tubeRadius, float degrees, const ShapePlacement& placement = {},
                     int segments = 6, int sides = 6);
    // Turns a profile of (radius, y) points, listed from the bottom up, around y. Open ends are closed.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, const ShapePlacement& placement = {}, int sides = 8);
    // An outline in (x, y), in either direction and not crossing itself, thickened along z. 4 x corners - 4.
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth, const ShapePlacement& placement = {});

    // Flat shapes, seen from above only. Their texture coordinates run from 0 to 1 across them.
    MeshBuilder& Plane(Vec2 size, const ShapePlacement& placement = {});
    MeshBuilder& Disc(float radius, const ShapePlacement& placement = {}, int sides = 24);
    MeshBuilder& Ring(float innerRadius, float outerRadius, const ShapePlacement& placement = {}, int sides = 24);
    // One flat face, seen from the side on which its corners run clockwise.
    MeshBuilder& Face(const std::vector<Vec3>& corners, const ShapePlacement& placement = {});

    // Places all of another model. The placement's colour multiplies its own.
    MeshBuilder& Add(const MeshBuilder& model, const ShapePlacement& placement = {});
    // Darkens what has been built so far towards its lowest point, which sets a model firmly on the ground.
    MeshBuilder& ShadeFoot(float darkening = 0.25f);

    Shared<Mesh> Build() const;

private:
    using Loop = std::vector<Vec3>;
    enum class Ends { Open, Closed };

    void AddFace(const Loop& outline);
    void AddConvexFace(const Loop& corners);
    MeshBuilder& AddSkin(const std::vector<Loop>& loops, Ends ends, const ShapePlacement& placement);
    MeshBuilder& MapFromAbove(Vec2 size);
    void Append(const MeshBuilder& model, const Mat4& matrix, const ShapePlacement& placement);

    std::vector<Vertex> vertices;
    std::vector<int> triangles;
};

}  // namespace engine
