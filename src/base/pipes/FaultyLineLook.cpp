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
    const bool faulty = piece->IsErrored() && piece->IsPlaced() && game && game->CurrentPhase() != GamePhase::EndPhase;
    // In a fight every piece fades to its plain look, faulty or not, and only the warning still says which line idles.
    const bool throbbing = faulty && game->CurrentPhase() == GamePhase::BuildPhase;
    if (warning && warning->IsActive() != faulty) warning->SetActive(faulty);
    if (plate && plate->IsActive() != throbbing) plate->SetActive(throbbing);
    if (!throbbing || !piece->erroredMaterial) return;
    const float beat = 0.5f + 0.5f * std::cos(Time::Now() * rate * 2 * kPi);
    piece->erroredMaterial->accent = Lerp(dim, bright, beat);
}

}  // namespace TemplateSystems
