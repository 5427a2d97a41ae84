/*
 * Walks the rectangles of screen and world canvases from back to front and hands each visitor call
 * the matrix, clip, group state and greying in force there. VisitRect and VisitChildren call each
 * other down the tree, passing the view by value or copying it, so a change reaches descendants
 * but not siblings. World canvases are first culled and sorted, then walked the same way.
 * ScreenBounds serves masks, visibility tests and queries alike.
 */
#include "engine/ui/UiView.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

// Text may run over its rectangle, so things are kept until they are this far out of sight, in canvas units.
constexpr float kCullMargin = 100;
// World canvases further from the middle of the screen than this many half screens are left out whole.
constexpr float kWorldCullReach = 1.6f;

Mat4 LocalMatrix(const Object& object) {
    return Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

void VisitChildren(const Object& parent, const UiView& view, const UiVisitor& visit);

void VisitRect(const UiRect& rect, UiView view, const UiVisitor& visit) {
    if (rect.drawnScale != 1) {
        // Keeps the centre still: with the centre at 50 and a scale of 0.9, the shift is 5 and 5 +
        // 45 is 50 again.
        const Vec3 shift(rect.LocalRect().Center() * (1 - rect.drawnScale), 0);
        view.toScreen *= Compose(shift, kNoRotation, Vec3(rect.drawnScale));
    }
    view.greyed |= rect.greyed;
    // Comes before the children, so they lie in front, and before the clip is narrowed, so a mask
    // does not cut its own rectangle's graphic.
    visit(rect, view);

    if (const Ref<RectMask>& mask = rect.GetParts().mask; mask && mask->IsEnabled()) {
        const Rect window = ScreenBounds(view.toScreen, rect.LocalRect());
        const Rect outer = view.clip.value_or(Rect{Vec2(0), Screen::Size()});
        // Nothing below could show, and the intersection taken next would be inside out.
        if (!window.Overlaps(outer)) return;
        view.clip = Rect{glm::max(window.min, outer.min), glm::min(window.max, outer.max)};
    }
    VisitChildren(rect.Owner(), view, visit);
}

void VisitChildren(const Object& parent, const UiView& view, const UiVisitor& visit) {
    for (const Object* child : parent.Children()) {
        if (!child->IsActive() || child->LocalScale().x == 0 || child->LocalScale().y == 0) continue;
        const UiRect* rect = child->Get<UiRect>().Pointer();
        UiView childView = view;
        if (rect) {
            const UiRect::Parts& parts = rect->GetParts();
            if (parts.canvas) continue;  // it has a turn of its own
            if (parts.group) childView.groups.Apply(*parts.group);
            // Alpha is multiplied by factors of at most 1 on the way down, so nothing below a
            // faded group can become visible again.
            if (!childView.groups.IsVisible()) continue;
        }
        // Must precede VisitRect, which applies drawnScale and the mask in the child's own space.
        // An object without a rectangle still passes its transform on.
        childView.toScreen *= LocalMatrix(*child);
        rect ? VisitRect(*rect, childView, visit) : VisitChildren(*child, childView, visit);
    }
}

Mat4 PlaceInWorld(const WorldCanvas& canvas, const Quat& cameraRotation) {
    const Object& object = canvas.Owner();
    if (!canvas.billboard) return object.WorldMatrix();
    // A billboard takes the camera's rotation, and the absolute scale keeps a negative one from
    // mirroring it.
    return Compose(object.Position(), cameraRotation, glm::abs(object.WorldScale()));
}

Mat4 WorldToScreen(const Camera& camera) {
    const Vec2 half = Screen::Size() / 2.0f;
    // Takes -1..1 to 0..size once divided by w: on a screen 1000 wide, 0.5 becomes 500 + 250 =
    // 750. The offset is multiplied by w here, so the division may wait.
    return Compose(Vec3(half, 0), kNoRotation, Vec3(half, 1)) * camera.ViewProjection();
}

}  // namespace

