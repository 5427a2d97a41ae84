#include "engine/ui/paint/UiRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>

#include "engine/core/Fault.h"
#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/paint/UiAtlas.h"
#include "engine/ui/paint/UiPainter.h"

namespace engine {
namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// A picture of what the interface's first triangles make over a bare frame, kept to be copied in later frames
// rather than drawn again while those triangles stay as they were. A popup over a still page then costs its own
// pixels, and a copy of the page's.
class KeptBase {
public:
    // Kept only once the triangles beneath have stayed alike for two frames, and hold this many screens of
    // pixels: a copy costs about one.
    static constexpr float kLeastScreens = 1.5f;

    // How many of this frame's indices may be copied rather than drawn: none while `bare` is false, that is, while
    // something other than the frame's clear colour lies beneath the interface.
    std::size_t Usable(const UiPainter& painter, bool bare, int atlasGeneration, Vec2i frameSize) {
        const std::size_t alike =
            bare && lastBare && atlasGeneration == lastAtlas && frameSize == lastSize ? AlikeIndices(painter) : 0;
        lastBare = bare;
        lastAtlas = atlasGeneration;
        lastSize = frameSize;
        lastVertices = painter.Vertices();
        lastIndices = painter.Indices();
        lastBatches = painter.Batches();
        const bool steady = alike == lastAlike;
        lastAlike = alike;

        if (kept > 0 && alike >= kept) return kept;
        kept = 0;
        toKeep = steady && Fill(painter, alike) >= kLeastScreens * float(frameSize.x) * float(frameSize.y) ? alike : 0;
        return 0;
    }
    // Indices to draw and then keep a picture of, in a frame that has none in use.
    std::size_t ToKeep() const { return toKeep; }
    void Kept(std::size_t indices) {
        kept = indices;
        toKeep = 0;
    }
    void Forget() {
        kept = 0;
        toKeep = 0;
        lastBare = false;
    }

    RenderTarget picture{RenderTarget::Edges::Hard};

private:
    // The indices at the start of this frame that draw just what those of the last frame drew, from the atlas
    // alone, since another texture may have changed since.
    std::size_t AlikeIndices(const UiPainter& painter) const {
        const auto& vertices = painter.Vertices();
        const auto& indices = painter.Indices();
        const auto& batches = painter.Batches();
        std::size_t alike = 0;
        for (std::size_t b = 0; b < std::min(batches.size(), lastBatches.size()); ++b) {
            const UiPainter::Batch& batch = batches[b];
            const UiPainter::Batch& before = lastBatches[b];
            if (batch.texture || before.texture || batch.opaque != before.opaque) return alike;
            const std::size_t end = alike + static_cast<std::size_t>(std::min(batch.indexCount, before.indexCount));
            for (; alike < end; ++alike) {
                const std::uint32_t index = indices[alike];
                if (index != lastIndices[alike]) return alike - alike % 3;
                const UiPainter::Vertex& now = vertices[index];
                const UiPainter::Vertex& then = lastVertices[index];
                if (now.position != then.position || now.uv != then.uv || now.shaping != then.shaping ||
                    now.color != then.color) {
                    return alike - alike % 3;
                }
            }
            if (batch.indexCount != before.indexCount) return alike;
        }
        return alike;
    }

    // Roughly how many pixels the first indices fill.
    static float Fill(const UiPainter& painter, std::size_t indexCount) {
        const auto& vertices = painter.Vertices();
        const auto& indices = painter.Indices();
        float area = 0;
        for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
            const auto at = [&](std::size_t corner) {
                const Vec4& position = vertices[indices[i + corner]].position;
                return Vec2(position) / position.w;
            };
            const Vec2 a = at(1) - at(0);
            const Vec2 b = at(2) - at(0);
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    std::size_t kept = 0;
    std::size_t toKeep = 0;
    std::size_t lastAlike = 0;
    bool lastBare = false;
    int lastAtlas = 0;
    Vec2i lastSize{0};
    std::vector<UiPainter::Vertex> lastVertices;
    std::vector<std::uint32_t> lastIndices;
    std::vector<UiPainter::Batch> lastBatches;
};

// Owns the interface's atlas, buffers and shader.
class UiRenderer {
public:
    // Works out the triangles of this frame, whether they hide the whole screen, and the textures they use.
    Renderer::OverlayPlanned Plan(const Camera* camera) {
        if (!atlasTexture.Exists()) StartAtlasAfresh();
        PaintAll(camera);
        if (atlas.TakeOverflow()) {
            // Starting afresh drops whatever is no longer shown. What still does not fit is drawn from its own
            // texture, or not at all for a letter, until the frame that next asks for something new.
            StartAtlasAfresh();
            PaintAll(camera);
            atlas.TakeOverflow();
        }
        planned = true;
        Renderer::OverlayPlanned result{.coversScreen = painter.CoversScreen(), .openRows = painter.OpenRows()};
        // The renderer then draws no world, and only clears the frame.
        bare = result.coversScreen || result.openRows.x >= result.openRows.y;
        for (const UiPainter::Batch& batch : painter.Batches()) {
            if (batch.texture) result.textures.push_back(batch.texture.Pointer());
        }
        return result;
    }

