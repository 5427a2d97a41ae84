/*
 * Builds shapes with MeshBuilder and judges them by geometry: solids by the volume they enclose,
 * flat shapes by their normals and placement by the bounds. Volume and ExpectNormalsFollowWinding
 * both walk the triangle list three indices at a time, the first summing over the whole mesh and
 * the second judging triangle by triangle. A last test covers the rule that a Mesh's indices stay
 * within its vertices.
 */
#include <gtest/gtest.h>

#include "engine/core/Fault.h"
#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {

// Positive only when the mesh is closed and faces outwards.
float Volume(const Mesh& mesh) {
    // Measuring from a point well outside makes a hole or a turned face count.
    const Vec3 apex{3, -5, 7};
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Triangles()[i]].position - apex; };
    float sum = 0;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        // A triangle and the apex span a signed tetrahedron; on a closed mesh the parts outside
        // the solid cancel, so the sum does not depend on the apex.
        sum += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return sum;
}

void ExpectNormalsFollowWinding(const Mesh& mesh) {
    const auto vertex = [&](std::size_t i) { return mesh.Vertices()[mesh.Triangles()[i]]; };
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const Vec3 origin = vertex(i).position;
        const Vec3 face = glm::normalize(glm::cross(vertex(i + 1).position - origin, vertex(i + 2).position - origin));
        // Only the first corner's normal is compared. The limit lets it lean about 8 degrees from
        // the face, as it may on round shapes; a triangle without area gives NaN and fails as
        // well.
        ASSERT_GT(glm::dot(face, vertex(i).normal), 0.99f) << "triangle " << i / 3;
    }
}

}  // namespace

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const struct {
        const char* name;
        MeshBuilder model;
        // For the bevelled box this is a core of 1, six slabs of 0.5, twelve edge prisms of 0.125
        // and eight corners of 0.125 / 6, about 5.67. The mirrored wedge counts twice, 3 + 3,
        // because the reflection is added to the shape.
        float volume;
    } cases[] = {
        {"box", MeshBuilder().Box({1, 2, 3}), 6},
        {"bevelled box", MeshBuilder().BevelledBox({2, 2, 2}, 0.5f), 1 + 6 * 0.5f + 12 * 0.125f + 8 * 0.125f / 6},
        {"pyramid", MeshBuilder().TaperedBox({2, 3, 2}, {0, 0}), 4},
        {"roof", MeshBuilder().TaperedBox({2, 3, 2}, {0, 1}), 6},
        {"wedge", MeshBuilder().Wedge({1, 2, 3}), 3},
        {"cylinder", MeshBuilder().Cylinder(1, 2, {}, 48), 2 * kPi},
        {"cone", MeshBuilder().Cone(1, 3, {}, 48), kPi},
        {"rod", MeshBuilder().Rod({1, 1, 1}, {1, -2, 5}, 1, {}, 48), 5 * kPi},
        {"sphere", MeshBuilder().Sphere(1, {}, 48, 24), 4 * kPi / 3},
        {"dome", MeshBuilder().Dome(1, {}, 48, 12), 2 * kPi / 3},
        {"torus", MeshBuilder().Torus(2, 1, {}, 48, 48), 4 * kPi * kPi},
        {"arc", MeshBuilder().Arc(2, 1, 90, {}, 12, 48), kPi * kPi},
        {"backward arc", MeshBuilder().Arc(2, 1, -90, {}, 12, 48), kPi * kPi},
        {"concave outline", MeshBuilder().Extrude(ell, 2), 6},
        {"the same, reversed", MeshBuilder().Extrude({ell.rbegin(), ell.rend()}, 2), 6},
        {"mirrored", MeshBuilder().Wedge({1, 2, 3}, {.at = {4, 0, 0}, .turn = {10, 20, 30}, .mirror = true}), 6},
        {"stretched and flipped", MeshBuilder().Wedge({1, 2, 3}, {.scale = {1, -4, 0.5f}}), 6},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        // The slack is for facets: a circle cut into 48 sides loses about 0.3 percent of its area.
        EXPECT_NEAR(Volume(*shape.model.Build()), shape.volume, shape.volume * 0.015f);
        ExpectNormalsFollowWinding(*shape.model.Build());
    }
}

TEST(MeshBuilderTest, FlatShapesFaceUp) {
    const Shared<Mesh> mesh = MeshBuilder().Plane({2, 3}).Disc(1).Ring(1, 2).Build();
    for (const Vertex& vertex : mesh->Vertices()) EXPECT_NEAR(vertex.normal.y, 1, 1e-5f);
    ExpectNormalsFollowWinding(*mesh);
}

TEST(MeshBuilderTest, ShapesLieWhereTheyAreSaidTo) {
    const Shared<Mesh> rod = MeshBuilder().Rod({0, 0, 0}, {-3, 1, 2}, 0.001f).Build();
    EXPECT_LT(Distance(rod->Min(), Vec3(-3, 0, 0)) + Distance(rod->Max(), Vec3(0, 1, 2)), 0.01f);
    const Shared<Mesh> arc = MeshBuilder().Arc(2, 0.001f, 90).Build();
    EXPECT_LT(Length(arc->Min()) + Distance(arc->Max(), Vec3(2, 0, 2)), 0.01f);
}

TEST(MeshTest, NeverHoldsATriangleWithoutItsVertices) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), Fault);
    EXPECT_THROW(mesh.SetTriangles({0, 1}), Fault);
    mesh.SetTriangles({0, 1, 2});
    // One vertex is too few for the indices 0 to 2, so the triangles are dropped; vertices have to
    // be set before the triangles that use them.
    mesh.SetVertices({{0, 0, 0}});
    EXPECT_EQ(mesh.TriangleCount(), 0);
}
