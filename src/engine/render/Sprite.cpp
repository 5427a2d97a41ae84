/*
 * Turns addresses into shared sprites, made on demand and then kept in one catalogue. A lookup
 * strips the ending from the address, tries the sprites already made, then a registered factory,
 * then an SVG asset. An SVG is only measured at that point, and its drawing is left to a deferred
 * texture. Asynchronous requests wait in the same catalogue until DeliverLoads looks them up in
 * the ordinary way.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Small drawings are often shown enlarged, so they get more pixels than their natural size.
constexpr float kLeastRasterSide = 256;

struct Load {
    std::string address;
    Sprites::Receiver receive;
};

struct Catalogue {
    std::map<std::string, Sprites::Factory, std::less<>> factories;
    std::map<std::string, Shared<Sprite>, std::less<>> made;
    std::vector<Load> loads;
};
Static<Catalogue> catalogue;

// Both "icons/sword.png" and "icons/sword.svg" become "icons/sword", the form in which the
// catalogue's maps are keyed. A lookup that skipped this step would miss them.
std::string KeyOf(std::string_view address) {
    for (const std::string_view ending : {".png", ".svg"}) {
        if (address.ends_with(ending)) address.remove_suffix(ending.size());
    }
    return std::string(address);
}

// The numbers in an attribute of the <svg> element.
std::vector<float> RootNumbers(std::string_view svg, const std::string& attribute) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const std::size_t found = root.find(attribute + "=");
    if (found == std::string_view::npos) return {};

    std::string rest(root.substr(found + attribute.size()));
    std::replace(rest.begin(), rest.end(), ',', ' ');
    std::istringstream stream(rest);
    stream.ignore(2);  // The equals sign and the opening quote. The closing one ends the reading.
    std::vector<float> numbers;
    // Reading stops at the first thing that is not a number, so "0 0 64 32" gives four values and
    // an empty attribute none.
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

SpriteBorder BorderOf(std::string_view svg) {
    const std::vector<float> sides = RootNumbers(svg, "data-border");
    if (sides.size() == 1) return {sides[0], sides[0], sides[0], sides[0]};
    // The order is that of SpriteBorder's fields: left, bottom, right, top. Any count other than
    // one or four leaves the border empty.
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    return {};
}

Shared<Sprite> Make(const std::string& key) {
    // A factory comes before an asset of the same key, so registering one replaces the drawing.
    if (const auto factory = catalogue->factories.find(key); factory != catalogue->factories.end()) {
        return factory->second();
    }
    const auto svg = Assets::Find(key + ".svg");
    return svg ? Sprite::FromSvg(key, std::string(*svg)) : Shared<Sprite>();
}

}  // namespace

Shared<Sprite> Sprite::FromTexture(Shared<Texture> texture, SpriteBorder border) {
    return MakeShared<Sprite>(
        Sprite{.texture = texture, .size = Vec2(texture->Width(), texture->Height()), .border = border});
}

Shared<Sprite> Sprite::FromSvg(std::string name, std::string svg) {
    const std::vector<float> box = RootNumbers(svg, "viewBox");
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) return {};
    const Vec2 size{box[2], box[3]};
    // Rounded up to a whole factor. A 64 by 32 drawing gets 4 and becomes 256 by 128 pixels; one
    // of 512 by 512 gets 1 and keeps its size.
    const float fineness = std::ceil(kLeastRasterSide / std::max(size.x, size.y));
    const Vec2i pixels = glm::ceil(size * fineness);

    // Runs long after this function has returned, so it holds copies of the text, name and size. A
    // drawing that fails becomes a single pixel, since the texture needs some bitmap.
    const auto rasterise = [=] {
        std::optional<Bitmap> bitmap = Bitmap::FromSvg(svg, pixels.x, pixels.y);
        if (!bitmap) LOG_ERROR("Cannot draw the sprite {}", name);
        return std::move(bitmap).value_or(Bitmap(1, 1));
    };
    return MakeShared<Sprite>(Sprite{name, Texture::Deferred(pixels.x, pixels.y, rasterise), size, BorderOf(svg)});
}

void Sprites::Register(std::string_view address, Factory make) {
    const std::string key = KeyOf(address);
    catalogue->factories[key] = std::move(make);
    // Otherwise Find would go on returning the sprite made before. Those who already hold that one
    // keep it.
    catalogue->made.erase(key);
}

bool Sprites::Exists(std::string_view address) {
    const std::string key = KeyOf(address);
    // A factory counts without being run, so Find can still return null if the factory does.
    return catalogue->factories.contains(key) || Assets::Find(key + ".svg");
}

Shared<Sprite> Sprites::Find(std::string_view address) {
    const std::string key = KeyOf(address);
    if (const auto known = catalogue->made.find(key); known != catalogue->made.end()) return known->second;
    Shared<Sprite> sprite = Make(key);
    // A miss is not remembered, so an address can be registered after a failed lookup and then be
    // found.
    if (!sprite) return {};
    if (sprite->name.empty()) sprite->name = key;
    return catalogue->made[key] = sprite;
}

Shared<Sprite> Sprites::Get(std::string_view address) {
    Shared<Sprite> sprite = Find(address);
    if (!sprite) LOG_ERROR("There is no sprite at {}", address);
    return sprite;
}

void Sprites::LoadAsync(std::string_view address, Receiver receive) {
    catalogue->loads.push_back({std::string(address), std::move(receive)});
}

void Sprites::DeliverLoads() {
    // The list is taken out first, because a receiver may call LoadAsync and so add to it. Such a
    // request waits for the next call.
    for (const Load& load : std::exchange(catalogue->loads, {})) {
        Guard(nullptr, [&] { load.receive(Find(load.address)); });
    }
}

}  // namespace engine
