#include "framework/effects/FloatingTextController.h"

#include "framework/pools/Pool.h"

using namespace engine;

namespace Corvex {

void FloatingTextController::Inititalise() {
    *floatingTextController = this;
    for (const FloatingTextCase& style : floatingTextCases) {
        floatingTextLink.emplace(GetHash(style.name), MakeGrowingPool(style.floatingTextBehaviour, 1));
    }
}

Ref<FloatingTextBaseBehaviour> FloatingTextController::SpawnFloatingText(std::string_view floatingTextName,
                                                                         const std::string& text, Vec3 position,
                                                                         Quat rotation, float scale) {
    return SpawnFloatingText(GetHash(floatingTextName), text, position, rotation, scale);
}

Ref<FloatingTextBaseBehaviour> FloatingTextController::SpawnFloatingText(int floatingTextNameHash,
                                                                         const std::string& text, Vec3 position,
                                                                         Quat rotation, float scale) {
    if (!*floatingTextController) return nullptr;
    const auto& link = (*floatingTextController)->floatingTextLink;
    const auto found = link.find(floatingTextNameHash);
    if (found == link.end()) return nullptr;

    const auto request = PooledObjectSettings().SetPosition(position).SetRotation(rotation);
    const Ref<FloatingTextBaseBehaviour> behaviour =
        found->second->GetPooledObject(request)->Get<FloatingTextBaseBehaviour>();
    behaviour->Activate(text, scale);
    return behaviour;
}

void FloatingTextController::Unload() {
    if (!*floatingTextController) return;
    for (const auto& [hash, pool] : (*floatingTextController)->floatingTextLink) pool->ReturnToPoolEverything(true);
}

}  // namespace Corvex
