#pragma once

#include "engine/core/Color.h"

namespace content {

// The interface's palette.
namespace UiColors {
using engine::Color;

// Outlines, and text on light panels.
inline constexpr Color Ink = Color::Hex(0x2a1f3d);
inline constexpr Color SoftInk = Color::Hex(0x6b5a7e);
inline constexpr Color White = Color::Hex(0xffffff);
// Light panels, and the hollows in them.
inline constexpr Color Cream = Color::Hex(0xfff4dc);
inline constexpr Color Sand = Color::Hex(0xf0d7a8);
// Dark panels, bars and backdrops, from light to deep.
inline constexpr Color Dusk = Color::Hex(0x5266c4);
inline constexpr Color Night = Color::Hex(0x34407f);
inline constexpr Color Midnight = Color::Hex(0x232a57);
// Behind a popup, and behind a number shown over the field.
inline constexpr Color Dim = Color::Hex(0x141450, 0.76f);
inline constexpr Color Smoke = Color::Hex(0x1d1838, 0.7f);

// Buttons: green goes on, yellow fights or pays, blue is neutral, red leaves or destroys.
inline constexpr Color Green = Color::Hex(0x6fdc3c);
inline constexpr Color Yellow = Color::Hex(0xffcb2e);
inline constexpr Color Orange = Color::Hex(0xff962e);
inline constexpr Color Red = Color::Hex(0xff5a5a);
inline constexpr Color Blue = Color::Hex(0x45b1ff);
inline constexpr Color Purple = Color::Hex(0xb872ff);
inline constexpr Color Grey = Color::Hex(0xb4bdd0);
}  // namespace UiColors

namespace TextSize {
inline constexpr float Tiny = 28;
inline constexpr float Small = 34;
inline constexpr float Body = 42;
inline constexpr float Heading = 54;
inline constexpr float Title = 70;
inline constexpr float Banner = 104;
}  // namespace TextSize

// The addresses of the kit's pictures. All are white or grey, to be tinted.
namespace UiSprites {
// Nine-sliced.
inline constexpr const char* Rounded = "ui/rounded";  // flat, with corners of kRoundedRadius
inline constexpr const char* Frame = "ui/frame";      // the rim of the same, for a selection
inline constexpr const char* Panel = "ui/panel";
inline constexpr const char* Well = "ui/well";
inline constexpr const char* Button = "ui/button";
inline constexpr const char* Gloss = "ui/gloss";
inline constexpr const char* Card = "ui/card";
inline constexpr const char* Ribbon = "ui/ribbon";
inline constexpr const char* BarFill = "ui/bar_fill";
inline constexpr const char* Halo = "ui/halo";  // a glow or a shadow that reaches 40 beyond a rounded shape
// Stretched.
inline constexpr const char* Circle = "ui/circle";
inline constexpr const char* Ring = "ui/ring";
inline constexpr const char* RoundButton = "ui/round_button";
inline constexpr const char* RoundGloss = "ui/round_gloss";
inline constexpr const char* Glow = "ui/glow";
inline constexpr const char* Rays = "ui/rays";
inline constexpr const char* Vignette = "ui/vignette";
inline constexpr const char* Tail = "ui/tail";  // points down from a Panel, for a tooltip
inline constexpr const char* Close = "ui/close";
inline constexpr const char* StickBase = "ui/stick_base";
}  // namespace UiSprites

inline constexpr float kRoundedRadius = 32;
// No button is smaller than this either way.
inline constexpr float kSmallestButton = 120;

}  // namespace content
