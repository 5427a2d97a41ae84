/*
 * Keeps one pool of floating texts per style hash and hands out texts from it. Inititalise has to
 * run first: the static spawns and Unload reach the pools through the controller it stores, and do
 * nothing without one. A spawn looks up the hash, makes room under maxShown, takes an object at
 * the wanted place and activates its behaviour. Texts switch themselves off later, which MakeRoom
 * notices at the next spawn.
 */
#include "framework/effects/FloatingTextController.h"

#include <algorithm>

#include "framework/pools/Pool.h"

using namespace engine;

namespace Corvex {

void FloatingTextController::Inititalise() {
    *floatingTextController = this;
    for (const FloatingTextCase& style : floatingTextCases) {
        // Of two styles whose names hash alike, the first in the list keeps its pool and the later
        // is passed over.
        if (floatingTextLink.contains(GetHash(style.name))) continue;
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

    FloatingTextController& controller = **floatingTextController;
    // Done before the pool is asked, so that an object switched off here is already free for this
    // request.
    controller.MakeRoom();
    const auto request = PooledObjectSettings().SetPosition(position).SetRotation(rotation);
    const Ref<FloatingTextBaseBehaviour> behaviour =
        found->second->GetPooledObject(request)->Get<FloatingTextBaseBehaviour>();
    behaviour->Activate(text, scale);
    if (controller.maxShown > 0) controller.shown.push_back(behaviour);
    return behaviour;
}

void FloatingTextController::MakeRoom() {
    if (maxShown <= 0) return;
    // A text that has finished is free in its pool, and may already be showing again as a newer one.
    std::erase_if(shown, [](const Ref<FloatingTextBaseBehaviour>& text) { return !text || !text->Owner().IsActive(); });
    // Leaves one place for the newcomer: with maxShown 3 and three texts active, one goes and two
    // stay. If maxShown was lowered meanwhile, several go.
    while (std::ssize(shown) >= maxShown) {
        const Ref<FloatingTextBaseBehaviour> oldest = shown.front();
        shown.pop_front();
        oldest->Owner().SetActive(false);
    }
}

void FloatingTextController::Unload() {
    if (!*floatingTextController) return;
    for (const auto& [hash, pool] : (*floatingTextController)->floatingTextLink) pool->ReturnToPoolEverything(true);
}

}  // namespace Corvex
