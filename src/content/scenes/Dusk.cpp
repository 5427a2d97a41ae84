/*
 * Subscribes colour fades for one renderer to the level's phase events and to the menu's opening,
 * so its tint follows the game with no update code of its own.
 */
#include "content/scenes/Dusk.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"

using namespace engine;

namespace content {

void TintByTimeOfDay(MeshRenderer& renderer, GameManager& game, const DayColors& colors) {
    const auto fadeTo = [&renderer](Color color, float seconds) {
        // The colour and the seconds are copied, since the handler runs long after fadeTo has
        // returned; the renderer is held by reference.
        return [&renderer, color, seconds] {
            // A fade still under way would fight the new one over the same colour. The new one
            // starts from the colour now showing, so an interrupted fade does not jump.
            Tweens::Kill(&renderer);
            Tweens::Value(&renderer, renderer.MaterialColor(), color, seconds,
                          [&renderer](Color now) { renderer.SetMaterialColor(now); });
        };
    };
    constexpr float kScreenChangeSeconds = 0.5f;
    game.OnCombatPhaseStart.Add(&renderer, fadeTo(colors.dusk, kDuskSeconds));
    game.OnBuildPhaseStart.Add(&renderer, fadeTo(colors.day, kDuskSeconds));
    game.OnLevelComplete.Add(&renderer, fadeTo(colors.day, kDuskSeconds));
    UISystems::UIManager::onMenuSet.Add(&renderer, fadeTo(colors.menu, kScreenChangeSeconds));
}

}  // namespace content
