#pragma once

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

namespace UISystems {

// One skin of the skin shop: its picture once it is owned, and a cover until then.
class ShopButton : public engine::Component {
public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Object> lockedCover;
    engine::Ref<engine::Object> highlight;

    void Configure(engine::Shared<engine::Sprite> sprite, bool isUnlocked);
    void SetHighlighted(bool highlighted);
};

// A shop that sells one random skin at a time. A skin's id is its button's index.
class ShopManager : public engine::Component {
public:
    engine::List<engine::Ref<ShopButton>> itemButtons;
    engine::List<engine::Shared<engine::Sprite>> itemsSprites;
    engine::Ref<engine::Button> unlockRandomButton;
    int itemPrice = 100;

    void UnlockRandom();

private:
    void Wake() override;
    void OnEnable() override;

    void Refresh();
    engine::List<int> LockedItems() const;
    void Highlight(int id);
    engine::Routine Reveal(engine::List<int> candidates, int winner);

    bool isRevealing = false;
};

}  // namespace UISystems
