#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

// UTF-8 text in the game's font, crisp at any size. "<color=red>" or "<color=#RRGGBB>" colours it up to "</color>".
class Label final : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    // As it reads, without its tags.
    std::string PlainText() const { return StripTags(text); }

    void SetStyle(const TextStyle& value);
    float FontSize() const { return style.size; }
    void SetFontSize(float size);

    // The text as it is set in the rectangle now.
    const TextLayout& Typeset() const;

    void Paint(UiPainter& painter) const override;

private:
    void OnTextChanged();

    std::string text;
    TextStyle style;
    mutable std::optional<TextLayout> layout;
    mutable Rect layoutArea;
};

}  // namespace engine
