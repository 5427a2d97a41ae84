#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"

namespace engine {

class Texture;

// The property names that the engine itself reads.
inline constexpr std::string_view kColorProperty = "_Color";
inline constexpr std::string_view kTextureProperty = "_MainTex";
inline constexpr std::string_view kLightTintProperty = "_LightTint";
inline constexpr std::string_view kSpeedProperty = "_Speed";

enum class Shading {
    Lit,
    Unlit,
    // Adds its colour to what lies behind: sparks, beams, halos.
    Additive,
    // Is not drawn itself, but lights everything within the mesh's radius around it (seen from above) with the colour
    // "_LightTint", whose alpha is the strength. One such pool shines at a time.
    LightPool,
};

// Values by name, which a renderer lays over those of its material without making a copy of it.
// "_Color" and "_BaseColor" both name the main colour, "_MainTex" and "_BaseMap" the main texture.
class PropertyBlock {
public:
    void SetColor(std::string_view name, const Color& value);
    void SetFloat(std::string_view name, float value);
    void SetTexture(std::string_view name, Shared<Texture> value);
    std::optional<Color> FindColor(std::string_view name) const;
    std::optional<float> FindFloat(std::string_view name) const;
    // Transparent black, zero and null for a name that was never set.
    Color GetColor(std::string_view name) const { return FindColor(name).value_or(Color{0, 0, 0, 0}); }
    float GetFloat(std::string_view name) const { return FindFloat(name).value_or(0.0f); }
    Shared<Texture> GetTexture(std::string_view name) const;
    bool IsEmpty() const { return colors.empty() && floats.empty() && textures.empty(); }

private:
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Shared<Texture>, std::less<>> textures;
};

// How a surface looks. Colour, accent, saturation and glow travel with each instance, so materials that differ only in
// those are still drawn together.
//
//     Material::Make({.shading = Shading::Unlit, .color = {0, 0, 0.1f, 0.4f}, .sortingOrder = kGroundOrder})
struct Material {
    // Sorting orders of see-through things: the lower is drawn first.
    static constexpr int kGroundOrder = -30;
    static constexpr int kDecalOrder = -20;
    static constexpr int kShadowOrder = -10;
    static constexpr int kEffectOrder = 10;

    std::string name{};
    Shading shading = Shading::Lit;
    // Multiplies everything. An alpha below 1 makes the surface see-through.
    Color color{1, 1, 1, 1};
    // Multiplies the shapes built with Finish::Accent.
    Color accent{1, 1, 1, 1};
    // 0 drains the model's own colours to grey, before `color` is applied.
    float saturation = 1;
    // 1 keeps the full colour in any light.
    float glow = 0;
    Shared<Texture> texture{};
    // Repeats across the mesh; on a line, repeats per world unit.
    Vec2 tiling{1};
    // Blends even at full alpha, for the sake of see-through texels or vertices.
    bool transparent = false;
    bool doubleSided = false;
    // The mesh lies in layers, each drawn over those before it where they meet, as patches on a field. It is drawn
    // from its last triangle to its first, with ties in depth going to the first drawn: that shows the same, and
    // spares the depth test the pixels that upper layers hide.
    bool layered = false;
    int sortingOrder = 0;
    // All other named values. The float "_Speed" scrolls the texture along u, in repeats a second.
    PropertyBlock properties{};

    static Shared<Material> Make(Material material);
    // Lit and white: a model shows its vertex colours.
    static Shared<Material> Default();
    // A Shading::LightPool that starts dark.
    static Shared<Material> LightPool(Color tint);

    // By name, as in a PropertyBlock. The names of the main colour and texture reach the fields above.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    float GetFloat(std::string_view property) const { return properties.GetFloat(property); }
    void SetFloat(std::string_view property, float value) { properties.SetFloat(property, value); }
    Shared<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, Shared<Texture> value);
};

}  // namespace engine
