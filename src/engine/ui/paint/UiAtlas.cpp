/*
 * Gathers pictures, letters and a white texel into one square sheet, so that they can share a
 * texture. Requests are looked up first; a new picture or letter is turned into premultiplied
 * pixels and given to Pack, which finds room along the skyline, queues a patch with a margin and
 * returns its place as fractions of the sheet. Pictures and letters that found no room are
 * remembered as such and not tried again. Opacity and the shown parts are worked out from the same
 * reduced pixels, so they match what was packed.
 */
#include "engine/ui/paint/UiAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr int kLargestPicture = 520;

// Premultiplies, and averages squares of `factor` pixels a side.
Bitmap Reduced(const Bitmap& source, int factor) {
    // A remainder is dropped, so 5 pixels halved give 2, but a side never falls below 1. In that
    // last case the squares may reach past the source, and the lookups below repeat its edge.
    Bitmap result(std::max(1, source.Width() / factor), std::max(1, source.Height() / factor));
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            glm::ivec4 sum(0);
            for (int i = 0; i < factor * factor; ++i) {
                const Pixel& pixel = source.At(std::min(x * factor + i % factor, source.Width() - 1),
                                               std::min(y * factor + i / factor, source.Height() - 1));
                // Weighting by alpha keeps the colour of clear pixels out of the mean. One opaque
                // red pixel among four gives 65025 / 1020, so red and alpha both become 63.
                sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 255) * int{pixel.a};
            }
            const glm::u8vec4 mean(sum / (255 * factor * factor));
            result.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return result;
}

// A picture is looked at in squares of this many to a side at most, and no smaller than kSmallestPart texels.
constexpr int kPartsAcross = 16;
constexpr int kSmallestPart = 4;

// Runs of squares along each row that hold a visible texel, or border one, since filtering reaches one texel across.
std::vector<Rect> FindShownParts(const Bitmap& pixels) {
    const Vec2i size{pixels.Width(), pixels.Height()};
    // Both divisions round up. A side of 100 gives squares of 7 and 15 of them; a side of 20 gives
    // 5 squares of the smallest size, 4.
    const Vec2i part = glm::max(Vec2i(kSmallestPart), (size + kPartsAcross - 1) / kPartsAcross);
    const Vec2i parts = (size + part - 1) / part;
    const auto shows = [&](int column, int row) {
        // The range runs from one texel before the square to one after it, cut to the bitmap.
        for (int y = std::max(row * part.y - 1, 0); y <= std::min((row + 1) * part.y, size.y - 1); ++y) {
            for (int x = std::max(column * part.x - 1, 0); x <= std::min((column + 1) * part.x, size.x - 1); ++x) {
                const Pixel& pixel = pixels.At(x, y);
                if (pixel.a != 0 || pixel.r != 0 || pixel.g != 0 || pixel.b != 0) return true;
            }
        }
        return false;
    };
    // The last square may hang over the edge, as 15 times 7 is 105 for a side of 100, so the
    // corner is held to the bitmap.
    const auto uvOf = [&](Vec2i texel) { return Vec2(glm::min(texel, size)) / Vec2(size); };

    std::vector<Rect> shown;
    for (int row = 0; row < parts.y; ++row) {
        for (int column = 0; column < parts.x; ++column) {
            if (!shows(column, row)) continue;
            // The inner loop moves the column to the end of the run, and the outer one goes on
            // from there.
            const int first = column;
            while (column + 1 < parts.x && shows(column + 1, row)) ++column;
            shown.push_back({uvOf({first * part.x, row * part.y}), uvOf({(column + 1) * part.x, (row + 1) * part.y})});
        }
    }
    return shown;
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

// Builds a table of running counts: the entry at x, y says how many texels left of x and above y
// in row order are not fully opaque. The extra first row and column stay 0, so the sum needs no
// special case at the edges.
Opacity::Opacity(const Bitmap& pixels) : size(pixels.Width(), pixels.Height()) {
    seeThroughBefore.assign(static_cast<std::size_t>((size.x + 1) * (size.y + 1)), 0);
    const auto at = [this](int x, int y) -> int& { return seeThroughBefore[y * (size.x + 1) + x]; };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (pixels.At(x, y).a != 255 ? 1 : 0);
        }
    }
}

bool Opacity::IsOpaque(const Rect& uv) const {
    if (seeThroughBefore.empty()) return false;
    // Filtering reaches one texel beyond the part.
    const Vec2 texels = Vec2(size);
    // On a side of 8, the part from 0.25 to 0.5 covers texels 2 to 4 and is widened to 1 to 5. The
    // clamp keeps the table lookups in range.
    const Vec2i low = glm::clamp(Vec2i(glm::floor(uv.min * texels)) - 1, Vec2i(0), size);
    const Vec2i high = glm::clamp(Vec2i(glm::ceil(uv.max * texels)) + 1, Vec2i(0), size);
    const auto at = [this](int x, int y) { return seeThroughBefore[y * (size.x + 1) + x]; };
    // The count within the part comes from its four corners, whatever its size: the two strips
    // before it are taken off, and their overlap, taken off twice, is added back.
    return at(high.x, high.y) - at(low.x, high.y) - at(high.x, low.y) + at(low.x, low.y) == 0;
}

