#pragma once

#include <string>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

struct EquipmentHeroData;

// A note that says why a hero cannot be played yet.
class LockNotiUI : public engine::Component {
public:
    engine::Ref<engine::Label> _textNoti;

    void Show(const std::string& noti);
    void Hide();
};

// What the equipment page and the talents page share: they show one hero at a time, and open on the avatar.
class HeroPage : public engine::Component {
public:
    engine::Ref<engine::Label> heroNameText;
    engine::Ref<LockNotiUI> lockNotiUI;
    engine::Ref<engine::Button> prevHeroButton;
    engine::Ref<engine::Button> nextHeroButton;

    void Setup(const std::string& heroId);
    virtual void UpdateUI() = 0;
    // Both step the catalogue row from the one browsed to last, going round the whole catalogue. Since each visit
    // opens on the avatar whatever was browsed before, the first step after coming back starts from that old row.
    void PrevHero() { Browse(-1); }
    void NextHero() { Browse(1); }

protected:
    // The name, the model and the lock note. It gives a hero who has no saved entry an empty one.
    void ShowHero();

    std::string currentHeroId;
    int currentHeroIndex = 0;
    engine::Shared<EquipmentHeroData> equipmentHeroDataCur;

private:
    void OnEnable() override;
    void Browse(int step);
};
