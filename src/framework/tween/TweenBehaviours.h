#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/tween/TweenCases.h"

// Components that play a looping animation whenever they are enabled, so that content needs no code for one.
namespace Corvex::QuarnTween {

enum class LoopType { Repeat, Yoyo, Increment };
// Whether `target` is where the value comes from or where it goes.
enum class AnimationType { From, To };

template <class Target, class Value>
class TweenBehaviour : public engine::Component {
public:
    static constexpr int kEndless = -1;

    float duration = 1;
    // Before the first loop.
    float delay = 0;
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    engine::Curve customCurve;
    int loopAmount = 1;
    LoopType loopType = LoopType::Repeat;
    AnimationType type = AnimationType::To;
    Value target{};
    // Null means the one on its own object.
    engine::Ref<Target> targetComponent;

protected:
    virtual Value TargetValue() const = 0;
    virtual void SetTargetValue(const Value& value) = 0;

    void Wake() override {
        if constexpr (std::is_same_v<Target, engine::Object>) {
            if (!targetComponent) targetComponent = Owner();
        } else {
            if (!targetComponent) targetComponent = Owner().template Get<Target>();
        }
        initialValue = TargetValue();
    }

    void OnEnable() override {
        startValue = initialValue;
        endValue = target;
        if (type == AnimationType::From) std::swap(startValue, endValue);
        loopId = 0;
        StartLoop(delay);
    }

    virtual void StartLoop(float wait) {
        SetTargetValue(startValue);
        tweenCase = Animate(targetComponent.Pointer(), startValue, endValue, {duration, wait},
                            [this](const Value& value) { SetTargetValue(value); });
        hasCustomCurve ? tweenCase->SetCurveEasing(customCurve) : tweenCase->SetEasing(easing);
        tweenCase->OnComplete(this, [this] { OnComplete(); });
    }

    virtual void OnComplete() {
        if (loopAmount != kEndless && ++loopId >= loopAmount) return;
        if (loopType == LoopType::Yoyo) std::swap(startValue, endValue);
        if (loopType == LoopType::Increment) IncrementLoopChangeValues();
        StartLoop(0);
    }

    virtual void IncrementLoopChangeValues() {
        startValue = std::exchange(endValue, endValue + (endValue - startValue));
    }

    void OnDisable() override {
        KillActive(tweenCase);
        if (targetComponent) SetTargetValue(initialValue);
    }

private:
    int loopId = 0;
    TweenCase::Handle tweenCase;
    Value initialValue{};
    Value startValue{};
    Value endValue{};
};

class DoAnchoredPositionTween : public TweenBehaviour<engine::UiRect, engine::Vec2> {
    engine::Vec2 TargetValue() const override { return targetComponent->AnchoredPosition(); }
    void SetTargetValue(const engine::Vec2& value) override { targetComponent->SetAnchoredPosition(value); }
};

class DoColorTween : public TweenBehaviour<engine::Graphic, engine::Color> {
    engine::Color TargetValue() const override { return targetComponent->color; }
    void SetTargetValue(const engine::Color& value) override { targetComponent->color = value; }
};

class DoFadeTween : public TweenBehaviour<engine::CanvasGroup, float> {
    float TargetValue() const override { return targetComponent->alpha; }
    void SetTargetValue(const float& value) override { targetComponent->alpha = value; }
};

// The value is the local angles.
class DoRotateTween : public TweenBehaviour<engine::Object, engine::Vec3> {
    engine::Vec3 TargetValue() const override { return targetComponent->LocalEulerAngles(); }
    void SetTargetValue(const engine::Vec3& value) override { targetComponent->SetLocalEulerAngles(value); }
};

class DoScaleTween : public TweenBehaviour<engine::Object, engine::Vec3> {
    engine::Vec3 TargetValue() const override { return targetComponent->LocalScale(); }
    void SetTargetValue(const engine::Vec3& value) override { targetComponent->SetLocalScale(value); }
};

}  // namespace Corvex::QuarnTween