std::optional<Rect> UiAtlas::Solid() {
    // The margin repeats the white texel round itself, so filtering finds nothing but white.
    if (!solid) solid = Pack(Bitmap(1, 1, {255, 255, 255, 255}));
    return solid;
}

std::optional<UiAtlas::PlacedPicture> UiAtlas::Picture(const Shared<Texture>& texture, int halvings) {
    // The shift comes before the comparison: a longer side of 2000 passes with two halvings, as
    // 500, but not with one, as 1000.
    if (!texture->IsFixed() || std::max(texture->Width(), texture->Height()) >> halvings > kLargestPicture) {
        return std::nullopt;
    }
    // The number of halvings is part of the key, so one texture used at two reductions takes two
    // places.
    const auto [entry, isNew] = pictures.try_emplace({texture.Pointer(), halvings});
    PackedPicture& packed = entry->second;
    if (isNew) {
        const Bitmap pixels = Reduced(texture->Pixels(), 1 << halvings);
        packed = {texture, Pack(pixels), FindShownParts(pixels), Opacity(pixels)};
    }
    if (!packed.uv) return std::nullopt;
    // The pointers lead into the stored entry and hold only as long as it does.
    return PlacedPicture{*packed.uv, &packed.shownParts, &packed.opacity};
}

const UiAtlas::Letter* UiAtlas::FindLetter(char32_t code) {
    const auto [entry, isNew] = letters.try_emplace(code);
    if (isNew) {
        const Font::DistanceField field = Font::MakeField(code);
        // The empty entry stays behind, so a character without a shape gets null from then on
        // without another field being made.
        if (field.distances.empty()) return nullptr;
        Bitmap pixels(field.width, field.height);
        // Distances fill the four channels alike, so a letter can share the sheet with pictures.
        std::ranges::transform(field.distances, pixels.Data(), [](std::uint8_t d) { return Pixel{d, d, d, d}; });
        if (const std::optional<Rect> uv = Pack(pixels)) entry->second = Letter{field.bounds, *uv};
    }
    return entry->second ? &*entry->second : nullptr;
}

// Bottom-left packing along the skyline: each piece goes where its top would be lowest, leftmost of equals.
std::optional<Vec2i> UiAtlas::FindRoom(Vec2i size) {
    if (size.x > kSize) return std::nullopt;
    std::optional<std::size_t> best;
    Vec2i bestCorner{0, kSize};
    for (std::size_t first = 0; first < skyline.size() && skyline[first].x + size.x <= kSize; ++first) {
        const int right = skyline[first].x + size.x;
        int bottom = 0;
        for (std::size_t span = first; span < skyline.size() && skyline[span].x < right; ++span) {
            // The piece rests on the highest span under it, and the gaps below are given up.
            bottom = std::max(bottom, skyline[span].top);
        }
        // The strict comparison keeps the leftmost of equally low places.
        if (bottom + size.y <= kSize && bottom < bestCorner.y) {
            best = first;
            bestCorner = {skyline[first].x, bottom};
        }
    }
    if (!best) return std::nullopt;

    // The piece's top replaces the skyline under it.
    const int right = bestCorner.x + size.x;
    // Suppose the spans are 30 wide at height 10 and 70 wide at height 4, and the piece is 50 by
    // 20. At x 0 it would rest at 10, at x 30 it rests at 4 and goes there. The second span is
    // then cut to start at 80 with a width of 20, and a span of width 50 at height 24 goes in
    // before it.
    auto next = skyline.begin() + static_cast<std::ptrdiff_t>(*best);
    while (next != skyline.end() && next->x + next->width <= right) next = skyline.erase(next);
    if (next != skyline.end() && next->x < right) {
        next->width -= right - next->x;
        next->x = right;
    }
    // Going in before what remains on the right keeps the spans ordered by x, without gaps or
    // overlaps, as the search above relies on.
    next = skyline.insert(next, {bestCorner.x, bestCorner.y + size.y, size.x});
    // Neighbours of one height become one span.
    if (next + 1 != skyline.end() && (next + 1)->top == next->top) {
        next->width += (next + 1)->width;
        skyline.erase(next + 1);
    }
    // Done after the right side, so that a width gained there is carried along when this span
    // joins the left one.
    if (next != skyline.begin() && (next - 1)->top == next->top) {
        (next - 1)->width += next->width;
        skyline.erase(next);
    }
    return bestCorner;
}

std::optional<Rect> UiAtlas::Pack(const Bitmap& pixels) {
    const Vec2i size{pixels.Width(), pixels.Height()};
    // Two more each way make room for the margin. On failure the skyline is unchanged, so a
    // smaller piece may still fit later.
    const std::optional<Vec2i> corner = FindRoom(size + 2);
    if (!corner) {
        overflowed = true;
        return std::nullopt;
    }
    patches.push_back({*corner, WithMargin(pixels)});
    // Leaves the margin out: a single texel packed at corner 10, 20 is found from 11, 21 to 12,
    // 22.
    return Rect{Vec2(*corner + 1) / float{kSize}, Vec2(*corner + 1 + size) / float{kSize}};
}

}  // namespace engine
