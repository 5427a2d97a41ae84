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

namespace {

// Whether two placed pictures, with the margin of one texel that each keeps around it, share any texel.
bool Overlap(const Rect& a, const Rect& b) {
    const float margin = 1.0f / UiAtlas::kSize;
    return a.min.x - margin < b.max.x + margin && b.min.x - margin < a.max.x + margin &&
           a.min.y - margin < b.max.y + margin && b.min.y - margin < a.max.y + margin;
}

TEST(UiAtlasTest, PicturesOfManySizesFillMostOfTheAtlasWithoutOverlapping) {
    UiAtlas atlas;
    std::vector<Shared<Texture>> textures;
    std::vector<Rect> placed;
    long area = 0;
    // Widths and heights all different, as the icons, panels and glows of a busy page are, to two thirds of the atlas.
    for (int i = 0; area < UiAtlas::kSize * UiAtlas::kSize * 2 / 3; ++i) {
        const Vec2i size{40 + i * 73 % 300, 30 + i * 137 % 400};
        area += long{size.x + 2} * (size.y + 2);
        textures.push_back(Texture::FromBitmap(Bitmap(size.x, size.y, {255, 255, 255, 255})));
        const std::optional<UiAtlas::PlacedPicture> picture = atlas.Picture(textures.back(), 0);
        ASSERT_TRUE(picture) << "picture " << i << " of " << size.x << " x " << size.y;
        EXPECT_EQ(picture->uv.Size() * float{UiAtlas::kSize}, Vec2(size));
        EXPECT_GE(picture->uv.min.x, 0);
        EXPECT_GE(picture->uv.min.y, 0);
        EXPECT_LE(picture->uv.max.x, 1);
        EXPECT_LE(picture->uv.max.y, 1);
        for (const Rect& other : placed) ASSERT_FALSE(Overlap(picture->uv, other)) << "picture " << i;
        placed.push_back(picture->uv);
    }
    EXPECT_FALSE(atlas.TakeOverflow());
}

TEST(UiAtlasTest, WhatDoesNotFitIsToldOnceAndNotTriedAgain) {
    UiAtlas atlas;
    std::vector<Shared<Texture>> textures;
    // Three of these fit across, three up.
    for (int i = 0; i < 10; ++i) textures.push_back(Texture::FromBitmap(Bitmap(520, 520, {0, 0, 0, 255})));
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(atlas.Picture(textures[i], 0));
    EXPECT_FALSE(atlas.TakeOverflow());
    EXPECT_FALSE(atlas.Picture(textures[9], 0));
    EXPECT_TRUE(atlas.TakeOverflow());
    EXPECT_FALSE(atlas.TakeOverflow());
    // Asked for again, in a later frame, it is known not to fit: the atlas need not start afresh for it.
    EXPECT_FALSE(atlas.Picture(textures[9], 0));
    EXPECT_FALSE(atlas.TakeOverflow());
    // Halved, it is another picture, and finds room.
    EXPECT_TRUE(atlas.Picture(textures[9], 2));
    EXPECT_FALSE(atlas.TakeOverflow());
}

}  // namespace
