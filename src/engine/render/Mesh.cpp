/*
 * Keeps a mesh's vertices and triangles in memory and copies them to GL only when it is bound. The
 * methods that edit it end in Changed(), which voids the fingerprint and marks the buffers stale.
 * The next Bind then uploads afresh, as it also does once the context has gone. Meshes::Get builds
 * a mesh the first time its name is asked for and afterwards returns the kept one.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <map>

#include "engine/core/Fault.h"
#include "engine/core/Static.h"

namespace engine {
namespace {

using MeshShelf = std::map<std::string, Shared<Mesh>, std::less<>>;
Static<MeshShelf> shelf;

template <class T>
std::uint64_t HashOf(const std::vector<T>& values) {
    // Hashes raw bytes, so values that compare equal can still differ here, as 0.0 and -0.0 do.
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> meshVertices, std::vector<int> meshTriangles) : vertices(std::move(meshVertices)) {
    MeasureBounds();
    SetTriangles(std::move(meshTriangles));
}

void Mesh::Clear() {
    SetVertices({});
}

void Mesh::SetVertices(const std::vector<Vec3>& positions) {
    // The old triangles could point past the end.
    if (positions.size() < vertices.size()) triangles.clear();
    // Vertices that remain keep their normals, uvs and colours; only their positions are replaced.
    vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) vertices[i].position = positions[i];
    MeasureBounds();
    Changed();
}

void Mesh::SetUVs(const std::vector<Vec2>& uvs) {
    // Uvs beyond the last vertex are ignored, and vertices beyond the last uv keep what they had.
    for (std::size_t i = 0; i < std::min(uvs.size(), vertices.size()); ++i) vertices[i].uv = uvs[i];
    Changed();
}

void Mesh::SetTriangles(std::vector<int> indices) {
    const auto hasVertex = [&](int index) { return index >= 0 && index < VertexCount(); };
    // Checked before anything is replaced, so a fault leaves the old triangles in place.
    if (indices.size() % 3 != 0 || !std::all_of(indices.begin(), indices.end(), hasVertex)) {
        throw Fault("The triangles of mesh '" + name + "' do not fit its vertices");
    }
    triangles = std::move(indices);
    Changed();
}

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        Vertex& a = vertices[triangles[i]];
        Vertex& b = vertices[triangles[i + 1]];
        Vertex& c = vertices[triangles[i + 2]];
        // Not normalized, so larger triangles weigh more in the sum. Edges (2, 0, 0) and (0, 0,
        // -3) give (0, 6, 0), twice the area of 3; a triangle without area adds nothing.
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) {
        // The sum is zero for a vertex in no triangle or where normals cancel out. Normalizing it
        // would divide by zero, so it points up instead.
        vertex.normal = glm::length(vertex.normal) > 0 ? glm::normalize(vertex.normal) : Vec3(0, 1, 0);
    }
    Changed();
}

void Mesh::MeasureBounds() {
    // Starts from a real vertex, since starting from zero would draw the origin into the bounds of
    // a mesh that lies away from it.
    min = max = vertices.empty() ? Vec3(0) : vertices.front().position;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
}

void Mesh::Changed() {
    fingerprint = 0;
    uploaded = false;
}

std::uint64_t Mesh::Fingerprint() {
    // Zero means not worked out yet, so the lowest bit is set to keep a finished value from being
    // 0. Unequal meshes can still share a fingerprint.
    if (fingerprint == 0) fingerprint = (HashOf(vertices) * 31 + HashOf(triangles)) | 1;
    return fingerprint;
}

void Mesh::Bind(bool lastFirst) {
    // Must be read before Name(), which makes the vertex array and so would turn Exists() true.
    const bool stale = !uploaded || !vertexArray.Exists();
    glBindVertexArray(vertexArray.Name());
    if (stale) {
        Upload();
        // Upload leaves the forward index buffer bound, and the reversed one no longer fits the
        // triangles.
        reversedUploaded = false;
        boundLastFirst = false;
    }
    if (lastFirst == boundLastFirst) return;
    // The vertex array keeps whichever order was bound last.
    boundLastFirst = lastFirst;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, (lastFirst ? reversedIndexBuffer : indexBuffer).Name());
    if (!lastFirst || reversedUploaded) return;
    reversedUploaded = true;
    std::vector<int> reversed;
    reversed.reserve(triangles.size());
    // Whole triangles change places, but each keeps the order of its corners and so its facing: 0
    // 1 2 3 4 5 becomes 3 4 5 0 1 2.
    for (std::size_t end = triangles.size(); end >= 3; end -= 3) {
        reversed.insert(reversed.end(), triangles.begin() + static_cast<std::ptrdiff_t>(end - 3),
                        triangles.begin() + static_cast<std::ptrdiff_t>(end));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, reversed.size() * sizeof(int), reversed.data(), GL_STATIC_DRAW);
}

// Needs this mesh's vertex array bound, because that is what records the index buffer and the
// attribute pointers.
void Mesh::Upload() {
    uploaded = true;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, triangles.size() * sizeof(int), triangles.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    gl::SetAttribute(0, 3, gl::Format::Floats, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 3, gl::Format::Floats, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 2, gl::Format::Floats, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(3, 4, gl::Format::UnitBytes, sizeof(Vertex), offsetof(Vertex, color));
    gl::SetAttribute(4, 2, gl::Format::UnitBytes, sizeof(Vertex), offsetof(Vertex, accent));
}

Shared<Mesh> Meshes::Get(std::string_view name, const std::function<Shared<Mesh>()>& build) {
    if (const auto kept = shelf->find(name); kept != shelf->end()) return kept->second;
    Shared<Mesh> mesh = build();
    mesh->name = name;
    // Kept only after `build` has returned, so one that throws leaves the name free for another
    // try.
    shelf->emplace(name, mesh);
    return mesh;
}

}  // namespace engine
