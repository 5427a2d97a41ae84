/*
 * Makes, tracks and deletes GL objects, builds shader programs from assets, and wraps some state
 * calls. An object made through a Handle is entered in the current ledger's live set. Resetting
 * the handle only queues the name as garbage, and CollectGarbage does the deleting later, with a
 * context at hand. ReleaseAll deletes what is live and swaps in a new ledger, so that the weak
 * pointers in old handles expire and their next Name() makes a new object.
 */
#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

#include <array>
#include <set>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Static.h"

namespace engine::gl {

// The objects made in one context. Handles only ever write to this, so that they need no context to be destroyed.
struct Ledger {
    using Entry = std::pair<Kind, unsigned>;

    // Holds the kind beside the name because GL numbers the kinds separately: buffer 1 and texture
    // 1 can exist together.
    std::set<Entry> live;
    // What is queued here stays in `live` too until CollectGarbage deletes it.
    std::vector<Entry> garbage;
};

namespace {

struct Context {
    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
};
Static<Context> context;

unsigned Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case Kind::Texture:
            glGenTextures(1, &name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &name);
            break;
        case Kind::Program:
            name = glCreateProgram();
            break;
    }
    return name;
}

void Delete(Kind kind, GLuint name) {
    switch (kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
        case Kind::Program:
            glDeleteProgram(name);
            break;
    }
}

// Matched by index with StateKeeper::switches, whose size drives the loops: a capability added
// here needs a longer array there.
constexpr std::array<GLenum, 4> kKeptSwitches{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST};

using InfoLog = std::array<char, 2048>;

void AttachShader(GLuint program, GLenum stage, const std::string& preamble, const std::string& path) {
    const auto file = Assets::Find(path);
    if (!file) throw std::runtime_error("There is no shader " + path);
    // Joined into one string because glShaderSource gets no length below and so reads up to the
    // terminating zero.
    const std::string source = preamble + std::string(*file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached, and it then goes with the
    // program. Doing this before the check means that a failed compilation leaves no stray shader
    // behind.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error("Cannot compile " + path + ": " + log.data());
}

}  // namespace

// A handle that was never used and one whose ledger has been replaced look the same here, so both
// get a new object and the old number is overwritten.
unsigned Handle::Name() {
    if (!Exists()) {
        name = Create(kind);
        ledger = context->ledger;
        context->ledger->live.emplace(kind, name);
    }
    return name;
}

void Handle::Reset() {
    // Once the ledger has been replaced the lock fails and nothing is queued. That matters because
    // the old number may by then belong to another handle's object.
    if (const auto owner = ledger.lock()) owner->garbage.emplace_back(kind, name);
    ledger.reset();
}

Program::Program(std::string shaderName, std::vector<std::string> shaderSwitches)
    : name(std::move(shaderName)), switches(std::move(shaderSwitches)) {}

void Program::Use() {
    if (!program.Exists()) Build();
    glUseProgram(program.Name());
}

void Program::Build() {
    std::string preamble = "#version 300 es\nprecision highp float;\n";
    for (const std::string& option : switches) preamble += "#define " + option + "\n";
    // Makes the compiler count from the first line of the asset, so that line numbers in the log
    // fit the file however many switches stand before it.
    preamble += "#line 1\n";
    AttachShader(program.Name(), GL_VERTEX_SHADER, preamble, "shaders/" + name + ".vert");
    AttachShader(program.Name(), GL_FRAGMENT_SHADER, preamble, "shaders/" + name + ".frag");
    glLinkProgram(program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
    throw std::runtime_error("Cannot link the shader " + name + ": " + log.data());
}

int Program::Location(const char* uniform) {
    // GL answers -1 for a uniform that the linked program does not have, and the glUniform calls
    // ignore that location.
    return glGetUniformLocation(program.Name(), uniform);
}

void Program::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Program::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vec4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, const Mat4& value) {
    // No transposing: glm stores a matrix column by column, as GL reads it.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

void SetAttribute(unsigned location, int components, Format format, std::size_t stride, std::size_t offset, Rate rate) {
    const bool bytes = format == Format::UnitBytes;
    glEnableVertexAttribArray(location);
    // The last argument is a byte offset into the bound array buffer, not an address. Bytes are
    // normalized, so 255 reaches the shader as 1.0 and 51 as 0.2.
    glVertexAttribPointer(location, components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
    // Set for both rates, since the vertex array remembers the divisor from an earlier call.
    glVertexAttribDivisor(location, rate == Rate::PerInstance ? 1 : 0);
}

void Switch(unsigned capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

StateKeeper::StateKeeper() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    for (std::size_t i = 0; i < switches.size(); ++i) switches[i] = glIsEnabled(kKeptSwitches[i]);
}

StateKeeper::~StateKeeper() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    for (std::size_t i = 0; i < switches.size(); ++i) Switch(kKeptSwitches[i], switches[i]);
}

void CollectGarbage() {
    Ledger& ledger = *context->ledger;
    for (const Ledger::Entry& entry : std::exchange(ledger.garbage, {})) {
        Delete(entry.first, entry.second);
        // Forgotten only once deleted, so that `live` matches what GL holds and ReleaseAll does
        // not delete the name again.
        ledger.live.erase(entry);
    }
}

void ReleaseAll() {
    // Must come before the swap, which drops the ledger and its names with it. Queued garbage is
    // still in `live` and so goes too.
    for (const auto& [kind, name] : context->ledger->live) Delete(kind, name);
    context->ledger = std::make_shared<Ledger>();
}

bool IsSoftware() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can answer null, from which no string_view may be built.
    const std::string_view driver = text ? text : "";
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
}

}  // namespace engine::gl
