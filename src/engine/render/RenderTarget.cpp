/*
 * Draws go into renderbuffers that Bind sizes, and most copies out go through Blit. Bind has to
 * come first, since it sets the width and height that the copies and Read go by. Blitting a smooth
 * target into a hard one resolves its samples, after which Read can fetch the pixels. Clear and
 * Read both take the stored colours as premultiplied by alpha.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Every OpenGL ES 3 driver offers this many.
constexpr int kSmoothSamples = 4;

// Red 64 at alpha 128 becomes 64 * 255 / 128 = 127. A channel above its alpha would pass 255 and
// wrap in the cast, hence the cap.
void Unpremultiply(Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));
    }
}

}  // namespace

void RenderTarget::Bind(int pixelWidth, int pixelHeight) {
    // Compared before the fields are overwritten. A target that fits keeps its storage and its old
    // picture, so a new frame starts with Clear.
    const bool fits = framebuffer.Exists() && width == pixelWidth && height == pixelHeight;
    width = pixelWidth;
    height = pixelHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, width, height);
    if (fits) return;
    Attach(colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    Attach(depthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::Attach(gl::Handle& buffer, unsigned format, unsigned attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // Zero samples gives plain storage, which glReadPixels can read.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, edges == Edges::Smooth ? kSmoothSamples : 0, format, width,
                                     height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void RenderTarget::Blit(unsigned destination) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Both rectangles are the same, as resolving a multisampled source demands.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void RenderTarget::CopyTo(RenderTarget& other) {
    other.Bind(width, height);
    Blit(other.framebuffer.Name());
}

void RenderTarget::CopyTo(Texture& texture) {
    const unsigned textureName = texture.GlName();
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName, 0);
    Blit(textureFramebuffer.Name());
}

void RenderTarget::CopyToWindow() {
    Blit(0);
}

void RenderTarget::CopyFromBound(int pixelWidth, int pixelHeight) {
    GLint bound = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    // Bind replaces both the framebuffer and the viewport, so the two are noted before it.
    Bind(pixelWidth, pixelHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void RenderTarget::CopyToBound() {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    Blit(static_cast<GLuint>(bound));
}

Bitmap RenderTarget::Read() {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    std::for_each_n(bitmap.Data(), bitmap.Pixels().size(), Unpremultiply);
    return bitmap;
}

void RenderTarget::BindWindow(int pixelWidth, int pixelHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixelWidth, pixelHeight);
}

void RenderTarget::Clear(const Color& color) {
    // glClear obeys the scissor rectangle and the depth mask, so leftovers of either would leave
    // parts uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
