#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Static.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

// With the sky's light, this brings level ground at noon to about its painted colour.
constexpr float kSunShare = 0.48f;

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

Static<Roster<Light>> roster;

}  // namespace

Lighting Light::Current() {
    const Light* light = roster->First();
    if (!light) return {};
    const float daylight = InverseLerp(light->duskIntensity, 1, light->intensity);
    return {.towardsSun = -light->Owner().Forward(),
            .sun = Rgb(light->color) * (kSunShare * std::max(light->intensity, 0.0f)),
            .ambient = Rgb(Lerp(light->duskAmbient, light->dayAmbient, daylight))};
}

void Light::OnEnable() {
    roster->Add(*this);
}

void Light::OnDisable() {
    roster->Remove(*this);
}

}  // namespace engine
