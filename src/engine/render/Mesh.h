#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Gl.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
    // How far the material's accent colour dyes this vertex, and how far it shines by itself.
    std::uint8_t accent = 0;
    std::uint8_t glow = 0;
    std::uint16_t padding = 0;
};

// Triangles to draw. A triangle faces the side from which its corners run clockwise.
// Meshes with equal contents are drawn together, whether or not they are the same object.
class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<Vertex> meshVertices, std::vector<int> meshTriangles);

    std::string name;

    void Clear();
    // Sets the number of vertices and their positions; SetUVs then fills in as many as both have.
    void SetVertices(const std::vector<Vec3>& positions);
    void SetUVs(const std::vector<Vec2>& uvs);
    // Three vertex indices a triangle. Faults on an index that has no vertex.
    void SetTriangles(std::vector<int> indices);
    void RecalculateNormals();

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // The corners of the box around the vertices, always up to date.
    Vec3 Min() const { return min; }
    Vec3 Max() const { return max; }

    // For code that draws: a hash of the contents, and the binding of a vertex array that holds them.
    std::uint64_t Fingerprint();
    // `lastFirst` binds the triangles in the reverse order, each turned as it was.
    void Bind(bool lastFirst = false);

private:
    void MeasureBounds();
    void Changed();
    void Upload();

    std::vector<Vertex> vertices;
    std::vector<int> triangles;
    Vec3 min{0};
    Vec3 max{0};
    std::uint64_t fingerprint = 0;
    bool uploaded = false;
    bool reversedUploaded = false;
    bool boundLastFirst = false;
    gl::Handle vertexArray{gl::Kind::VertexArray};
    gl::Handle vertexBuffer{gl::Kind::Buffer};
    gl::Handle indexBuffer{gl::Kind::Buffer};
    gl::Handle reversedIndexBuffer{gl::Kind::Buffer};
};

// Keeps meshes by name, so that a prefab made a hundred times builds its meshes once.
class Meshes {
public:
    static Shared<Mesh> Get(std::string_view name, const std::function<Shared<Mesh>()>& build);
};

}  // namespace engine
