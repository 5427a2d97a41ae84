#include "engine/ui/paint/UiAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr int kLargestPicture = 520;
// Shelves come in heights that are multiples of this, so that similar things share one.
constexpr int kShelfStep = 16;

// Premultiplies, and averages squares of `factor` pixels a side.
Bitmap Reduced(const Bitmap& source, int factor) {
    Bitmap result(std::max(1, source.Width() / factor), std::max(1, source.Height() / factor));
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            glm::ivec4 sum(0);
            for (int i = 0; i < factor * factor; ++i) {
                const Pixel& pixel = source.At(std::min(x * factor + i % factor, source.Width() - 1),
                                               std::min(y * factor + i / factor, source.Height() - 1));
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 255) * int{pixel.a};
            }
            const glm::u8vec4 mean(sum / (255 * factor * factor));
            result.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return result;
}

// Repeats the outermost pixels once more, so that filtering never reaches a neighbour.
Bitmap WithMargin(const Bitmap& source) {
    Bitmap result(source.Width() + 2, source.Height() + 2);
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            result.At(x, y) = source.At(Clamp(x - 1, 0, source.Width() - 1), Clamp(y - 1, 0, source.Height() - 1));
        }
    }
    return result;
}

}  // namespace

std::optional<Rect> UiAtlas::Solid() {
    if (!solid) solid = Pack(Bitmap(1, 1, {255, 255, 255, 255}));
    return solid;
}

std::optional<Rect> UiAtlas::Picture(const Shared<Texture>& texture, int halvings) {
    if (!texture->IsFixed() || std::max(texture->Width(), texture->Height()) >> halvings > kLargestPicture) {
        return std::nullopt;
    }
    const auto [entry, isNew] = pictures.try_emplace({texture.Pointer(), halvings});
    if (isNew) entry->second = {texture, Pack(Reduced(texture->Pixels(), 1 << halvings))};
    return entry->second.uv;
}

const UiAtlas::Letter* UiAtlas::FindLetter(char32_t code) {
    const auto [entry, isNew] = letters.try_emplace(code);
    if (isNew) {
        const Font::DistanceField field = Font::MakeField(code);
        if (field.distances.empty()) return nullptr;
        Bitmap pixels(field.width, field.height);
        std::ranges::transform(field.distances, pixels.Data(), [](std::uint8_t d) { return Pixel{d, d, d, d}; });
        if (const std::optional<Rect> uv = Pack(pixels)) entry->second = Letter{field.bounds, *uv};
    }
    return entry->second ? &*entry->second : nullptr;
}

std::optional<Vec2i> UiAtlas::FindRoom(Vec2i size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height != height || shelf.used + size.x > kSize) continue;
        shelf.used += size.x;
        return Vec2i(shelf.used - size.x, shelf.bottom);
    }
    const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
    if (bottom + height > kSize) return std::nullopt;
    shelves.push_back({bottom, height, size.x});
    return Vec2i(0, bottom);
}

std::optional<Rect> UiAtlas::Pack(const Bitmap& pixels) {
    const Vec2i size{pixels.Width(), pixels.Height()};
    const std::optional<Vec2i> corner = FindRoom(size + 2);
    if (!corner) {
        overflowed = true;
        return std::nullopt;
    }
    patches.push_back({*corner, WithMargin(pixels)});
    return Rect{Vec2(*corner + 1) / float{kSize}, Vec2(*corner + 1 + size) / float{kSize}};
}

}  // namespace engine
