/*
 * Builds interface tweens out of a getter, a setter, an end value and a duration. Plain fields go
 * through FieldTo, which reads and writes them by reference, while rectangles go through RectTo,
 * whose setters place the rectangle again at each step.
 */
#include "engine/ui/UiTweens.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::Tweens {
namespace {

// The field belongs to the target, so the tween cannot outlive it.
template <class T>
Tween FieldTo(Component& target, T& field, T end, float duration) {
    return To(
        target, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}

template <class T, class Get>
Tween RectTo(UiRect& rect, Get get, void (UiRect::*set)(T), T end, float duration) {
    // The bound functions hold a bare pointer to the rectangle, so the rectangle is named as owner
    // although its object is the target.
    return To(rect.Owner(), std::bind_front(get, &rect), std::bind_front(set, &rect), end, duration).SetOwner(rect);
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return FieldTo(group, group.alpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return FieldTo(graphic, graphic.color.a, alpha, duration);
}

Tween FillAmount(Image& image, float end, float duration) {
    return FieldTo(image, image.fillAmount, end, duration);
}

Tween AnchoredMove(UiRect& rect, Vec2 end, float duration) {
    return RectTo(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, end, duration);
}

Tween AnchoredMoveX(UiRect& rect, float end, float duration) {
    // SetAnchoredX reads the current y whenever it is called, so this can run beside a tween of y
    // without either undoing the other.
    const auto get = [](const UiRect* moved) { return moved->AnchoredPosition().x; };
    return RectTo(rect, get, &UiRect::SetAnchoredX, end, duration);
}

Tween AnchoredMoveY(UiRect& rect, float end, float duration) {
    const auto get = [](const UiRect* moved) { return moved->AnchoredPosition().y; };
    return RectTo(rect, get, &UiRect::SetAnchoredY, end, duration);
}

}  // namespace engine::Tweens
