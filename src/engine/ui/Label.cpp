/*
 * Keeps a text with its style and paints its glyphs from a cached layout. Changes to the text or
 * style drop that layout, and Typeset makes a new one when it is next needed.
 */
#include "engine/ui/Label.h"

#include "engine/ui/paint/UiPainter.h"

namespace engine {

void Label::SetText(std::string value) {
    if (text == value) return;
    text = std::move(value);
    OnTextChanged();
}

void Label::SetStyle(const TextStyle& value) {
    if (std::exchange(style, value) != value) OnTextChanged();
}

void Label::SetFontSize(float size) {
    if (std::exchange(style.size, size) != size) OnTextChanged();
}

void Label::OnTextChanged() {
    // Must come before the fitting below, since Typeset itself notices only a changed rectangle,
    // not a changed text or style.
    layout.reset();
    if (style.fit == TextFit::Width) GetRect().SetWidth(Typeset().size.x);
    if (style.fit == TextFit::Height) GetRect().SetHeight(Typeset().size.y);
}

const TextLayout& Label::Typeset() const {
    const Rect area = GetRect().LocalRect();
    // The reference handed out refers to this cache, so a later change of text, style or rectangle
    // can replace what it points to.
    if (!layout || layoutArea != area) layout = LayOutText(text, style, area);
    layoutArea = area;
    return *layout;
}

void Label::Paint(UiPainter& painter) const {
    const TextLayout& set = Typeset();
    // The outline lies under the letters too, so it fades faster than they do, or it would darken them.
    const float opacity = color.a * painter.Alpha();
    // The label's alpha counts twice here: at 0.5, with the painter's at 1, the outline keeps a
    // quarter of its own alpha while the letters keep half.
    const Color outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * opacity);
    const auto paintOutline = [&](float drop) {
        for (const PlacedGlyph& glyph : set.glyphs) {
            painter.Letter(glyph.code, glyph.origin - Vec2(0, drop), set.fontSize, style.outline, outlineColor);
        }
    };
    // Shadow, outline and letters are painted in this order, each over the one before.
    if (style.shadow > 0) paintOutline(style.shadow * set.fontSize);
    if (style.outline > 0) paintOutline(0);
    for (const PlacedGlyph& glyph : set.glyphs) {
        const Color tint = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
        painter.Letter(glyph.code, glyph.origin, set.fontSize, 0, tint);
    }
}

}  // namespace engine
