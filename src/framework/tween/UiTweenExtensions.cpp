/*
 * Each function reads the element's present value and hands it, with the end value and a way of
 * writing it, to a running case whose handle it returns. Plain blends go through Animate or
 * AnimateField. The two that need their own formula call StartCase with one function for each pass
 * and another that sets the final position.
 */
#include "framework/tween/UiTweenExtensions.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/tween/TweenCaseKinds.h"

using namespace engine;

namespace Corvex::QuarnTween {

using Handle = TweenCase::Handle;

Handle DOAnchoredPosition(UiRect& rect, Vec2 result, Timing timing) {
    return Animate(&rect, rect.AnchoredPosition(), result, timing,
                   std::bind_front(&UiRect::SetAnchoredPosition, &rect));
}

Handle DOAnchoredPosition(UiRect& rect, Vec3 result, Timing timing) {
    const Vec3 start(rect.AnchoredPosition(), rect.Owner().LocalPosition().z);
    return Animate(&rect, start, result, timing, [&rect](Vec3 place) {
        rect.SetAnchoredPosition(Vec2(place));
        // The local position is read again after the anchored one is set, so x and y keep what
        // that call gave them and only the depth changes.
        rect.Owner().SetLocalPosition({Vec2(rect.Owner().LocalPosition()), place.z});
    });
}

Handle DOAnchoredPositionWithVerticalOffset(UiRect& rect, Vec2 result, Curve verticalOffset, Timing timing) {
    // The rect is captured by reference because `=` alone would copy the element and move the
    // copy.
    return StartCase<TweenCaseRectTransformAnchoredPositionWithVerticalOffset>(
        timing, &rect,
        [=, &rect, start = rect.AnchoredPosition()](TweenCase&, float t, float) {
            // Going from y 0 to 100 with a curve value of 30 at state 0.5, the element stands at
            // 50 + 30 = 80. The final function leaves the curve out and lands on the result.
            rect.SetAnchoredPosition(Blend(start, result, t) + Vec2(0, verticalOffset.Evaluate(t)));
        },
        [=, &rect] { rect.SetAnchoredPosition(result); });
}

Handle DOAnchoredPositionShake(UiRect& rect, float magnitude, Timing timing) {
    const Vec2 start = rect.AnchoredPosition();
    return StartCase<TweenCaseRectTransformShake>(
        timing, &rect,
        [=, &rect](TweenCase&, float t, float) {
            // The offset is at most magnitude * t long, so 20 at state 0.5 strays no further than
            // 10. It is added to the stored start, so passes do not accumulate.
            rect.SetAnchoredPosition(start + Vec2(Random::OnUnitSphere()) * magnitude * t);
        },
        [=, &rect] { rect.SetAnchoredPosition(start); });
}

Handle DOSize(UiRect& rect, Vec2 result, Timing timing) {
    return Animate(&rect, rect.SizeDelta(), result, timing, std::bind_front(&UiRect::SetSizeDelta, &rect));
}

Handle DOSizeScale(UiRect& rect, float factor, Timing timing) {
    // The factor applies to the size at the time of the call: 200 by 50 with 1.5 goes to 300 by
    // 75.
    return DOSize(rect, rect.SizeDelta() * factor, timing);
}

Handle DOPreferredHeight(LayoutElement& element, float result, Timing timing) {
    return Animate(&element, element.PreferredHeight(), result, timing,
                   std::bind_front(&LayoutElement::SetPreferredHeight, &element));
}

Handle DOColor(Graphic& graphic, Color result, Timing timing) {
    return AnimateField(graphic, graphic.color, result, timing);
}

Handle DOFade(Graphic& graphic, float result, Timing timing) {
    // Takes the alpha channel alone, whereas DOColor takes the whole colour, alpha included.
    return AnimateField(graphic, graphic.color.a, result, timing);
}

Handle DOFade(CanvasGroup& group, float result, Timing timing) {
    return AnimateField(group, group.alpha, result, timing);
}

Handle DOFillAmount(Image& image, float result, Timing timing) {
    return AnimateField(image, image.fillAmount, result, timing);
}

Handle DOFontSize(Label& label, float result, Timing timing) {
    return Animate(&label, label.FontSize(), result, timing, std::bind_front(&Label::SetFontSize, &label));
}

}  // namespace Corvex::QuarnTween
