#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Texture;

// Which texels of a picture are wholly opaque, so that what lies under it need not be drawn.
class Opacity {
public:
    Opacity() = default;
    explicit Opacity(const Bitmap& pixels);
    // Whether filtering anywhere in this part of the picture's uv space yields opaque pixels only.
    bool IsOpaque(const Rect& uv) const;

private:
    Vec2i size{0};
    // For each corner of the texel grid, how many texels below and left of it let anything through.
    std::vector<int> seeThroughBefore;
};

// Packs every letter and small picture that the interface shows into one texture, as they are first asked for, so that
// a whole screen is one draw call. It only keeps the books; the renderer uploads the patches it produces.
class UiAtlas {
public:
    static constexpr int kSize = 2048;

    // Premultiplied pixels waiting to be uploaded.
    struct Patch {
        Vec2i corner;
        Bitmap pixels;
    };
    struct Letter {
        Rect bounds;  // in ems
        Rect uv;
    };
    struct PlacedPicture {
        Rect uv;
        // The rectangles of the picture's own uv space outside which filtering yields nothing but clear pixels, so
        // that a large picture that is mostly clear costs only what it shows. Valid until the atlas starts afresh.
        const std::vector<Rect>* shownParts;
        const Opacity* opacity;
    };

    // Each of these is null when the atlas is full, or cannot hold such a thing.
    std::optional<Rect> Solid();
    // The texture at its size halved `halvings` times.
    std::optional<PlacedPicture> Picture(const Shared<Texture>& texture, int halvings);
    const Letter* FindLetter(char32_t code);

    // Whether something failed to fit since the last call. What failed is remembered as not in the atlas, and not
    // tried again until the atlas starts afresh.
    bool TakeOverflow() { return std::exchange(overflowed, false); }
    std::vector<Patch> TakePatches() { return std::exchange(patches, {}); }

private:
    // Over [x, x + width) of the atlas, everything below `top` is taken.
    struct Span {
        int x;
        int top;
        int width;
    };
    struct PackedPicture {
        Shared<Texture> texture;  // keeps its address from being used again
        std::optional<Rect> uv;
        std::vector<Rect> shownParts;
        Opacity opacity;
    };

    std::optional<Vec2i> FindRoom(Vec2i size);
    std::optional<Rect> Pack(const Bitmap& pixels);

    std::vector<Span> skyline{{0, 0, kSize}};
    std::vector<Patch> patches;
    std::optional<Rect> solid;
    std::map<std::pair<const Texture*, int>, PackedPicture> pictures;
    std::unordered_map<char32_t, std::optional<Letter>> letters;
    bool overflowed = false;
};

}  // namespace engine
