#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Shared.h"

namespace engine {

class Texture;

// The margins of a nine-slice picture that keep their size when it is stretched, in the units of Sprite::size.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A picture for the interface or for a SpriteRenderer: a whole texture with a natural size.
struct Sprite {
    std::string name{};
    Shared<Texture> texture{};
    // In reference pixels. The texture may be finer.
    Vec2 size{0};
    SpriteBorder border{};

    static Shared<Sprite> FromTexture(Shared<Texture> texture, SpriteBorder border = {});
    // The size is the drawing's viewBox. An attribute data-border="left bottom right top" (or a single number) on the
    // <svg> element gives the border. Null when the text has no viewBox.
    static Shared<Sprite> FromSvg(std::string name, std::string svg);
};

// Finds sprites by address. "icons/sword.png" (the ending is optional) is the sprite registered under that address, or
// else the asset "icons/sword.svg". An address always gives the same sprite.
class Sprites {
public:
    using Factory = std::function<Shared<Sprite>()>;
    // Receives null when there is no such sprite.
    using Receiver = std::function<void(Shared<Sprite>)>;

    // Puts a generated sprite, such as a portrait, under an address. It is made when first asked for.
    static void Register(std::string_view address, Factory make);
    static bool Exists(std::string_view address);
    // Null when there is none.
    static Shared<Sprite> Find(std::string_view address);
    // For a sprite that has to be there: a missing one is logged as an error, and null.
    static Shared<Sprite> Get(std::string_view address);
    // Calls back later in this frame or in the next, in the order asked. The receiver should hold Refs, and check them.
    static void LoadAsync(std::string_view address, Receiver receive);

    // The frame loop's part: answers the waiting loads.
    static void DeliverLoads();
};

}  // namespace engine
