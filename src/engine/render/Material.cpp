/*
 * Stores and finds material values by name. Names pass through Canonical before they are compared
 * or stored, so that both spellings of the main colour or texture reach one value. Material keeps
 * those two in fields of its own and leaves the other names to its property block.
 */
#include "engine/render/Material.h"

#include "engine/core/Static.h"

namespace engine {
namespace {

struct Builtin {
    Shared<Material> plain = Material::Make({.name = "Default"});
};
Static<Builtin> builtin;

// The result may be a view of the caller's own text, so it must not outlive the argument; the
// setters copy it into a string to keep it.
std::string_view Canonical(std::string_view name) {
    if (name == "_BaseColor") return kColorProperty;
    if (name == "_BaseMap") return kTextureProperty;
    return name;
}

template <class T>
std::optional<T> Lookup(const std::map<std::string, T, std::less<>>& values, std::string_view name) {
    // The maps compare with std::less<>, which lets a string_view be looked up without building a
    // string.
    const auto found = values.find(Canonical(name));
    return found == values.end() ? std::nullopt : std::optional<T>(found->second);
}

}  // namespace

void PropertyBlock::SetColor(std::string_view name, const Color& value) {
    colors[std::string(Canonical(name))] = value;
}

void PropertyBlock::SetFloat(std::string_view name, float value) {
    floats[std::string(Canonical(name))] = value;
}

void PropertyBlock::SetTexture(std::string_view name, Shared<Texture> value) {
    textures[std::string(Canonical(name))] = std::move(value);
}

std::optional<Color> PropertyBlock::FindColor(std::string_view name) const {
    return Lookup(colors, name);
}

std::optional<float> PropertyBlock::FindFloat(std::string_view name) const {
    return Lookup(floats, name);
}

Shared<Texture> PropertyBlock::GetTexture(std::string_view name) const {
    return Lookup(textures, name).value_or(Shared<Texture>());
}

Shared<Material> Material::Make(Material material) {
    return MakeShared<Material>(std::move(material));
}

Shared<Material> Material::Default() {
    return builtin->plain;
}

Shared<Material> Material::LightPool(Color tint) {
    Shared<Material> material = Make({.name = "LightPool", .shading = Shading::LightPool});
    // The alpha of `tint` is dropped: the strength stays 0 until a colour with some alpha is set
    // under this name.
    material->SetColor(kLightTintProperty, {tint.r, tint.g, tint.b, 0});
    return material;
}

Color Material::GetColor(std::string_view property) const {
    return Canonical(property) == kColorProperty ? color : properties.GetColor(property);
}

void Material::SetColor(std::string_view property, const Color& value) {
    // The main colour must not go into `properties`, because GetColor looks for it only in the
    // field and would miss it there.
    if (Canonical(property) == kColorProperty) {
        color = value;
    } else {
        properties.SetColor(property, value);
    }
}

Shared<Texture> Material::GetTexture(std::string_view property) const {
    return Canonical(property) == kTextureProperty ? texture : properties.GetTexture(property);
}

void Material::SetTexture(std::string_view property, Shared<Texture> value) {
    if (Canonical(property) == kTextureProperty) {
        texture = std::move(value);
    } else {
        properties.SetTexture(property, std::move(value));
    }
}

}  // namespace engine
