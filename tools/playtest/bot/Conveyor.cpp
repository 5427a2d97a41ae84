/*
 * Carries out two chores by touch, binning a belt card and choosing a skill, and reports whether
 * each was done so that the caller can turn to something else. Both end with a wait that gives the
 * screen time to settle.
 */
#include "playtest/bot/Conveyor.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "playtest/Driver.h"
#include "playtest/bot/Sight.h"

namespace playtest {
namespace {

using namespace engine;

// The newest card may still be on its way along the belt.
constexpr size_t kCardsKept = 1;
constexpr float kSlideSeconds = 0.3f;
constexpr float kPickScreenSeconds = 1;
// How the descriptions begin, from the most wanted down.
constexpr std::string_view kFavourites[] = {"Arrow Tower", "Lightning Tower", "Cannon Tower", "Damage to buildings",
                                            "Guard damage"};

// The favourites form the outer loop, so rank decides and not the order on screen; with none
// shown, the first card is taken.
Vec2 FavouriteCard(Driver& driver) {
    const std::vector<VisibleText> texts = EventSystem::VisibleTexts();
    for (const std::string_view favourite : kFavourites) {
        for (const VisibleText& shown : texts) {
            if (shown.text.starts_with(favourite)) return shown.point;
        }
    }
    return driver.Locate("SkillCard0");
}

}  // namespace

bool BinACard(Driver& driver) {
    const std::vector<Vec2> cards = sight::BeltCards();
    // This also covers an empty belt, which has no front card to drag.
    if (cards.size() <= kCardsKept) return false;
    driver.DragBetween(cards.front(), driver.Locate("Bin"));
    driver.Wait(kSlideSeconds);
    return true;
}

bool PickSkill(Driver& driver, bool hasFavourites) {
    driver.Wait(kPickScreenSeconds);
    // Looked at again after the wait, so that the tap does not land on a different screen.
    if (sight::CurrentScreen() != sight::Screen::SkillPick) return false;
    driver.TapAt(hasFavourites ? FavouriteCard(driver) : driver.Locate("SkillCard0"));
    driver.Wait(kPickScreenSeconds);
    if (sight::CurrentScreen() == sight::Screen::SkillPick) throw Failure("the skill pick does not close");
    return true;
}

}  // namespace playtest
