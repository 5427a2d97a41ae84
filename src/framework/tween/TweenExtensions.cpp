#include "framework/tween/TweenExtensions.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "framework/Bezier.h"
#include "framework/tween/TweenCaseKinds.h"

using namespace engine;

namespace Corvex::QuarnTween {
namespace {

using Handle = TweenCase::Handle;

// One of an object's three-part properties.
struct Property {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kAngles{&Object::EulerAngles, &Object::SetEulerAngles};
constexpr Property kLocalAngles{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};

enum Axis { X, Y, Z };

Handle AnimateAll(Object& object, Property property, Vec3 result, Timing timing) {
    return Animate(&object, (object.*property.get)(), result, timing, std::bind_front(property.set, &object));
}

// The other two axes stay free for somebody else to change meanwhile.
Handle AnimateAxis(Object& object, Property property, Axis axis, float result, Timing timing) {
    return Animate(&object, (object.*property.get)()[axis], result, timing, [&object, property, axis](float value) {
        Vec3 whole = (object.*property.get)();
        whole[axis] = value;
        (object.*property.set)(whole);
    });
}

// Hands `apply` the eased state.
template <class Apply>
Handle Drive(Object& object, Timing timing, Apply apply) {
    return Animate(&object, 0.0f, 1.0f, timing, std::move(apply));
}

Vec3 PointOnArc(Vec3 from, Vec3 to, float upOffset, float rightOffset, float t) {
    const Vec3 bulge = kUp * upOffset + LookRotation(Flat(to - from)) * kRight * rightOffset;
    return Bezier::EvaluateCubic(from, Lerp(from, to, 1 / 3.0f) + bulge, Lerp(from, to, 2 / 3.0f) + bulge, to, t);
}

struct ScaleLeg {
    Vec3 end;
    Ease::Type easing;
};

// Two legs that meet at the share `turn` of the time.
Handle ScaleInTwoLegs(Object& object, Vec3 start, ScaleLeg first, ScaleLeg second, float turn, Timing timing) {
    return Drive(object, timing, [=, &object](float t) {
        object.SetLocalScale(t < turn ? Blend(start, first.end, Ease::Interpolate(t / turn, first.easing))
                                      : Blend(first.end, second.end,
                                              t >= 1 ? 1 : Ease::Interpolate(InverseLerp(turn, 1, t), second.easing)));
    });
}

template <class Test>
Handle WaitUntil(Tween::CallbackOwner owner, Test isOver) {
    return Tween::DoWaitForCondition(owner, [isOver](TweenCase& wait) {
        if (isOver()) wait.Complete();
    });
}

}  // namespace

Handle DOMove(Object& object, Vec3 result, Timing timing) {
    return AnimateAll(object, kPosition, result, timing);
}

Handle DOMoveDelay(Object& object, Vec3 result, float time, float delay) {
    return DOMove(object, result, {time, delay});
}

Handle DOMoveX(Object& object, float result, Timing timing) {
    return AnimateAxis(object, kPosition, X, result, timing);
}

Handle DOMoveY(Object& object, float result, Timing timing) {
    return AnimateAxis(object, kPosition, Y, result, timing);
}

Handle DOMoveZ(Object& object, float result, Timing timing) {
    return AnimateAxis(object, kPosition, Z, result, timing);
}

Handle DOMoveXZ(Object& object, float resultX, float resultZ, Timing timing) {
    return Animate(&object, Flat(object.Position()), Vec3(resultX, 0, resultZ), timing,
                   [&object](Vec3 ground) { object.SetPosition(ground + kUp * object.Position().y); });
}

Handle DOLocalMove(Object& object, Vec3 result, Timing timing) {
    return AnimateAll(object, kLocalPosition, result, timing);
}

Handle DOLocalMoveX(Object& object, float result, Timing timing) {
    return AnimateAxis(object, kLocalPosition, X, result, timing);
}

Handle DOLocalMoveY(Object& object, float result, Timing timing) {
    return AnimateAxis(object, kLocalPosition, Y, result, timing);
}

Handle DOLocalMoveZ(Object& object, float result, Timing timing) {
    return AnimateAxis(object, kLocalPosition, Z, result, timing);
}

Handle DOBezierMove(Object& object, Vec3 result, float upOffset, float rightOffset, Timing timing) {
    return Drive(object, timing, [=, &object, start = object.Position()](float t) {
        object.SetPosition(PointOnArc(start, result, upOffset, rightOffset, t));
    });
}

Handle DOBezierFollow(Object& object, Object& target, float upOffset, float rightOffset, Timing timing) {
    return Drive(object, timing,
                 [=, &object, start = object.Position(), goal = Ref(target), end = target.Position()](float t) mutable {
                     if (goal) end = goal->Position();
                     object.SetPosition(PointOnArc(start, end, upOffset, rightOffset, t));
                 });
}

Handle DoFollow(Object& object, Object& target, float speed, float minimumDistance, Timing timing) {
    return StartCase<TweenCaseTransfomFollow>(
        timing, &object, [=, &object, goal = Ref(target)](TweenCase& follow, float, float deltaTime) {
            if (!goal) {
                follow.Kill();
                return;
            }
            object.SetPosition(MoveTowards(object.Position(), goal->Position(), speed * deltaTime));
            if (Distance(object.Position(), goal->Position()) <= minimumDistance) follow.Complete();
        });
}

Handle DoPath(Object& object, List<Vec3> path, Timing timing) {
    path.Insert(0, object.Position());
    return Drive(object, timing, [&object, path](float t) {
        const int last = path.Count() - 1;
        const float place = Clamp01(t) * last;
        const int leg = FloorToInt(place);
        object.SetPosition(Lerp(path[leg], path[std::min(leg + 1, last)], place - leg));
    });
}

Handle DOShake(Object& object, float magnitude, Timing timing) {
    const Vec3 start = object.Position();
    return StartCase<TweenCaseTransfomShake>(
        timing, &object,
        [=, &object](TweenCase&, float t, float) {
            object.SetPosition(start + Random::OnUnitSphere() * magnitude * t);
        },
        [=, &object] { object.SetPosition(start); });
}

Handle DORotate(Object& object, Vec3 result, Timing timing) {
    return AnimateAll(object, kAngles, result, timing);
}

Handle DORotate(Object& object, Quat result, Timing timing) {
    return Animate(&object, object.Rotation(), result, timing, std::bind_front(&Object::SetRotation, &object));
}

Handle DOLocalRotate(Object& object, Vec3 result, Timing timing) {
    return AnimateAll(object, kLocalAngles, result, timing);
}

Handle DOLocalRotate(Object& object, Quat result, Timing timing) {
    return Animate(&object, object.LocalRotation(), result, timing,
                   std::bind_front(&Object::SetLocalRotation, &object));
}

Handle DORotateConstant(Object& object, Vec3 degreesPerSecond, Timing timing) {
    return StartCase<TweenCaseTransfomRotateConstant>(
        timing, &object,
        [=, &object](TweenCase&, float, float deltaTime) { object.Rotate(degreesPerSecond * deltaTime); });
}

Handle DOLookAt(Object& object, Vec3 point, Timing timing) {
    return DORotate(object, LookRotation(point - object.Position()), timing);
}

Handle DOLookAt2D(Object& object, Vec3 point, LookAtType type, Timing timing) {
    const Vec2 direction(point - object.Position());
    if (type == LookAtType::Forward) return DORotate(object, LookRotation(Vec3(direction, 0), -kForward), timing);
    const float roll = std::atan2(direction.y, direction.x) * kRadToDeg;
    return DORotate(object, Euler(0, 0, type == LookAtType::Up ? roll - 90 : roll), timing);
}

Handle DOScale(Object& object, Vec3 result, Timing timing) {
    return AnimateAll(object, kScale, result, timing);
}

Handle DOScale(Object& object, float result, Timing timing) {
    return DOScale(object, Vec3(result), timing);
}

Handle DOScaleX(Object& object, float result, Timing timing) {
    return AnimateAxis(object, kScale, X, result, timing);
}

Handle DOScaleY(Object& object, float result, Timing timing) {
    return AnimateAxis(object, kScale, Y, result, timing);
}

Handle DOScaleZ(Object& object, float result, Timing timing) {
    return AnimateAxis(object, kScale, Z, result, timing);
}

Handle DOPushScale(Object& object, Vec3 firstScale, Vec3 secondScale, Timing timing, float secondTime,
                   Ease::Type firstEasing, Ease::Type secondEasing) {
    const float turn = InverseLerp(0, timing.time + secondTime, timing.time);
    timing.time += secondTime;
    return ScaleInTwoLegs(object, object.LocalScale(), {firstScale, firstEasing}, {secondScale, secondEasing}, turn,
                          timing);
}

Handle DOPingPongScale(Object& object, float minValue, float maxValue, Timing timing, Ease::Type positiveEasing,
                       Ease::Type negativeEasing) {
    return ScaleInTwoLegs(object, Vec3(minValue), {Vec3(maxValue), positiveEasing}, {Vec3(minValue), negativeEasing},
                          0.5f, timing);
}

Handle DOColor(SpriteRenderer& sprite, Color result, Timing timing) {
    return AnimateField(sprite, sprite.color, result, timing);
}

Handle DOFade(SpriteRenderer& sprite, float result, Timing timing) {
    return AnimateField(sprite, sprite.color.a, result, timing);
}

Handle DOColor(Shared<Material> material, std::string property, Color result, Timing timing) {
    return Animate(nullptr, material->GetColor(property), result, timing,
                   [=](Color value) { material->SetColor(property, value); });
}

Handle DoFloat(Shared<Material> material, std::string property, float result, Timing timing) {
    return Animate(nullptr, material->GetFloat(property), result, timing,
                   [=](float value) { material->SetFloat(property, value); });
}

Handle DOPropertyBlockColor(MeshRenderer& renderer, std::string property, Color result, Timing timing) {
    const Color start =
        renderer.propertyBlock.FindColor(property).value_or(renderer.SharedMaterial()->GetColor(property));
    return Animate(&renderer, start, result, timing,
                   [&renderer, property](Color value) { renderer.propertyBlock.SetColor(property, value); });
}

Handle DOPropertyBlockFloat(MeshRenderer& renderer, std::string property, float result, Timing timing) {
    const float start =
        renderer.propertyBlock.FindFloat(property).value_or(renderer.SharedMaterial()->GetFloat(property));
    return Animate(&renderer, start, result, timing,
                   [&renderer, property](float value) { renderer.propertyBlock.SetFloat(property, value); });
}

Handle DOVolume(AudioSource& source, float result, Timing timing) {
    return AnimateField(source, source.volume, result, timing);
}

Handle DOSize(Camera& camera, float result, Timing timing) {
    return AnimateField(camera, camera.orthographicSize, result, timing);
}

Handle DOFieldOfView(Camera& camera, float result, Timing timing) {
    return AnimateField(camera, camera.fieldOfView, result, timing);
}

Handle WaitForEnd(Animator& animator) {
    return WaitUntil(&animator, [&animator] { return !animator.IsActiveAndEnabled() || animator.Progress() >= 1; });
}

Handle WaitForEnd(ParticleSystem& particles) {
    return WaitUntil(&particles, [&particles] { return !particles.IsAlive(); });
}

Handle OnCompleted(Shared<SceneLoad> load, Tween::CallbackOwner owner, Callback callback) {
    return WaitUntil(owner, [load] { return load->isDone; })->OnComplete(owner, std::move(callback));
}

}  // namespace Corvex::QuarnTween
