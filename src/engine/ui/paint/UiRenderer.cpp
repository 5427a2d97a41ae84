#include "engine/ui/paint/UiRenderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <exception>

#include "engine/core/Fault.h"
#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/render/Gl.h"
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

// Owns the interface's atlas, buffers and shader.
class UiRenderer {
public:
    // Works out the triangles of this frame, whether they hide the whole screen, and the textures they use.
    Renderer::OverlayPlanned Plan(const Camera* camera) {
        if (!atlasTexture.Exists()) atlas = {};
        PaintAll(camera);
        if (atlas.TakeOverflow()) {
            // Starting afresh drops whatever is no longer shown. What still does not fit is drawn from its own
            // texture, or not at all for a letter, until the frame that next asks for something new.
            atlas = {};
            PaintAll(camera);
            atlas.TakeOverflow();
        }
        planned = true;
        Renderer::OverlayPlanned result{.coversScreen = painter.CoversScreen(), .openRows = painter.OpenRows()};
        for (const UiPainter::Batch& batch : painter.Batches()) {
            if (batch.texture) result.textures.push_back(batch.texture.Pointer());
        }
        return result;
    }

    void Draw(const Camera* camera) {
        if (!planned) Plan(camera);
        planned = false;
        if (painter.Batches().empty()) return;
        UploadAtlas();
        UploadTriangles();
        DrawBatches();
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

    void DrawBatches() {
        program.Use();
        program.Set("screenSize", Screen::Size());
        std::size_t firstIndex = 0;
        for (const UiPainter::Batch& batch : painter.Batches()) {
            batch.texture ? batch.texture->Bind() : BindAtlas();
            // Blending would come to the same, but a software rasteriser could not tell that nothing shows through.
            gl::Switch(GL_BLEND, !batch.opaque);
            glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                           BufferOffset(firstIndex * sizeof(std::uint32_t)));
            Renderer::CountDraw(batch.indexCount / 3);
            firstIndex += batch.indexCount;
        }
        glEnable(GL_BLEND);
        glBindVertexArray(0);
    }

    UiAtlas atlas;
    UiPainter painter{atlas};
    bool planned = false;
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
