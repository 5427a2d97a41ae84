#pragma once

#include <functional>
#include <memory>

#include "engine/core/Shared.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Gl.h"

namespace engine {

struct TextureSampling {
    bool repeat = false;
    // Worth switching off for a texture that changes often or is always shown at its own size.
    bool mipmaps = true;
};

// A picture that shaders can sample. Its pixels are worked out only once frames are being drawn, and handed to the
// graphics card when it is first shown. Shaders see it with premultiplied alpha, and v = 0 at the bottom.
class Texture {
public:
    using Source = std::function<Bitmap()>;

    Texture(int pixelWidth, int pixelHeight, Source pixelSource, TextureSampling textureSampling = {});

    // For pixels that are dear to work out: PrepareNext gets round to them, unless they are shown before.
    static Shared<Texture> Deferred(int width, int height, Source source, TextureSampling sampling = {});
    static Shared<Texture> FromBitmap(Bitmap bitmap, TextureSampling sampling = {});
    // See Bitmap::Painted.
    static Shared<Texture> Painted(int width, int height, std::function<Color(Vec2 uv)> paint,
                                   TextureSampling sampling = {});
    // An empty texture for a camera to draw into (Camera::targetTexture).
    static Shared<Texture> Target(int width, int height);
    static Shared<Texture> White();

    // Works out the pixels of the oldest deferred texture that has none yet. At one a frame, a scene's pictures are
    // ready before its loading screen has gone, and no screen stalls when it first opens.
    static void PrepareNext();

    int Width() const { return width; }
    int Height() const { return height; }
    // The pixels in main memory, to be changed. They are uploaded again before the next draw.
    Bitmap& Edit();

    // False once the picture may change: after Edit, and for a Target.
    bool IsFixed() const { return fixed; }

    // For code that draws: the pixels. A portrait's are drawn here, which needs a GL context.
    const Bitmap& Pixels();
    // Uploads if need be and binds to a texture unit, which is left the active one.
    void Bind(int unit = 0);
    unsigned GlName();

private:
    void Upload();

    int width;
    int height;
    Source source;
    TextureSampling sampling;
    Bitmap bitmap;
    bool fixed = true;
    bool changed = false;
    gl::Handle handle{gl::Kind::Texture};
};

}  // namespace engine
