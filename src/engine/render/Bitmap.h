#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// A colour as it is stored in bitmaps and vertices: a byte a channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

// A picture in main memory, with straight alpha. Row 0 is the bottom one, like the screen's and like v = 0.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int bitmapWidth, int bitmapHeight, Pixel fill = {});

    // Asks `paint` for the colour at the centre of every pixel, in coordinates from 0 to 1.
    static Bitmap Painted(int width, int height, const std::function<Color(Vec2 uv)>& paint);
    // Nothing when the text is not a drawing. The drawing keeps its proportions, so the bitmap may be smaller.
    static std::optional<Bitmap> FromSvg(std::string_view svg, int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels.at(Index(x, y)); }
    const Pixel& At(int x, int y) const { return pixels.at(Index(x, y)); }
    Pixel* Data() { return pixels.data(); }
    const std::vector<Pixel>& Pixels() const { return pixels; }

    // Logs the reason and answers false when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
