#include "base/pipes/FaultyLineLook.h"

#include <cmath>

#include "base/pipes/PipeLine.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "run/GameManager.h"

using namespace engine;

namespace TemplateSystems {

void FaultyLineLook::Update() {
    if (!piece) return;
    const Ref<GameManager> game = GameManager::Instance();
    // In a fight every piece fades to its plain look, faulty or not.
    const bool shown = piece->IsErrored() && piece->IsPlaced() && game && game->CurrentPhase() == GamePhase::BuildPhase;
    for (const Ref<Object>& mark : {warning, plate}) {
        if (mark && mark->IsActive() != shown) mark->SetActive(shown);
    }
    if (!shown || !piece->erroredMaterial) return;
    const float beat = 0.5f + 0.5f * std::cos(Time::Now() * rate * 2 * kPi);
    piece->erroredMaterial->accent = Lerp(dim, bright, beat);
}

}  // namespace TemplateSystems
