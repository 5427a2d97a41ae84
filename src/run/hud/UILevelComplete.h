#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}
namespace Brenlo::UI {
class UIItemList;
}

struct EquipmentInfData;
struct HeroCardData;

// A result screen, for a win or a loss: the chapter and what it paid.
class UILevelComplete : public engine::Component {
public:
    using Equipment = engine::List<engine::Shared<EquipmentInfData>>;
    using Cards = engine::List<engine::Shared<HeroCardData>>;

    engine::Ref<Brenlo::UI::UIItemList> _itemList;
    engine::Ref<engine::Label> _txtChapter;
    engine::Ref<engine::Label> _textClearTime;

    // The clear time is taken from the HUD's countdown, whatever `seconds` says.
    void SetInfo(const std::string& info, int seconds);
    void SetupReward(int gold, const Equipment& equipment, const Cards& cards);
    void SetupRewardCard(int gold, const Equipment& equipment, const Cards& cards) {
        SetupReward(gold, equipment, cards);
    }
    // Goes to the main menu, by way of the new-hero screen when the chapter reached brings one.
    void OnHomeClick();
};
