#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "framework/Singletons.h"

namespace engine {
class Label;
}

// A short notice that pops up in the middle of the screen and floats away. A new one replaces the last.
class TextNotiEffect : public SingletonMono<TextNotiEffect> {
public:
    engine::Ref<engine::Label> textNoti;

    void ShowNoti(const std::string& message);

private:
    void Start() override;

    engine::Tween animation;
};