    void Draw(const Camera* camera) {
        if (!planned) {
            Plan(camera);
            // Unasked, the renderer has drawn the world whatever the plan.
            bare = false;
        }
        planned = false;
        if (painter.Batches().empty()) {
            base.Forget();
            return;
        }
        UploadAtlas();
        UploadTriangles();
        program.Use();
        program.Set("screenSize", Screen::Size());
        const Vec2i frameSize = glm::max(Vec2i(Screen::Size()), 1);
        const std::size_t all = painter.Indices().size();
        if (const std::size_t kept = base.Usable(painter, bare, atlasGeneration, frameSize); kept > 0) {
            base.picture.CopyToBound();
            Renderer::CountKept(static_cast<int>(kept / 3));
            DrawIndices(kept, all);
        } else if (const std::size_t toKeep = base.ToKeep(); toKeep > 0) {
            DrawIndices(0, toKeep);
            base.picture.CopyFromBound(frameSize.x, frameSize.y);
            base.Kept(toKeep);
            DrawIndices(toKeep, all);
        } else {
            DrawIndices(0, all);
        }
        glEnable(GL_BLEND);
        glBindVertexArray(0);
    }

private:
    void PaintAll(const Camera* camera) {
        for (const UiPainter::Pass pass : {UiPainter::Pass::FindCovers, UiPainter::Pass::Paint}) {
            painter.Clear(pass);
            const auto paint = [this, pass](const UiRect& rect, const UiView& view) {
                const Ref<Graphic>& graphic = rect.GetParts().graphic;
                if (!graphic || !view.Shows(*graphic)) return;
                if (pass == UiPainter::Pass::Paint) {
                    Guard(graphic, [&] { painter.Paint(*graphic, view); });
                    return;
                }
                // A graphic that fails is reported once, by the pass that paints.
                try {
                    painter.Paint(*graphic, view);
                } catch (const std::exception&) {
                }
            };
            if (camera) VisitWorldCanvases(*camera, paint);
            VisitScreenCanvases(paint);
        }
    }

    void BindAtlas() {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlasTexture.Name());
    }

    void UploadAtlas() {
        const bool isNew = !atlasTexture.Exists();
        BindAtlas();
        if (isNew) {
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, UiAtlas::kSize, UiAtlas::kSize);
            for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
                glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
            }
        }
        for (UiAtlas::Patch& patch : atlas.TakePatches()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.pixels.Width(),
                            patch.pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.Data());
            Renderer::CountUpload(patch.pixels.Width() * patch.pixels.Height());
        }
    }

    template <class T>
    static void Upload(GLenum target, gl::Handle& buffer, const std::vector<T>& items) {
        glBindBuffer(target, buffer.Name());
        glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
    }

    void UploadTriangles() {
        using Vertex = UiPainter::Vertex;
        glBindVertexArray(vertexArray.Name());
        Upload(GL_ARRAY_BUFFER, vertexBuffer, painter.Vertices());
        Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, painter.Indices());
        const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
        };
        attribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
        attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        attribute(2, 3, GL_FLOAT, offsetof(Vertex, shaping));
        attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }

    void StartAtlasAfresh() {
        atlas = {};
        ++atlasGeneration;
    }

    // Draws the batches' triangles from the index `from` up to `to`.
    void DrawIndices(std::size_t from, std::size_t to) {
        std::size_t batchStart = 0;
        for (const UiPainter::Batch& batch : painter.Batches()) {
            const std::size_t batchEnd = batchStart + static_cast<std::size_t>(batch.indexCount);
            const std::size_t first = std::max(from, batchStart);
            const std::size_t last = std::min(to, batchEnd);
            batchStart = batchEnd;
            if (first >= last) continue;
            batch.texture ? batch.texture->Bind() : BindAtlas();
            // Blending would come to the same, but a software rasteriser could not tell that nothing shows through.
            gl::Switch(GL_BLEND, !batch.opaque);
            const auto count = static_cast<GLsizei>(last - first);
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(first * sizeof(std::uint32_t)));
            Renderer::CountDraw(count / 3);
        }
    }

    UiAtlas atlas;
    UiPainter painter{atlas};
    bool planned = false;
    bool bare = false;
    int atlasGeneration = 0;
    KeptBase base;
    gl::Program program{"ui"};
    gl::Handle atlasTexture{gl::Kind::Texture};
    gl::Handle vertexArray{gl::Kind::VertexArray};
    gl::Handle vertexBuffer{gl::Kind::Buffer};
    gl::Handle indexBuffer{gl::Kind::Buffer};
};

Static<UiRenderer> uiRenderer;

}  // namespace

Renderer::OverlayPlanned PlanUi(const Camera* camera) {
    return uiRenderer->Plan(camera);
}

void DrawUi(const Camera* camera, int /*width*/, int /*height*/) {
    uiRenderer->Draw(camera);
}

}  // namespace engine
