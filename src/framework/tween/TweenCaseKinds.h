#pragma once

#include "engine/core/Color.h"
#include "framework/tween/TweenCases.h"

// The case that each creating operation makes, by what it animates. The kinds differ only in the setter or the step
// they are given, so a name here is all that one needs: StartCase<TweenCaseImageFill>(timing, &image, 0, 1, setFill).
namespace Corvex::QuarnTween {

// One number.
using TweenCaseFloat = TweenCaseFunction<float>;
using TweenCaseTransfomPositionX = TweenCaseFunction<float>;
using TweenCaseTransfomPositionY = TweenCaseFunction<float>;
using TweenCaseTransfomPositionZ = TweenCaseFunction<float>;
using TweenCaseTransfomLocalPositionX = TweenCaseFunction<float>;
using TweenCaseTransfomLocalPositionY = TweenCaseFunction<float>;
using TweenCaseTransfomLocalPositionZ = TweenCaseFunction<float>;
using TweenCaseTransfomScaleX = TweenCaseFunction<float>;
using TweenCaseTransfomScaleY = TweenCaseFunction<float>;
using TweenCaseTransfomScaleZ = TweenCaseFunction<float>;
using TweenCaseLayoutElementPrefferedHeight = TweenCaseFunction<float>;
using TweenCaseGraphicFade = TweenCaseFunction<float>;
using TweenCaseImageFill = TweenCaseFunction<float>;
using TweenCaseSpriteRendererFade = TweenCaseFunction<float>;
using TweenCaseTextFontSize = TweenCaseFunction<float>;
using TweenCaseTextMeshFontSize = TweenCaseFunction<float>;
using TweenCaseTextMeshFade = TweenCaseFunction<float>;
using TweenCaseCanvasGroupFade = TweenCaseFunction<float>;
using TweenCaseAudioSourceVolume = TweenCaseFunction<float>;
using TweenCaseMaterialFloat = TweenCaseFunction<float>;
using TweenCasePropertyBlockFloat = TweenCaseFunction<float>;
using TweenCaseCameraSize = TweenCaseFunction<float>;
using TweenCaseCameraFOV = TweenCaseFunction<float>;

// Progress along a shape.
using TweenCaseBezierTransfomPosition = TweenCaseFunction<float>;
using TweenCaseBezierTransfomFollow = TweenCaseFunction<float>;
using TweenCaseTransfomDoPath = TweenCaseFunction<float>;
using TweenCaseTransfomPushScale = TweenCaseFunction<float>;
using TweenCaseTransfomPingPongScale = TweenCaseFunction<float>;

// Places, sizes and angles.
using TweenCaseRectTransformAnchoredPosition = TweenCaseFunction<engine::Vec2>;
using TweenCaseRectTransformSizeScale = TweenCaseFunction<engine::Vec2>;
using TweenCaseRectTransformAnchoredPosition3D = TweenCaseFunction<engine::Vec3>;
using TweenCaseTransfomPosition = TweenCaseFunction<engine::Vec3>;
using TweenCaseTransfomPositionXZ = TweenCaseFunction<engine::Vec3>;
using TweenCaseTransfomLocalMove = TweenCaseFunction<engine::Vec3>;
using TweenCaseTransfomScale = TweenCaseFunction<engine::Vec3>;
using TweenCaseTransfomRotateAngle = TweenCaseFunction<engine::Vec3>;
using TweenCaseTransfomLocalRotateAngle = TweenCaseFunction<engine::Vec3>;
using TweenCaseTransfomRotateQuaternion = TweenCaseFunction<engine::Quat>;
using TweenCaseTransfomLocalRotate = TweenCaseFunction<engine::Quat>;
using TweenCaseTransfomLookAt = TweenCaseFunction<engine::Quat>;
using TweenCaseTransfomLookAt2D = TweenCaseFunction<engine::Quat>;

// Colours.
using TweenCaseColor = TweenCaseFunction<engine::Color>;
using TweenCaseGraphicColor = TweenCaseFunction<engine::Color>;
using TweenCaseSpriteRendererColor = TweenCaseFunction<engine::Color>;
using TweenCaseTextMeshColor = TweenCaseFunction<engine::Color>;
using TweenCaseMaterialColor = TweenCaseFunction<engine::Color>;
using TweenCasePropertyBlockColor = TweenCaseFunction<engine::Color>;

// Moves that are worked out pass by pass.
using TweenCaseTransfomFollow = TweenCaseAction;
using TweenCaseTransfomRotateConstant = TweenCaseAction;
using TweenCaseTransfomShake = TweenCaseAction;
using TweenCaseRectTransformShake = TweenCaseAction;
using TweenCaseRectTransformAnchoredPositionWithVerticalOffset = TweenCaseAction;

// Waits.
using TweenCaseDefault = TweenCaseAction;
using TweenCaseCondition = TweenCaseAction;
using TweenCaseUpdateNextFrame = TweenCaseAction;
using TweenCaseFixedUpdateNextFrame = TweenCaseAction;
using TweenCaseLateUpdateNextFrame = TweenCaseAction;
using AnimationWaitTweenCase = TweenCaseAction;
using ParticleSystemWaitTweenCase = TweenCaseAction;
using AsyncOperationTweenCase = TweenCaseAction;

}  // namespace Corvex::QuarnTween
