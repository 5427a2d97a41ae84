#include "engine/render/Portrait.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "engine/core/Fault.h"
#include "engine/core/Static.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace {

constexpr Color kOutlineColor{0.13f, 0.11f, 0.22f, 1};
// The room left round a model that just fits.
constexpr float kMargin = 1.1f;
// Over the viewer's left shoulder.
constexpr Vec3 kSunInView{-0.45f, 0.60f, -0.66f};

// Kept from one portrait to the next, since making them takes longer than drawing does.
struct Studio {
    RenderTarget smooth{RenderTarget::Edges::Smooth};
    RenderTarget readable{RenderTarget::Edges::Hard};
};
Static<Studio> studio;

// A part that fails is left out of the picture, as it would be left out of a frame.
void SubmitModel(const Object& object, DrawList& list) {
    for (const auto& renderer : object.GetAll<MeshRenderer>()) {
        if (renderer->IsEnabled()) Guard(renderer, [&] { renderer->Submit(list); });
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive()) SubmitModel(*child, list);
    }
}

View FrameModel(const DrawList& list, Quat rotation, const PortraitSettings& settings) {
    const Quat toView = glm::conjugate(rotation);
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high = -low;
    for (const MeshBatch& batch : list.meshBatches) {
        for (const Instance& instance : batch.instances) {
            for (const Vertex& vertex : batch.mesh->Vertices()) {
                const Vec3 seen = toView * instance.Transform(vertex.position);
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
    }
    const Vec2 centre{(low.x + high.x) / 2, Lerp(low.y, high.y, settings.focus)};
    const float half = std::max(high.x - low.x, high.y - low.y) / 2 * kMargin / settings.zoom;
    const Mat4 projection =
        glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half, centre.y + half, low.z - 1, high.z + 1);
    return {projection * glm::mat4_cast(toView), rotation * Vec3(centre, low.z - 1), rotation};
}

// Whether the figure shows in a pixel that is not shut in by solid ones on all four sides.
bool IsOnRim(const Bitmap& figure, int x, int y) {
    const auto isSolid = [&](int u, int v) {
        return figure.At(Clamp(u, 0, figure.Width() - 1), Clamp(v, 0, figure.Height() - 1)).a == 255;
    };
    return figure.At(x, y).a > 0 && !(isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1));
}

// Makes the picture opaque within `width` of a pixel that the figure covers by `alpha`.
void Spread(Bitmap& bitmap, int x, int y, float alpha, float width) {
    const int reach = static_cast<int>(std::ceil(width));
    for (int v = std::max(y - reach, 0); v <= std::min(y + reach, bitmap.Height() - 1); ++v) {
        for (int u = std::max(x - reach, 0); u <= std::min(x + reach, bitmap.Width() - 1); ++u) {
            std::uint8_t& opacity = bitmap.At(u, v).a;
            if (opacity == 255) continue;
            const float coverage = Clamp01(alpha + width - glm::length(Vec2(u - x, v - y)));
            opacity = std::max(opacity, static_cast<std::uint8_t>(coverage * 255 + 0.5f));
        }
    }
}

// The line grows outwards from the rim, which is a small share of the pixels.
Bitmap Outlined(const Bitmap& figure, float width) {
    Bitmap bitmap(figure.Width(), figure.Height(), Pixel::From(kOutlineColor.WithAlpha(0)));
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (figure.At(x, y).a == 0) continue;
            const Color own = figure.At(x, y).ToColor();
            bitmap.At(x, y) = Pixel::From(Lerp(kOutlineColor, own, own.a).WithAlpha(1));
            if (IsOnRim(figure, x, y)) Spread(bitmap, x, y, own.a, width);
        }
    }
    return bitmap;
}

Bitmap Photograph(DrawList list, const PortraitSettings& settings) {
    if (list.meshBatches.empty()) return Bitmap(settings.pixels, settings.pixels);
    const Quat rotation = Euler({settings.pitch, 180 + settings.yaw, 0});
    list.view = FrameModel(list, rotation, settings);

    const gl::StateKeeper keeper;
    auto& [smooth, readable] = *studio;
    smooth.Bind(settings.pixels, settings.pixels);
    RenderTarget::Clear({0, 0, 0, 0});
    WorldPainter::Paint(list, {.towardsSun = rotation * kSunInView, .ambient = Vec3(0.74f)});
    smooth.CopyTo(readable);
    return settings.outline > 0 ? Outlined(readable.Read(), settings.outline) : readable.Read();
}

}  // namespace

Shared<Sprite> MakePortrait(const Object& model, const PortraitSettings& settings) {
    DrawList list;
    SubmitModel(model, list);
    // The model may be gone by the time the picture is drawn, so a fault then is told by the path it had. The picture
    // then stays clear, and whatever shows it goes on.
    const auto paint = [list, settings, where = model.Describe()] {
        try {
            return Photograph(list, settings);
        } catch (const std::exception& fault) {
            Faults::Report(where, fault);
            return Bitmap(settings.pixels, settings.pixels);
        }
    };
    return Sprite::FromTexture(Texture::Deferred(settings.pixels, settings.pixels, paint));
}

Shared<Sprite> MakePortrait(const std::function<void(Object&)>& build, const PortraitSettings& settings) {
    Object& model = Prefab("Portrait", build).BuildInactive();
    Shared<Sprite> sprite = MakePortrait(model, settings);
    model.Destroy();
    return sprite;
}

}  // namespace engine
