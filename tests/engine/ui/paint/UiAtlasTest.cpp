#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/paint/UiAtlas.h"

using namespace engine;

namespace {

// A picture of 64 texels a side, looked at in squares of 4, clear but for a block of red.
Shared<Texture> PictureWithBlock(Vec2i from, Vec2i to) {
    Bitmap pixels(64, 64, {0, 0, 0, 0});
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) pixels.At(x, y) = {255, 0, 0, 255};
    }
    return Texture::FromBitmap(std::move(pixels));
}

TEST(UiAtlasTest, APictureIsShownOnlyWhereFilteringReachesAVisibleTexel) {
    UiAtlas atlas;
    // Texels 28 to 31 across fill one square; filtering reaches one texel into the squares on either side.
    const std::optional<UiAtlas::PlacedPicture> placed = atlas.Picture(PictureWithBlock({28, 28}, {31, 35}), 0);
    ASSERT_TRUE(placed);
    ASSERT_EQ(placed->shownParts->size(), 4u);
    for (int row = 0; row < 4; ++row) {
        const Rect& part = (*placed->shownParts)[row];
        EXPECT_EQ(part.min, Vec2(24, 24 + 4 * row) / 64.0f);
        EXPECT_EQ(part.max, Vec2(36, 28 + 4 * row) / 64.0f);
    }
}

TEST(UiAtlasTest, WholeAndEmptyPicturesAreShownWholeOrNotAtAll) {
    UiAtlas atlas;
    const auto parts = [&](Bitmap pixels) {
        return *atlas.Picture(Texture::FromBitmap(std::move(pixels)), 0)->shownParts;
    };
    EXPECT_TRUE(parts(Bitmap(64, 64, {0, 0, 0, 0})).empty());
    const std::vector<Rect> whole = parts(Bitmap(64, 64, {10, 20, 30, 40}));
    ASSERT_EQ(whole.size(), 16u);
    for (const Rect& row : whole) EXPECT_EQ(row.Size(), Vec2(1, 1 / 16.0f));
    // Halving averages the picture first, and is looked at as it is packed.
    const std::optional<UiAtlas::PlacedPicture> halved = atlas.Picture(PictureWithBlock({0, 0}, {1, 1}), 1);
    ASSERT_EQ(halved->shownParts->size(), 1u);
    EXPECT_EQ((*halved->shownParts)[0], (Rect{Vec2(0), Vec2(4 / 32.0f)}));
}

}  // namespace
