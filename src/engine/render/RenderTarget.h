#pragma once

#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Gl.h"

namespace engine {

class Texture;

// A framebuffer with colour and depth, to draw into away from the window.
class RenderTarget {
public:
    enum class Edges { Hard, Smooth };

    explicit RenderTarget(Edges targetEdges) : edges(targetEdges) {}

    // Makes this the framebuffer drawn into, at the given size.
    void Bind(int pixelWidth, int pixelHeight);
    // These leave the destination bound. A smooth target cannot be read or shown itself: copy it to a hard one.
    void CopyTo(RenderTarget& other);
    void CopyTo(Texture& texture);
    void CopyToWindow();
    // Takes a copy of the framebuffer that is bound, at the given size, and leaves that one bound, viewport and all.
    void CopyFromBound(int pixelWidth, int pixelHeight);
    // Copies this one into the framebuffer that is bound, which stays bound.
    void CopyToBound();
    // With straight alpha.
    Bitmap Read();

    // Binds the window's framebuffer instead.
    static void BindWindow(int pixelWidth, int pixelHeight);
    // Clears whichever is bound.
    static void Clear(const Color& color);

private:
    void Attach(gl::Handle& buffer, unsigned format, unsigned attachment);
    void Blit(unsigned destination);

    Edges edges;
    int width = 0;
    int height = 0;
    gl::Handle framebuffer{gl::Kind::Framebuffer};
    gl::Handle textureFramebuffer{gl::Kind::Framebuffer};
    gl::Handle colorBuffer{gl::Kind::Renderbuffer};
    gl::Handle depthBuffer{gl::Kind::Renderbuffer};
};

}  // namespace engine
