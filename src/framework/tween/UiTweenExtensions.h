#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "framework/tween/TweenCase.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class Label;
class LayoutElement;
class UiRect;
}  // namespace engine

// The operations of TweenExtensions.h for interface elements, on the screen or in the world.
namespace Corvex::QuarnTween {

TweenCase::Handle DOAnchoredPosition(engine::UiRect& rect, engine::Vec2 result, Timing timing);
// The third coordinate is its local depth.
TweenCase::Handle DOAnchoredPosition(engine::UiRect& rect, engine::Vec3 result, Timing timing);
// Lifted on its way by the curve's value at the eased state.
TweenCase::Handle DOAnchoredPositionWithVerticalOffset(engine::UiRect& rect, engine::Vec2 result,
                                                       engine::Curve verticalOffset, Timing timing);
TweenCase::Handle DOAnchoredPositionShake(engine::UiRect& rect, float magnitude, Timing timing);
TweenCase::Handle DOSize(engine::UiRect& rect, engine::Vec2 result, Timing timing);
// To that multiple of its present size.
TweenCase::Handle DOSizeScale(engine::UiRect& rect, float factor, Timing timing);
TweenCase::Handle DOPreferredHeight(engine::LayoutElement& element, float result, Timing timing);

TweenCase::Handle DOColor(engine::Graphic& graphic, engine::Color result, Timing timing);
TweenCase::Handle DOFade(engine::Graphic& graphic, float result, Timing timing);
TweenCase::Handle DOFade(engine::CanvasGroup& group, float result, Timing timing);
TweenCase::Handle DOFillAmount(engine::Image& image, float result, Timing timing);
TweenCase::Handle DOFontSize(engine::Label& label, float result, Timing timing);

}  // namespace Corvex::QuarnTween
