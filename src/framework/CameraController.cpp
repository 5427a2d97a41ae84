/*
 * Lends the virtual camera's follow slot to other code and can give it back. Wake records the
 * starting target, which ResetToDefaultFollow later passes through SetFollowTarget; with no camera
 * or no recorded target, these calls change nothing.
 */
#include "framework/CameraController.h"

#include "engine/render/VirtualCamera.h"
#include "engine/scene/Object.h"

namespace Corvex {

void CameraController::Wake() {
    if (*instance) {
        Owner().Destroy();
        // Leaves before the assignment below, so a duplicate never replaces the first instance.
        return;
    }
    *instance = this;
    if (virtualCamera) defaultFollowTarget = virtualCamera->follow;
}

void CameraController::SetFollowTarget(engine::Ref<engine::Object> target) {
    if (virtualCamera) virtualCamera->follow = target;
}

void CameraController::ResetToDefaultFollow() {
    if (defaultFollowTarget) SetFollowTarget(defaultFollowTarget);
}

}  // namespace Corvex
