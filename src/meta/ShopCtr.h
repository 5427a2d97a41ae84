#pragma once

#include "data/PlayerPrefsManager.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

// Raises one saved level by one, always for the same price.
class UIShopBtn : public engine::Component {
public:
    UISystems::TYPELEVEL _type = UISystems::TYPELEVEL::LEVEL;
    engine::Ref<engine::Label> _textPrice;
    engine::Ref<engine::Label> _textLevel;
    float _price = 0;

    void Setup();
    void Buy();

private:
    void OnEnable() override { Setup(); }
    bool IsAffordable() const;

    int _level = 0;
};

// A shop of upgrade levels.
class ShopCtr : public engine::Component {
public:
    engine::List<engine::Ref<UIShopBtn>> uIShopBtns;

    void Setup();

private:
    void Start() override { Setup(); }
};
