/*
 * Keeps a picture's pixels in main memory and its copy on the graphics card in step. A texture
 * starts with a bitmap or with a source that makes one; Pixels runs the source once, and Bind
 * uploads whatever is new or edited. Deferred textures also wait in a shared queue, from which
 * PrepareNext works out one at a time.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <deque>

#include "engine/core/Static.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

struct Builtin {
    Shared<Texture> white = Texture::FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}), {.mipmaps = false});
};
Static<Builtin> builtin;
// Weak, so that waiting in the queue does not keep alive a texture that nobody uses any more.
Static<std::deque<std::weak_ptr<Texture>>> deferred;

std::vector<Pixel> Premultiplied(std::vector<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain
        // division would give 1.
        const auto scale = [&](std::uint8_t value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
    return pixels;
}

}  // namespace

Texture::Texture(int pixelWidth, int pixelHeight, Source pixelSource, TextureSampling textureSampling)
    : width(pixelWidth), height(pixelHeight), source(std::move(pixelSource)), sampling(textureSampling) {}

Shared<Texture> Texture::Deferred(int width, int height, Source source, TextureSampling sampling) {
    auto texture = std::make_shared<Texture>(width, height, std::move(source), sampling);
    std::erase_if(*deferred, [](const std::weak_ptr<Texture>& waiting) { return waiting.expired(); });
    deferred->push_back(texture);
    return texture;
}

void Texture::PrepareNext() {
    while (!deferred->empty()) {
        const std::shared_ptr<Texture> texture = deferred->front().lock();
        deferred->pop_front();
        // Textures that are gone, or were shown or edited meanwhile, cost nothing, so they do not
        // use up this call's turn.
        if (!texture || !texture->source) continue;
        texture->Pixels();
        return;
    }
}

Shared<Texture> Texture::FromBitmap(Bitmap bitmap, TextureSampling sampling) {
    auto texture = MakeShared<Texture>(bitmap.Width(), bitmap.Height(), nullptr, sampling);
    texture->bitmap = std::move(bitmap);
    return texture;
}

Shared<Texture> Texture::Painted(int width, int height, std::function<Color(Vec2)> paint, TextureSampling sampling) {
    return Deferred(
        width, height, [=] { return Bitmap::Painted(width, height, paint); }, sampling);
}

Shared<Texture> Texture::Target(int width, int height) {
    auto texture = MakeShared<Texture>(
        width, height, [=] { return Bitmap(width, height); }, TextureSampling{.mipmaps = false});
    texture->fixed = false;
    return texture;
}

Shared<Texture> Texture::White() {
    return builtin->white;
}

const Bitmap& Texture::Pixels() {
    // The source is cleared before it runs, so it runs only once, and a call to Pixels from inside
    // it does not start it again.
    if (source) bitmap = std::exchange(source, nullptr)();
    return bitmap;
}

Bitmap& Texture::Edit() {
    Pixels();
    fixed = false;
    // Upload clears this, so writing through a reference kept from before a Bind goes unseen until
    // Edit is called again.
    changed = true;
    return bitmap;
}

void Texture::Bind(int unit) {
    // First, because a portrait draws itself here and binds textures of its own.
    Pixels();
    const bool stale = changed || !handle.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle.Name());
    // Upload works on whichever texture is bound to the active unit, so it has to come after the
    // two calls above.
    if (stale) Upload();
}

unsigned Texture::GlName() {
    Bind();
    return handle.Name();
}

void Texture::Upload() {
    changed = false;
    // The source may return a bitmap of another size than was announced, and from here on the real
    // size counts.
    width = bitmap.Width();
    height = bitmap.Height();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(bitmap.Pixels()).data());
    Renderer::CountUpload(width * height);
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two mipmap levels would double a software rasteriser's work for each pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
