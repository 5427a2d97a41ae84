#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "framework/tween/TweenCase.h"

// The two kinds of case that every creating operation is built from.
namespace Corvex::QuarnTween {

// Goes beyond its ends for the easings that overshoot.
template <class Value>
Value Blend(const Value& from, const Value& to, float t) {
    return engine::LerpUnclamped(from, to, t);
}

inline engine::Quat Blend(const engine::Quat& from, const engine::Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

// A case that ends with its target. One that has no target never does.
class TweenCaseTargeted : public TweenCase {
protected:
    explicit TweenCaseTargeted(const engine::Referent* target) : tweenObject(target), hasTarget(target != nullptr) {}

    bool Validate() const override { return !hasTarget || tweenObject; }

private:
    engine::Ref<const engine::Referent> tweenObject;
    bool hasTarget;
};

// Takes one value of its target from where it was to a result.
template <class Value>
class TweenCaseFunction : public TweenCaseTargeted {
public:
    using Setter = std::function<void(const Value&)>;

    TweenCaseFunction(const engine::Referent* target, Value start, Value result, Setter setter)
        : TweenCaseTargeted(target), startValue(start), resultValue(result), set(std::move(setter)) {}

private:
    void Invoke(float) override { set(Blend(startValue, resultValue, EasedState())); }
    void DefaultComplete() override { set(resultValue); }

    Value startValue;
    Value resultValue;
    Setter set;
};

// Hands every pass to a function: paths, shakes, waits and all else that is no straight blend.
class TweenCaseAction : public TweenCaseTargeted {
public:
    using Step = std::function<void(TweenCase& tweenCase, float easedState, float deltaTime)>;

    TweenCaseAction(const engine::Referent* target, Step onStep, engine::Callback onFinish = nullptr)
        : TweenCaseTargeted(target), step(std::move(onStep)), finish(std::move(onFinish)) {}

private:
    void Invoke(float deltaTime) override {
        if (step) step(*this, EasedState(), deltaTime);
    }
    void DefaultComplete() override {
        if (finish) finish();
    }

    Step step;
    engine::Callback finish;
};

// Makes a case of that kind and starts it.
template <class Case, class... Args>
TweenCase::Handle StartCase(const Timing& timing, Args&&... arguments) {
    return std::make_shared<Case>(std::forward<Args>(arguments)...)->SetTiming(timing)->StartTween();
}

// Starts a blend that hands each value to `set`. The setter may capture the target, since the case ends with it.
template <class Value, class Setter>
TweenCase::Handle Animate(const engine::Referent* target, Value start, Value result, const Timing& timing, Setter set) {
    return StartCase<TweenCaseFunction<Value>>(timing, target, start, result, std::move(set));
}

// The same for a plain field of the target.
template <class Value>
TweenCase::Handle AnimateField(const engine::Referent& target, Value& field, Value result, const Timing& timing) {
    return Animate(&target, field, result, timing, [&field](const Value& value) { field = value; });
}

}  // namespace Corvex::QuarnTween
