/*
 * Holds the display settings for the platform and the game to read and write; the setters only
 * store values.
 */
#include "engine/core/Screen.h"

#include "engine/core/Static.h"

namespace engine {
namespace {

struct Display {
    Vec2 size{540, 960};
    // Built from size, which must therefore stay declared before it.
    Rect safeArea{{0, 0}, size};
    int refreshRate = 60;
    int targetFrameRate = 60;
    bool keepAwake = false;
};

Static<Display> display;

}  // namespace

Vec2 Screen::Size() {
    return display->size;
}

Rect Screen::SafeArea() {
    return display->safeArea;
}

int Screen::RefreshRate() {
    return display->refreshRate;
}

int Screen::TargetFrameRate() {
    return display->targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    display->targetFrameRate = framesPerSecond;
}

bool Screen::KeepsAwake() {
    return display->keepAwake;
}

void Screen::SetKeepAwake(bool keepAwake) {
    display->keepAwake = keepAwake;
}

void Screen::SetSize(Vec2 size) {
    // At least one pixel each way, even if the platform reports 0.
    display->size = glm::max(size, Vec2(1));
    // This overwrites the safe area, so SetSafeArea has to be called after SetSize, not before.
    display->safeArea = {{0, 0}, display->size};
}

void Screen::SetSafeArea(Rect area) {
    display->safeArea = area;
}

void Screen::SetRefreshRate(int hertz) {
    display->refreshRate = hertz;
}

}  // namespace engine
