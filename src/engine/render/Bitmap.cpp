/*
 * Makes pictures from a fill, a paint function or SVG text, and writes them as PNG. SDL's surfaces
 * start at the top row and bitmaps at the bottom one, so FromSvg and SavePng copy row by row
 * through RowFromBottom.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

// SDL counts rows from the top.
void* RowFromBottom(const SDL_Surface& surface, int y) {
    // The pitch is in bytes and may exceed the width of the pixels, hence the step over chars.
    // With h = 4, y = 0 gives SDL's row 3.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

std::uint8_t ToByte(float channel) {
    // Adding 0.5 rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128. Negative channels and NaN
    // fail the test and give 0.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Index already needs the clamped width here, so width must stay declared before pixels.
Bitmap::Bitmap(int bitmapWidth, int bitmapHeight, Pixel fill)
    : width(std::max(bitmapWidth, 0)), height(std::max(bitmapHeight, 0)), pixels(Index(0, height), fill) {}

Bitmap Bitmap::Painted(int width, int height, const std::function<Color(Vec2)>& paint) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = Pixel::From(paint((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) return std::nullopt;
    const SurfacePtr drawn = Own(IMG_LoadSizedSVG_RW(stream, width, height));
    SDL_RWclose(stream);
    if (!drawn) return std::nullopt;
    // RGBA32 puts the bytes in the order of Pixel's fields on any machine, which the memcpy below
    // relies on.
    const SurfacePtr surface = Own(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || surface->w == 0) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.At(0, y), RowFromBottom(*surface, y), bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::string& path) const {
    const SurfacePtr surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface && width > 0) {
        for (int y = 0; y < height; ++y) std::memcpy(RowFromBottom(*surface, y), &At(0, y), width * sizeof(Pixel));
        if (IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    }
    LOG_ERROR("Cannot write the picture {}: {}", path, SDL_GetError());
    return false;
}

}  // namespace engine
