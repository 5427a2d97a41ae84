/*
 * Records where the object has been as a list of ageing marks and draws them as one ribbon, with
 * width and colour taken from each mark's age.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    for (Mark& mark : marks) mark.age += Time::Delta();
    std::erase_if(marks, [&](const Mark& mark) { return mark.age >= time; });
    const Vec3 here = Owner().Position();
    // The first mark is laid at once; after that, an object at rest adds none until the old ones
    // have expired.
    if (marks.empty() || glm::distance(marks.back().position, here) >= minVertexDistance) marks.push_back({here, 0});
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::Submit(DrawList& list) const {
    if (marks.empty() || time <= 0) return;
    // A cut through the middle of the disc gives the streak soft sides, in the particles' draw call.
    const Rect uvs = EffectShapeUvs(EffectShape::Disc);
    const float u = (uvs.min.x + uvs.max.x) / 2;
    std::vector<RibbonPoint> points;
    const auto add = [&](Vec3 position, float age) {
        // With a time of 0.25, a mark aged 0.125 is halfway: a width of 0.075 by default.
        points.push_back({position, Lerp(startWidth, endWidth, age / time), Lerp(startColor, endColor, age / time), u});
    };
    for (const Mark& mark : marks) add(mark.position, mark.age);
    // Joins the streak to the object, which may have moved less than minVertexDistance since the
    // last mark.
    if (Owner().Position() != marks.back().position) add(Owner().Position(), 0);
    list.AddRibbon({EffectShapeTexture(), uvs, additive, Material::kEffectOrder}, points, false);
}

}  // namespace engine
