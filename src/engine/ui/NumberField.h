#pragma once

#include <string>

#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Label;

// A box to type a whole number into. A tap starts the typing; Enter or a touch elsewhere ends it.
class NumberField final : public UiComponent, public PointerHandler {
public:
    Ref<Label> label;
    int characterLimit = 9;

    // May be empty, or a lone minus sign.
    const std::string& Text() const { return text; }
    void SetText(std::string value);

    void OnPointerClick(const PointerEvent& pointer) override;
    void Update() override;
    void OnDisable() override;

private:
    void SetFocused(bool value);
    void Type(char key);
    void Show();

    std::string text;
    bool focused = false;
};

}  // namespace engine