GroupState GroupState::Of(const Object& object) {
    // Outer groups must be applied first, because an inner one may override the switches it
    // inherits.
    GroupState state = object.Parent() ? Of(*object.Parent()) : GroupState{};
    if (const Ref<UiRect> rect = object.Get<UiRect>(); rect && rect->GetParts().group) {
        state.Apply(*rect->GetParts().group);
    }
    return state;
}

void GroupState::Apply(const CanvasGroup& group) {
    if (!group.IsEnabled()) return;
    alpha *= Clamp01(group.alpha);
    // A group's own false always wins. Its true counts if the parents allow it or it overrides
    // them; alpha has no such override, so 0.5 within 0.5 gives 0.25.
    interactable = group.interactable && (interactable || group.overridesParentSwitches);
    blocksTouches = group.blocksTouches && (blocksTouches || group.overridesParentSwitches);
}

bool UiView::Shows(const Graphic& graphic) const {
    // Written as a negation so that a not-a-number alpha is refused too.
    if (!graphic.IsEnabled() || !(graphic.color.a > 0)) return false;
    if (graphic.FillsScreen()) return true;
    const Rect local = graphic.GetRect().LocalRect();
    const Rect bounds = ScreenBounds(toScreen, {local.min - kCullMargin, local.max + kCullMargin});
    return bounds.Overlaps(clip.value_or(Rect{Vec2(0), Screen::Size()}));
}

void VisitScreenCanvases(const UiVisitor& visit) {
    for (const Canvas* canvas : Canvas::OnScreen()) {
        // VisitRect does not apply the group of the rectangle it starts from, so Of has to include
        // the canvas's own.
        const UiView view{.toScreen = canvas->Owner().WorldMatrix(), .groups = GroupState::Of(canvas->Owner())};
        if (view.groups.IsVisible()) VisitRect(canvas->GetRect(), view, visit);
    }
}

void VisitWorldCanvases(const Camera& camera, const UiVisitor& visit) {
    struct Entry {
        const WorldCanvas* canvas;
        GroupState groups;
        float depth;
    };
    const Mat4 viewProjection = camera.ViewProjection();
    std::vector<Entry> inView;
    for (const WorldCanvas* canvas : WorldCanvas::All()) {
        if (!camera.cullingMask.Has(canvas->Owner().GetLayer())) continue;
        const Vec4 place = viewProjection * Vec4(canvas->Owner().Position(), 1);
        // Compares with w instead of dividing by it. Behind the camera w is negative, and the
        // second test then leaves the canvas out.
        if (place.z < -place.w || std::max(std::abs(place.x), std::abs(place.y)) > place.w * kWorldCullReach) continue;
        const GroupState groups = GroupState::Of(canvas->Owner());
        if (groups.IsVisible()) inView.push_back({canvas, groups, place.z});
    }
    // Within one sorting order the larger depth comes first, to be painted over by nearer
    // canvases; equals keep their listed order.
    std::ranges::stable_sort(inView, {},
                             [](const Entry& entry) { return std::tuple(entry.canvas->sortingOrder, -entry.depth); });

    const Mat4 worldToScreen = WorldToScreen(camera);
    const Quat cameraRotation = camera.Owner().Rotation();
    for (const auto& [canvas, groups, depth] : inView) {
        const UiView view{.toScreen = worldToScreen * PlaceInWorld(*canvas, cameraRotation), .groups = groups};
        VisitRect(canvas->GetRect(), view, visit);
    }
}

Rect ScreenRectOf(const WorldCanvas& canvas, const Camera& camera) {
    return ScreenBounds(WorldToScreen(camera) * PlaceInWorld(canvas, camera.Owner().Rotation()),
                        canvas.GetRect().LocalRect());
}

Rect ScreenBounds(const Mat4& toScreen, const Rect& local) {
    // Starts inside out, so the first corner sets both ends.
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const float x : {local.min.x, local.max.x}) {
        for (const float y : {local.min.y, local.max.y}) {
            // The third column is left out because z is 0 on the rectangle. Turned or in
            // perspective, any corner may be the outermost, so four are tried.
            const Vec4 corner = toScreen[0] * x + toScreen[1] * y + toScreen[3];
            const Vec2 point = Vec2(corner) / corner.w;
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
    }
    return bounds;
}

}  // namespace engine
