/*
 * Narrows the configured pieces to those the player may be offered and draws from them by weight.
 * A house must pass the hero check, while every other piece passes unasked.
 */
#include "base/pipes/PipeShopConfig.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;

namespace TemplateSystems {
namespace {

constexpr char kTutorialHero[] = "1";

// The card's Id is parsed and written out again to drop leading zeros, so a card "007" matches a
// house "7".
bool IsHeroOnOffer(const std::string& id) {
    if (Tutorial::IsRunning(TutorialStepID::Tutorial_Begin)) return id == kTutorialHero;
    return std::ranges::any_of(DataManager::Instance()->CardsCollectionData(), [&](const Shared<HeroCardData>& card) {
        const std::optional<int> number = ParseInt(card->Id);
        return card->CardState == CardState::Build && number && ToText(*number) == id;
    });
}

}  // namespace

PipeDataList PipeShopConfig::GetAvailablePipes() const {
    return availablePipes.Where(
        [](const Shared<PipeData>& pipe) { return !pipe->IsSpawner() || IsHeroOnOffer(pipe->id); });
}

PipeDataList PipeShopConfig::GetRandomPipes(int count, int /*playerLevel*/) const {
    const PipeDataList pipes = GetAvailablePipes();
    PipeDataList picks;
    // A pick stays in the list, so the same piece can come up again.
    for (int i = 0; i < count && !pipes.empty(); ++i) picks.Add(SelectPipeByWeight(pipes));
    return picks;
}

Shared<PipeData> PipeShopConfig::SelectPipeByWeight(const PipeDataList& pipes) {
    if (pipes.empty()) return nullptr;
    float total = 0;
    for (const Shared<PipeData>& pipe : pipes) total += pipe->spawnWeight;

    // With weights 1 and 3 the total is 4: a draw of 2.5 passes the first sum, 1, and stops at the
    // second, 4.
    const float drawn = Random::Range(0.0f, total);
    float sum = 0;
    for (const Shared<PipeData>& pipe : pipes) {
        sum += pipe->spawnWeight;
        if (sum >= drawn) return pipe;
    }
    return Random::Pick(pipes);
}

}  // namespace TemplateSystems
