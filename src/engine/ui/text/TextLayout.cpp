/*
 * Turns a tagged UTF-8 string into positioned, coloured glyphs. The text is parsed once into a
 * flat list of glyphs, and lines are spans into that list, so it must outlive them and stay
 * unchanged. Breaking and measuring work in ems and are repeated for each font size tried; only
 * the last result is placed in the area, where y grows upwards. StripTags shares the tag reader,
 * so both agree on what counts as a tag.
 */
#include "engine/ui/text/TextLayout.h"

#include <bit>
#include <span>

#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.3f;

using Glyphs = std::span<const PlacedGlyph>;

// Takes a colour tag off the front of the text and applies it to the stack of open colours.
// Anything that only looks like one is left to be shown.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    if (text.starts_with(kClose)) {
        // A closing tag with nothing open is still swallowed, not shown.
        if (!colors.empty()) colors.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    if (!text.starts_with(kOpen)) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const std::optional<Color> color = Color::Parse(text.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of a UTF-8 lead byte give the sequence's length, and 0 means plain
    // ASCII. For the bytes C3 A9 the length is 2, the lead keeps 3, and 3 << 6 | 0x29 gives E9,
    // "é". A stray trailing byte or a sequence cut off by the end of the text takes one byte and
    // becomes a question mark. The text must not be empty.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return length == 0 ? lead : U'?';
    }
    char32_t code = lead & (0x7f >> length);
    for (const char trail : text.substr(1, length - 1)) code = code << 6 | (trail & 0x3f);
    text.remove_prefix(length);
    return code;
}

std::vector<PlacedGlyph> Parse(std::string_view text) {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        // The innermost open tag wins. Origins stay unset until PlaceLines.
        glyphs.push_back({TakeCharacter(text), colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return glyphs;
}

float WidthOf(Glyphs line) {
    float width = 0;
    for (const PlacedGlyph& glyph : line) width += Font::Advance(glyph.code);
    return width;
}

// Breaks at line feeds, and at the last space before a line grows wider than `room` ems. Words stay whole.
std::vector<Glyphs> BreakLines(Glyphs glyphs, float room) {
    std::vector<Glyphs> lines;
    std::size_t start = 0;
    std::size_t lastSpace = 0;
    const auto breakAt = [&](std::size_t at) {
        lines.push_back(glyphs.subspan(start, at - start));
        // Skips the space or line feed itself, so it belongs to neither line.
        start = at + 1;
    };
    // Runs one past the end, where an imagined line feed closes the last line. Even a text of
    // nothing but tags therefore yields one line, an empty one.
    for (std::size_t i = 0; i <= glyphs.size(); ++i) {
        const char32_t code = i < glyphs.size() ? glyphs[i].code : U'\n';
        if (code != U' ' && code != U'\n') continue;
        // Checked at the end of each word. With letters and spaces 1 em wide and room for 5, "aa
        // bb cc" passes at "aa bb", is too wide at the end, and breaks before "cc". A space at or
        // before the line's start does not count, so a single word that is too wide stays whole.
        if (lastSpace > start && WidthOf(glyphs.subspan(start, i - start)) > room) breakAt(lastSpace);
        lastSpace = i;
        if (code == U'\n') breakAt(i);
    }
    return lines;
}

// In ems.
Vec2 SizeOf(const std::vector<Glyphs>& lines) {
    Vec2 size{0, lines.size() * Font::kLineHeight};
    for (const Glyphs line : lines) size.x = std::max(size.x, WidthOf(line));
    return size;
}

void PlaceLines(const std::vector<Glyphs>& lines, const TextStyle& style, const Rect& area, TextLayout& layout) {
    const float top = area.max.y - (area.Size().y - layout.size.y) * ShareOf(style.verticalAlign);
    // Capitals are centred in their line, since most of the game's texts are numbers and short words.
    Vec2 pen{0, top - (Font::kLineHeight + Font::kCapHeight) / 2 * layout.fontSize};
    for (const Glyphs line : lines) {
        // Each line is aligned by its own width. A line wider than the area makes the spare room
        // negative and sticks out according to the same share.
        pen.x = area.min.x + (area.Size().x - WidthOf(line) * layout.fontSize) * ShareOf(style.align);
        for (const PlacedGlyph& glyph : line) {
            if (glyph.code != U' ') layout.glyphs.push_back({glyph.code, glyph.color, pen});
            pen.x += Font::Advance(glyph.code) * layout.fontSize;
        }
        pen.y -= Font::kLineHeight * layout.fontSize;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& area) {
    if (text.empty() || style.size <= 0) return {};
    const std::vector<PlacedGlyph> glyphs = Parse(text);
    const Vec2 room = area.Size();
    const bool wraps = style.wrap && style.fit != TextFit::Width;

    TextLayout layout{.fontSize = style.size};
    std::vector<Glyphs> lines;
    while (true) {
        // The room in ems grows as the font shrinks, so the lines have to be broken again for
        // every size: 200 wide is 5 ems at size 40 and about 5.26 at 38.
        lines = BreakLines(glyphs, wraps ? room.x / layout.fontSize : kInfinity);
        layout.size = SizeOf(lines) * layout.fontSize;
        // A single line may be taller than the area; only its width has to fit.
        const bool fits = layout.size.x <= room.x && (lines.size() == 1 || layout.size.y <= room.y);
        // The limit is tested before shrinking, so the last size tried is just under it: 24 steps,
        // about 0.29 of the style's size. Text that still does not fit is placed at that size.
        if (fits || style.fit != TextFit::Shrink || layout.fontSize < style.size * kSmallestShare) break;
        layout.fontSize *= kShrinkStep;
    }
    layout.lineCount = static_cast<int>(lines.size());
    PlaceLines(lines, style, area, layout);
    return layout;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        // Copying byte by byte is enough, since no byte of a multi-byte UTF-8 character equals
        // "<".
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace engine
