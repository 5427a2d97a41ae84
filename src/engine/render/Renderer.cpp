#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SmoothingBudget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr Color kNoCameraColor{0, 0, 0, 1};
constexpr float kOverlayDepth = 10000;

struct State {
    Renderer::Overlay overlay;
    Renderer::OverlayPlan overlayPlan;
    // This frame's world lies wholly under the overlay.
    bool worldHidden = false;
    // Outside these rows of pixels it is hidden too: the first, and the one after the last.
    Vec2i openRows{0, 0};
    FrameStats stats;
    SmoothingBudget smoothing;
    RenderTarget smoothWorld{RenderTarget::Edges::Smooth};
    RenderTarget frame{RenderTarget::Edges::Hard};
    RenderTarget smoothStage{RenderTarget::Edges::Smooth};
    RenderTarget hardStage{RenderTarget::Edges::Hard};
};
Static<State> state;

Vec2i FrameSize() {
    return glm::max(Vec2i(Screen::Size()), 1);
}

// Only the rows from `bottom` up to `top` need be drawn.
void PaintWorld(const Camera& camera, int bottom = 0, int top = FrameSize().y) {
    DrawList list = Renderer::Collect(camera);
    RenderTarget::Clear(camera.background);
    const bool cut = bottom > 0 || top < FrameSize().y;
    if (cut) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, bottom, FrameSize().x, top - bottom);
    }
    WorldPainter::Paint(list, Light::Current());
    if (cut) glDisable(GL_SCISSOR_TEST);
}

void PaintTargetTextures(const std::vector<const Texture*>& shown) {
    Camera::ForEachEnabled([&](const Camera& camera) {
        if (!camera.targetTexture) return;
        if (camera.drawsOnlyWhenShown && std::ranges::find(shown, camera.targetTexture.Pointer()) == shown.end())
            return;
        // These pictures are shown smaller than they are drawn, which smooths them enough where pixels are dear.
        RenderTarget& stage = gl::IsSoftware() ? state->hardStage : state->smoothStage;
        stage.Bind(camera.targetTexture->Width(), camera.targetTexture->Height());
        PaintWorld(camera);
        stage.CopyTo(*camera.targetTexture);
    });
}

void BeginFrame() {
    Texture::PrepareNext();
    state->stats = {};
    gl::CollectGarbage();
    const Renderer::OverlayPlanned planned =
        state->overlayPlan ? state->overlayPlan(Camera::Main().Pointer()) : Renderer::OverlayPlanned{};
    PaintTargetTextures(planned.textures);
    // A pixel on the edge of an opaque bar is the bar's only if its centre lies inside, so a row more is drawn on
    // either side.
    const int height = FrameSize().y;
    state->openRows = {
        std::clamp(static_cast<int>(std::floor(planned.openRows.x)) - 1, 0, height),
        std::clamp(static_cast<int>(std::ceil(std::min(planned.openRows.y, float(height)))) + 1, 0, height)};
    state->worldHidden = planned.coversScreen || planned.openRows.x >= planned.openRows.y;
}

void PaintMainWorld() {
    if (state->worldHidden) {
        // A screen with an opaque backdrop, or opaque bars from edge to edge: a software rasteriser would spend most of
        // the frame on unseen pixels.
        RenderTarget::Clear(kNoCameraColor);
    } else if (const Ref<Camera> camera = Camera::Main()) {
        PaintWorld(*camera, state->openRows.x, state->openRows.y);
    } else {
        RenderTarget::Clear(kNoCameraColor);
    }
    state->stats.worldDrawCalls = state->stats.drawCalls;
}

void PaintOverlayParticles() {
    const Vec2 size = Screen::Size();
    const Mat4 pixels = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kOverlayDepth, kOverlayDepth);
    DrawList list(View(pixels, {size / 2.0f, -kOverlayDepth}, kNoRotation), DrawList::Stage::Overlay);
    ParticleSystem::SubmitOverlays(list);
    if (list.meshBatches.empty() && list.quadBatches.empty()) return;
    glDisable(GL_SCISSOR_TEST);
    WorldPainter::Paint(list, {});
}

void PaintOverlay() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (state->overlay) state->overlay(Camera::Main().Pointer(), FrameSize().x, FrameSize().y);
    PaintOverlayParticles();
}

// Leaves the finished picture in `frame`. The overlay smooths its own edges, and so is spared the multisampling.
void PaintOffscreen(RenderTarget::Edges edges) {
    const ScopedPose pose;
    BeginFrame();
    const bool smooth = edges == RenderTarget::Edges::Smooth;
    (smooth ? state->smoothWorld : state->frame).Bind(FrameSize().x, FrameSize().y);
    PaintMainWorld();
    if (smooth) state->smoothWorld.CopyTo(state->frame);
    PaintOverlay();
}

void PaintWindow(RenderTarget::Edges edges) {
    if (edges == RenderTarget::Edges::Smooth) {
        PaintOffscreen(edges);
        state->frame.CopyToWindow();
        return;
    }
    const ScopedPose pose;
    BeginFrame();
    RenderTarget::BindWindow(FrameSize().x, FrameSize().y);
    PaintMainWorld();
    PaintOverlay();
}

// A graphics card always has the time for smooth edges.
void PaintWithAffordableEdges(void (*paint)(RenderTarget::Edges)) {
    if (!gl::IsSoftware()) return paint(RenderTarget::Edges::Smooth);
    const auto start = std::chrono::steady_clock::now();
    paint(state->smoothing.AllowsSmoothing() ? RenderTarget::Edges::Smooth : RenderTarget::Edges::Hard);
    glFinish();
    state->smoothing.Record(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

void Renderer::Step() {
    Sprites::DeliverLoads();
    ParticleSystem::StepAll(Time::Delta());
    VirtualCamera::StepAll(Time::Delta());
}

void Renderer::SetOverlay(Overlay overlay, OverlayPlan plan) {
    state->overlay = std::move(overlay);
    state->overlayPlan = std::move(plan);
}

void Renderer::CountDraw(int triangles) {
    ++state->stats.drawCalls;
    state->stats.triangles += triangles;
}

void Renderer::CountUpload(int texels) {
    state->stats.uploadedTexels += texels;
}

void Renderer::CountKept(int triangles) {
    state->stats.keptTriangles += triangles;
}

FrameStats Renderer::Stats() {
    return state->stats;
}

DrawList Renderer::Collect(const Camera& camera) {
    DrawList list(View(camera.ViewProjection(), camera.Owner().Position(), camera.Owner().Rotation()));
    Drawable::SubmitAll(list, camera.cullingMask);
    return list;
}

void Renderer::Draw() {
    PaintWithAffordableEdges(PaintWindow);
}

void Renderer::DrawOffscreen() {
    PaintWithAffordableEdges(PaintOffscreen);
    glFinish();
}

Bitmap Renderer::Capture() {
    PaintOffscreen(RenderTarget::Edges::Smooth);
    return state->frame.Read();
}

bool Renderer::SaveScreenshot(const std::string& pngPath) {
    return Capture().SavePng(pngPath);
}

void Renderer::ReleaseGraphics() {
    gl::ReleaseAll();
}

}  // namespace engine
