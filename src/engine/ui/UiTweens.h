#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class UiRect;

// Tweens of interface elements. Those of a rectangle have its object as their target, like the object's own moves;
// the others have the component.
namespace Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween FillAmount(Image& image, float end, float duration);

Tween AnchoredMove(UiRect& rect, Vec2 end, float duration);
Tween AnchoredMoveX(UiRect& rect, float end, float duration);
Tween AnchoredMoveY(UiRect& rect, float end, float duration);

}  // namespace Tweens
}  // namespace engine
