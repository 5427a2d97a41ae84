#include "engine/ui/paint/UiRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <optional>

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

// Where a vertex of the interface lands on the screen, in pixels.
Vec2 ScreenPoint(const UiPainter::Vertex& vertex) {
    return Vec2(vertex.position) / vertex.position.w;
}

// How many pixels a triangle of the interface covers.
float ScreenArea(const UiPainter::Vertex& a, const UiPainter::Vertex& b, const UiPainter::Vertex& c) {
    const Vec2 ab = ScreenPoint(b) - ScreenPoint(a);
    const Vec2 ac = ScreenPoint(c) - ScreenPoint(a);
    return std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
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
                if (vertices[index] != lastVertices[index]) return alike - alike % 3;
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
            area += ScreenArea(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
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

// A picture, over a clear background, of a run of the interface's triangles that stays as it was while what lies
// beneath it moves: the world, or turning rays. Colours are premultiplied, so drawing the run onto a clear picture and
// then that picture over the frame comes to what drawing the run straight onto the frame would, but for rounding,
// and a frame then costs the triangles around the run and one blended rectangle for all of it.
class KeptLayer {
public:
    // A run is kept only once it has been found alike for two frames and fills this many screens more than the
    // rectangle that is blended in its place.
    static constexpr float kLeastSaving = 0.25f;

    struct Run {
        std::size_t first = 0;  // triangles
        std::size_t count = 0;
        bool operator==(const Run&) const = default;
    };
    struct Rect {
        Vec2i low{0};
        Vec2i high{0};
    };

    // The run of this frame's triangles to composite from the picture, if one is kept and found again.
    std::optional<Run> Usable(const UiPainter& painter, int atlasGeneration, Vec2i frameSize) {
        Take(painter);
        const bool same = atlasGeneration == lastAtlas && frameSize == lastSize;
        lastAtlas = atlasGeneration;
        lastSize = frameSize;
        std::optional<Run> found;
        if (same && !keptVertices.empty() && texture.Exists()) found = FindKept();
        if (!found) keptVertices.clear();
        if (!found && same) {
            const Run best = BestAlike(frameSize);
            toKeep.reset();
            // The same run as the last frame found, where it stood or as far from the end.
            const std::size_t bestFromEnd = nowKinds.size() - best.first - best.count;
            const bool steady =
                best.count == lastBest.count && (best.first == lastBest.first || bestFromEnd == lastBestFromEnd);
            if (best.count > 0 && steady && Saving(best, frameSize) >= kLeastSaving) toKeep = best;
            lastBest = best;
            lastBestFromEnd = bestFromEnd;
        } else {
            toKeep.reset();
            lastBest = {};
        }
        std::swap(last, now);
        std::swap(lastKinds, nowKinds);
        if (found) keptFirst = found->first;
        return found;
    }
    // A run to draw into the picture this frame, when none is in use.
    const std::optional<Run>& ToKeep() const { return toKeep; }
    void Kept(const Run& run) {
        keptFirst = run.first;
        keptVertices.assign(last.begin() + std::ptrdiff_t(run.first * 3),
                            last.begin() + std::ptrdiff_t((run.first + run.count) * 3));
        keptRect = Bounds(last, run, lastSize);
        toKeep.reset();
    }
    void Forget() {
        keptVertices.clear();
        toKeep.reset();
        lastBest = {};
        last.clear();
        lastKinds.clear();
    }
    const Rect& KeptRect() const { return keptRect; }

    gl::Handle texture{gl::Kind::Texture};
    gl::Handle framebuffer{gl::Kind::Framebuffer};
    Vec2i textureSize{0};

private:
    // What a triangle comes from: a texture of its own, which may change unseen, or the atlas, with blending or
    // without.
    enum Kind : std::uint8_t { kOwnTexture, kBlended, kOpaque };

    static bool AlikeTriangle(const std::vector<UiPainter::Vertex>& a, std::size_t at,
                              const std::vector<UiPainter::Vertex>& b, std::size_t bt) {
        return std::equal(a.begin() + std::ptrdiff_t(at * 3), a.begin() + std::ptrdiff_t(at * 3 + 3),
                          b.begin() + std::ptrdiff_t(bt * 3));
    }

    // Lays this frame's triangles out one after another, with what each is drawn from.
    void Take(const UiPainter& painter) {
        const auto& vertices = painter.Vertices();
        const auto& indices = painter.Indices();
        now.clear();
        nowKinds.clear();
        now.reserve(indices.size());
        std::size_t index = 0;
        for (const UiPainter::Batch& batch : painter.Batches()) {
            const Kind kind = batch.texture ? kOwnTexture : batch.opaque ? kOpaque : kBlended;
            const std::size_t end = index + static_cast<std::size_t>(batch.indexCount);
            for (; index < end; ++index) now.push_back(vertices[indices[index]]);
            nowKinds.insert(nowKinds.end(), static_cast<std::size_t>(batch.indexCount) / 3, kind);
        }
    }

    // Where the kept run stands in this frame: where it stood in the last, or as far from the end.
    std::optional<Run> FindKept() const {
        const std::size_t count = keptVertices.size() / 3;
        const std::size_t triangles = nowKinds.size();
        const std::size_t fromEnd = lastKinds.size() - keptFirst;
        for (const std::size_t first : {keptFirst, triangles >= fromEnd ? triangles - fromEnd : triangles}) {
            if (first + count > triangles) continue;
            bool alike = true;
            for (std::size_t t = 0; t < count && alike; ++t) {
                alike = nowKinds[first + t] != kOwnTexture && AlikeTriangle(now, first + t, keptVertices, t);
            }
            if (alike) return Run{first, count};
        }
        return std::nullopt;
    }

    // The run of this frame's triangles alike to the last frame's that saves the most, the two frames laid side by
    // side from their starts and from their ends.
    Run BestAlike(Vec2i frameSize) const {
        Run best;
        float bestSaving = 0;
        const std::size_t triangles = nowKinds.size();
        const std::size_t lastTriangles = lastKinds.size();
        const std::size_t shared = std::min(triangles, lastTriangles);
        for (const bool fromEnd : {false, true}) {
            if (fromEnd && triangles == lastTriangles) break;
            const std::size_t nowStart = fromEnd ? triangles - shared : 0;
            const std::size_t lastStart = fromEnd ? lastTriangles - shared : 0;
            Run run;
            for (std::size_t t = 0; t <= shared; ++t) {
                const bool alike = t < shared && nowKinds[nowStart + t] != kOwnTexture &&
                                   nowKinds[nowStart + t] == lastKinds[lastStart + t] &&
                                   AlikeTriangle(now, nowStart + t, last, lastStart + t);
                if (alike) {
                    if (run.count == 0) run.first = nowStart + t;
                    ++run.count;
                    continue;
                }
                if (const float saving = run.count > 0 ? Saving(run, frameSize) : 0; saving > bestSaving) {
                    best = run;
                    bestSaving = saving;
                }
                run = {};
            }
        }
        return best;
    }

    // In screens: what the run fills less the rectangle blended in its place.
    float Saving(const Run& run, Vec2i frameSize) const {
        float fill = 0;
        for (std::size_t t = run.first; t < run.first + run.count; ++t) fill += Area(now, t);
        const Rect rect = Bounds(now, run, frameSize);
        const Vec2i size = rect.high - rect.low;
        const float screen = float(frameSize.x) * float(frameSize.y);
        return (fill - float(size.x) * float(size.y)) / screen;
    }

    static float Area(const std::vector<UiPainter::Vertex>& vertices, std::size_t triangle) {
        return ScreenArea(vertices[triangle * 3], vertices[triangle * 3 + 1], vertices[triangle * 3 + 2]);
    }
    static Rect Bounds(const std::vector<UiPainter::Vertex>& vertices, const Run& run, Vec2i frameSize) {
        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (std::size_t at = run.first * 3; at < (run.first + run.count) * 3; ++at) {
            low = glm::min(low, ScreenPoint(vertices[at]));
            high = glm::max(high, ScreenPoint(vertices[at]));
        }
        const Vec2i lowPixel = glm::clamp(Vec2i(glm::floor(low)), Vec2i(0), frameSize);
        return {lowPixel, glm::clamp(Vec2i(glm::ceil(high)), lowPixel, frameSize)};
    }

    std::vector<UiPainter::Vertex> now;
    std::vector<Kind> nowKinds;
    std::vector<UiPainter::Vertex> last;
    std::vector<Kind> lastKinds;
    std::vector<UiPainter::Vertex> keptVertices;
    std::size_t keptFirst = 0;
    Rect keptRect;
    std::optional<Run> toKeep;
    Run lastBest;
    std::size_t lastBestFromEnd = 0;
    int lastAtlas = 0;
    Vec2i lastSize{0};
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
            layer.Forget();
            return;
        }
        UploadAtlas();
        UploadTriangles();
        program.Use();
        program.Set("screenSize", Screen::Size());
        const Vec2i frameSize = glm::max(Vec2i(Screen::Size()), 1);
        const std::size_t all = painter.Indices().size();
        if (const std::size_t kept = base.Usable(painter, bare, atlasGeneration, frameSize); kept > 0) {
            layer.Forget();
            base.picture.CopyToBound();
            Renderer::CountKept(static_cast<int>(kept / 3));
            DrawIndices(kept, all);
        } else if (const std::size_t toKeep = base.ToKeep(); toKeep > 0) {
            layer.Forget();
            DrawIndices(0, toKeep);
            base.picture.CopyFromBound(frameSize.x, frameSize.y);
            base.Kept(toKeep);
            DrawIndices(toKeep, all);
        } else if (const auto run = layer.Usable(painter, atlasGeneration, frameSize)) {
            DrawIndices(0, run->first * 3);
            CompositeLayer();
            Renderer::CountKept(static_cast<int>(run->count));
            DrawIndices((run->first + run->count) * 3, all);
        } else if (const auto& toLayer = layer.ToKeep()) {
            DrawIndices(0, toLayer->first * 3);
            KeepLayer(*toLayer, frameSize);
            DrawIndices((toLayer->first + toLayer->count) * 3, all);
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
        glBindVertexArray(vertexArray.Name());
        Upload(GL_ARRAY_BUFFER, vertexBuffer, painter.Vertices());
        Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, painter.Indices());
        PointAttributes();
    }

    // Sets out the bound vertex array's attributes, from the bound buffer of vertices.
    static void PointAttributes() {
        using Vertex = UiPainter::Vertex;
        const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
        };
        attribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
        attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        attribute(2, 3, GL_FLOAT, offsetof(Vertex, shaping));
        attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }

    // Draws the run into a clear picture of the frame's size, which is then blended over the frame.
    void KeepLayer(const KeptLayer::Run& run, Vec2i frameSize) {
        GLint bound = 0;
        std::array<GLint, 4> viewport{};
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        const bool isNew = !layer.texture.Exists() || layer.textureSize != frameSize;
        if (isNew) {
            layer.texture.Reset();
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, layer.texture.Name());
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, frameSize.x, frameSize.y);
            for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
                glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
            }
            layer.textureSize = frameSize;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.Name());
        if (isNew) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.texture.Name(), 0);
        }
        glViewport(0, 0, frameSize.x, frameSize.y);
        const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawIndices(run.first * 3, (run.first + run.count) * 3);
        gl::Switch(GL_SCISSOR_TEST, scissor);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        layer.Kept(run);
        CompositeLayer();
    }

    // Blends the kept picture over the rectangle that its run covers.
    void CompositeLayer() {
        using Vertex = UiPainter::Vertex;
        const KeptLayer::Rect& rect = layer.KeptRect();
        const Vec2 size(layer.textureSize);
        std::array<Vertex, 4> corners{};
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const Vec2 at(corner & 1 ? rect.high.x : rect.low.x, corner & 2 ? rect.high.y : rect.low.y);
            corners[corner] = {.position = Vec4(at, 0, 1),
                               .uv = at / size,
                               .shaping = Vec3(1, 0, 0),
                               .color = Pixel{255, 255, 255, 255}};
        }
        glBindVertexArray(quadArray.Name());
        glBindBuffer(GL_ARRAY_BUFFER, quadBuffer.Name());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(corners)), corners.data(), GL_STREAM_DRAW);
        PointAttributes();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, layer.texture.Name());
        glEnable(GL_BLEND);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        Renderer::CountDraw(2);
        glBindVertexArray(vertexArray.Name());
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
    KeptLayer layer;
    gl::Program program{"ui"};
    gl::Handle atlasTexture{gl::Kind::Texture};
    gl::Handle vertexArray{gl::Kind::VertexArray};
    gl::Handle vertexBuffer{gl::Kind::Buffer};
    gl::Handle indexBuffer{gl::Kind::Buffer};
    gl::Handle quadArray{gl::Kind::VertexArray};
    gl::Handle quadBuffer{gl::Kind::Buffer};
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
