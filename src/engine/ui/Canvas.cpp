/*
 * Keeps lists of the enabled screen and world canvases, and fits the outermost screen canvases to
 * the safe area. The lists follow enabling and disabling, and the pointers handed out own nothing.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

Static<Roster<Canvas>> screenCanvases;
Static<Roster<WorldCanvas>> worldCanvases;

template <class T>
std::vector<T*> MembersOf(Roster<T>& roster) {
    std::vector<T*> members;
    roster.ForEach([&](T& member) { members.push_back(&member); });
    return members;
}

}  // namespace

// The smaller ratio wins: a safe area of 2160 by 2400 gives 2 and 1.25, so the scale is 1.25 and
// the canvas 1728 by 1920. The floor of one pixel keeps the scale above zero, since FitToScreen
// divides by it.
float Canvas::ScreenScale() {
    const Vec2 ratio = glm::max(Screen::SafeArea().Size(), Vec2(1)) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::OnScreen() {
    std::vector<Canvas*> canvases = MembersOf(*screenCanvases);
    std::ranges::sort(canvases, {},
                      [](const Canvas* canvas) { return std::pair(canvas->sortingOrder, canvas->CreationOrder()); });
    return canvases;
}

void Canvas::FitAll() {
    screenCanvases->ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
}

bool Canvas::IsNested() const {
    return Owner().Parent() && Owner().Parent()->GetInParents<Canvas>();
}

void Canvas::FitToScreen() {
    if (!IsScreenSpace() || IsNested()) return;
    const Rect area = Screen::SafeArea();
    const float scale = ScreenScale();
    GetRect().SetSize(area.Size() / scale);
    Owner().SetLocalScale(scale);
    Owner().SetPosition(Vec3(area.Center(), 0));
}

void Canvas::OnEnable() {
    screenCanvases->Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    screenCanvases->Remove(*this);
}

std::vector<WorldCanvas*> WorldCanvas::All() {
    return MembersOf(*worldCanvases);
}

// Does not call the base, which would list it among the screen canvases.
void WorldCanvas::OnEnable() {
    worldCanvases->Add(*this);
}

void WorldCanvas::OnDisable() {
    worldCanvases->Remove(*this);
}

}  // namespace engine
