#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "framework/effects/FloatingTextController.h"
#include "framework/tween/TweenCase.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace Corvex::Combat {

// What the three styles of floating text share: a label, a main movement and a change of scale.
class FloatingTextBehaviour : public FloatingTextBaseBehaviour {
public:
    engine::Ref<engine::Label> floatingText;
    float time = 0.5f;
    QuarnTween::Ease::Type easing = QuarnTween::Ease::Type::Linear;
    float scaleTime = 0.2f;

protected:
    void Wake() override;
    // A text taken back early must not go on being animated in its next life.
    void OnDisable() override;

    QuarnTween::TweenCase::Handle Track(QuarnTween::TweenCase::Handle tween);
    void Finish();

    engine::Vec3 defaultScale{1};

private:
    engine::List<QuarnTween::TweenCase::Handle> running;
};

// A damage number: it lands large and askew near the blow, then straightens, settles and rises a little.
class FloatingTextHitBehaviour : public FloatingTextBehaviour {
public:
    float delay = 0;
    // How long it stays once it has straightened.
    float disableDelay = 0;
    float scale = 1;
    QuarnTween::Ease::Type scaleEasing = QuarnTween::Ease::Type::Linear;

    void Activate(const std::string& text, float extraScale) override;

private:
    void Settle();
};

// A text that grows out of nothing while it drifts away.
class FloatingTextFollowBehaviour : public FloatingTextBehaviour {
public:
    engine::Vec3 offset{0, 1, 0};
    QuarnTween::Ease::Type scaleEasing = QuarnTween::Ease::Type::Linear;

    void Activate(const std::string& text, float scale) override;
};

// An icon and a text that pop up over a unit, drift away and fade.
class FloatingTextUpgradesBehaviour : public FloatingTextBehaviour {
public:
    engine::Ref<engine::Object> containerTransform;
    engine::Ref<engine::CanvasGroup> containerCanvasGroup;
    engine::Ref<engine::Image> iconImage;
    engine::Vec3 offset{0, 1, 0};
    engine::Curve scaleAnimationCurve{{0, 0}, {1, 1}};
    float fadeTime = 0.5f;
    QuarnTween::Ease::Type fadeEasing = QuarnTween::Ease::Type::Linear;

    void Activate(const std::string& text, float scale) override;
    void SetIconAndColor(engine::Shared<engine::Sprite> icon, engine::Color color);
    // Until its next activation it stays at that offset from the target.
    void FixToTarget(engine::Object& target, engine::Vec3 offsetFromTarget);

private:
    void LateUpdate() override;

    engine::Ref<engine::Object> targetTransform;
    engine::Vec3 targetOffset{0};
};

}  // namespace Corvex::Combat
