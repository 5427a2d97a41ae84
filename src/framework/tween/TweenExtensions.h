#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCases.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class MeshRenderer;
class Object;
class ParticleSystem;
class SpriteRenderer;
struct Material;
struct SceneLoad;
}  // namespace engine

// One operation for each property of the world that can be animated; those of the interface are in UiTweenExtensions.h.
// Each reads the start value at once, starts the case and returns it. A case ends silently with its target.
namespace Corvex::QuarnTween {

TweenCase::Handle DOMove(engine::Object& object, engine::Vec3 result, Timing timing);
TweenCase::Handle DOMoveDelay(engine::Object& object, engine::Vec3 result, float time, float delay);
TweenCase::Handle DOMoveX(engine::Object& object, float result, Timing timing);
TweenCase::Handle DOMoveY(engine::Object& object, float result, Timing timing);
TweenCase::Handle DOMoveZ(engine::Object& object, float result, Timing timing);
TweenCase::Handle DOMoveXZ(engine::Object& object, float resultX, float resultZ, Timing timing);
TweenCase::Handle DOLocalMove(engine::Object& object, engine::Vec3 result, Timing timing);
TweenCase::Handle DOLocalMoveX(engine::Object& object, float result, Timing timing);
TweenCase::Handle DOLocalMoveY(engine::Object& object, float result, Timing timing);
TweenCase::Handle DOLocalMoveZ(engine::Object& object, float result, Timing timing);

// Along a curve that bulges upwards, and to the right of the direction of travel.
TweenCase::Handle DOBezierMove(engine::Object& object, engine::Vec3 result, float upOffset, float rightOffset,
                               Timing timing);
TweenCase::Handle DOBezierFollow(engine::Object& object, engine::Object& target, float upOffset, float rightOffset,
                                 Timing timing);
// Completes within `minimumDistance` of the target, however long that takes.
TweenCase::Handle DoFollow(engine::Object& object, engine::Object& target, float speed, float minimumDistance,
                           Timing timing = engine::kInfinity);
// From where it stands through the points, taking the same time for each leg.
TweenCase::Handle DoPath(engine::Object& object, engine::List<engine::Vec3> path, Timing timing);
TweenCase::Handle DOShake(engine::Object& object, float magnitude, Timing timing);

// Angles are blended one by one, from their present values in [0, 360); quaternions take the shortest way.
TweenCase::Handle DORotate(engine::Object& object, engine::Vec3 result, Timing timing);
TweenCase::Handle DORotate(engine::Object& object, engine::Quat result, Timing timing);
TweenCase::Handle DOLocalRotate(engine::Object& object, engine::Vec3 result, Timing timing);
TweenCase::Handle DOLocalRotate(engine::Object& object, engine::Quat result, Timing timing);
TweenCase::Handle DORotateConstant(engine::Object& object, engine::Vec3 degreesPerSecond, Timing timing);
TweenCase::Handle DOLookAt(engine::Object& object, engine::Vec3 point, Timing timing);
// Which of the object's axes ends up pointing at a point of the x-y plane.
enum class LookAtType { Up, Right, Forward };
TweenCase::Handle DOLookAt2D(engine::Object& object, engine::Vec3 point, LookAtType type, Timing timing);

TweenCase::Handle DOScale(engine::Object& object, engine::Vec3 result, Timing timing);
TweenCase::Handle DOScale(engine::Object& object, float result, Timing timing);
TweenCase::Handle DOScaleX(engine::Object& object, float result, Timing timing);
TweenCase::Handle DOScaleY(engine::Object& object, float result, Timing timing);
TweenCase::Handle DOScaleZ(engine::Object& object, float result, Timing timing);
// `timing` is that of the first leg.
TweenCase::Handle DOPushScale(engine::Object& object, engine::Vec3 firstScale, engine::Vec3 secondScale, Timing timing,
                              float secondTime, Ease::Type firstEasing = Ease::Type::Linear,
                              Ease::Type secondEasing = Ease::Type::Linear);
// From the minimum to the maximum and back, within the time.
TweenCase::Handle DOPingPongScale(engine::Object& object, float minValue, float maxValue, Timing timing,
                                  Ease::Type positiveEasing, Ease::Type negativeEasing);

TweenCase::Handle DOColor(engine::SpriteRenderer& sprite, engine::Color result, Timing timing);
TweenCase::Handle DOFade(engine::SpriteRenderer& sprite, float result, Timing timing);
TweenCase::Handle DOColor(engine::Shared<engine::Material> material, std::string property, engine::Color result,
                          Timing timing);
TweenCase::Handle DoFloat(engine::Shared<engine::Material> material, std::string property, float result, Timing timing);
TweenCase::Handle DOPropertyBlockColor(engine::MeshRenderer& renderer, std::string property, engine::Color result,
                                       Timing timing);
TweenCase::Handle DOPropertyBlockFloat(engine::MeshRenderer& renderer, std::string property, float result,
                                       Timing timing);
TweenCase::Handle DOVolume(engine::AudioSource& source, float result, Timing timing);
TweenCase::Handle DOSize(engine::Camera& camera, float result, Timing timing);
TweenCase::Handle DOFieldOfView(engine::Camera& camera, float result, Timing timing);

// These animate nothing, and complete when the thing has ended.
TweenCase::Handle WaitForEnd(engine::Animator& animator);
TweenCase::Handle WaitForEnd(engine::ParticleSystem& particles);
TweenCase::Handle OnCompleted(engine::Shared<engine::SceneLoad> load, Tween::CallbackOwner owner,
                              engine::Callback callback);

// Calls `action(start, result, easedState)` on every pass.
template <class Value, class Action>
TweenCase::Handle DOAction(Tween::CallbackOwner owner, Action action, Value start, Value result, Timing timing) {
    return StartCase<TweenCaseAction>(timing, owner,
                                      [=](TweenCase&, float eased, float) { action(start, result, eased); });
}

}  // namespace Corvex::QuarnTween
