#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// The engine's own helpers over OpenGL ES, for code that draws. Apart from constructors and destructors, everything
// here needs a current context, so it may only be called while a frame is drawn.
namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

struct Ledger;

// Owns one GL object, made on first use. It may be destroyed at any time, with or without a context, and may outlive
// the context: it then counts as empty again.
class Handle {
public:
    explicit Handle(Kind objectKind) : kind(objectKind) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Reset(); }

    // False before the first Name() and after the context has gone: whatever the object held must be made anew.
    bool Exists() const { return !ledger.expired(); }
    unsigned Name();
    void Reset();

private:
    Kind kind;
    unsigned name = 0;
    std::weak_ptr<Ledger> ledger;
};

// A shader program built on first use from the assets "shaders/NAME.vert" and "shaders/NAME.frag". The files carry no
// version line: it is put in front of them, with a #define for each switch. Attributes use layout(location = N).
class Program {
public:
    explicit Program(std::string shaderName, std::vector<std::string> shaderSwitches = {});

    void Use();
    // These act on the program in use. A uniform that the shader lacks is ignored.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, const Mat4& value);

private:
    void Build();
    int Location(const char* uniform);

    std::string name;
    std::vector<std::string> switches;
    Handle program{Kind::Program};
};

enum class Format { Floats, UnitBytes };
enum class Rate { PerVertex, PerInstance };

// Points an attribute of the bound vertex array into the bound array buffer.
void SetAttribute(unsigned location, int components, Format format, std::size_t stride, std::size_t offset,
                  Rate rate = Rate::PerVertex);

// Enables or disables a capability such as GL_BLEND.
void Switch(unsigned capability, bool on);

// Puts back, when it goes, the state that drawing into another framebuffer disturbs.
class StateKeeper {
public:
    StateKeeper();
    StateKeeper(const StateKeeper&) = delete;
    StateKeeper& operator=(const StateKeeper&) = delete;
    ~StateKeeper();

private:
    int framebuffer = 0;
    int program = 0;
    int vertexArray = 0;
    int arrayBuffer = 0;
    std::array<int, 4> viewport{};
    std::array<bool, 4> switches{};
};

// Deletes the objects whose handles have gone since the last call.
void CollectGarbage();
// Deletes every object, leaving all handles empty.
void ReleaseAll();
// Whether the driver draws on the processor, where every pixel is dear.
bool IsSoftware();

}  // namespace engine::gl
