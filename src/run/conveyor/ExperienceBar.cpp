/*
 * Eases the slider towards the gathered share of the experience needed for the next level, and
 * rewrites the label when the experience changes.
 */
#include "run/conveyor/ExperienceBar.h"

#include <fmt/format.h>

#include "combat/heroes/PlayerController.h"
#include "combat/skills/PlayerStatsManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

// Whole bars a second.
constexpr float kFillSpeed = 1.5f;

}  // namespace

void ExperienceBar::Update() {
    const auto stats = Corvex::PlayerController::StatsManager();
    if (!stats) return;
    const double experience = stats->CurrentExperience();
    const double required = stats->GetExperienceRequiredForNextLevel();
    slider->SetValue(
        MoveTowards(slider->Value(), static_cast<float>(experience / required), kFillSpeed * Time::Delta()));
    // The stored -1 differs from an experience of 0, so the label is also written on the first
    // pass.
    if (std::exchange(shownExperience, experience) != experience) {
        label->SetText(fmt::format("{} / {}", ToInt(experience), ToInt(required)));
    }
}
