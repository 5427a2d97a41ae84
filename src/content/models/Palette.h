#pragma once

#include "engine/core/Color.h"

// The colours of the whole toy world. Paint models from these, and use `Shaded` for a darker or lighter step.
// Friends are blue and gold and foes green and purple, so scenery keeps clear of those at full strength.
namespace content::palette {

using engine::Color;

inline constexpr Color kInk = Color::Hex(0x2a1f3d);
inline constexpr Color kWhite = Color::Hex(0xfffdf6);
inline constexpr Color kCream = Color::Hex(0xf6e7c1);

// Friends.
inline constexpr Color kBlue = Color::Hex(0x2f7df6);
inline constexpr Color kNavy = Color::Hex(0x234aa8);
inline constexpr Color kSky = Color::Hex(0x8fd3ff);
inline constexpr Color kGold = Color::Hex(0xffd040);
inline constexpr Color kAmber = Color::Hex(0xf5a623);
inline constexpr Color kSkin = Color::Hex(0xffcba0);
inline constexpr Color kRed = Color::Hex(0xf04a4a);

// Foes.
inline constexpr Color kZombie = Color::Hex(0xaeee62);
inline constexpr Color kSwamp = Color::Hex(0x4f9e4a);
inline constexpr Color kToxic = Color::Hex(0xd6ff3d);
inline constexpr Color kPurple = Color::Hex(0x8d45d6);
inline constexpr Color kPlum = Color::Hex(0x4e2a80);
inline constexpr Color kOrchid = Color::Hex(0xe070ff);
inline constexpr Color kBone = Color::Hex(0xf2ecd4);

// What things are made of.
inline constexpr Color kSteel = Color::Hex(0xd5e0ee);
inline constexpr Color kIron = Color::Hex(0x555d75);
inline constexpr Color kWood = Color::Hex(0xc4874a);
inline constexpr Color kBark = Color::Hex(0x7d4e30);
inline constexpr Color kStraw = Color::Hex(0xecc873);
inline constexpr Color kStone = Color::Hex(0xb9b8c4);
inline constexpr Color kSlate = Color::Hex(0x7f8399);
inline constexpr Color kBrick = Color::Hex(0xd0664a);
inline constexpr Color kCopper = Color::Hex(0xe08a4c);
// What pipe pieces lie on.
inline constexpr Color kTile = Color::Hex(0x3d4c9a);

// The land. Its greens are greyer and darker than a zombie's skin, which has to stand out against them.
inline constexpr Color kGrass = Color::Hex(0x6aa860);
inline constexpr Color kLeaf = Color::Hex(0x4c9a56);
inline constexpr Color kPine = Color::Hex(0x2f7556);
inline constexpr Color kDirt = Color::Hex(0xb98d5c);
inline constexpr Color kSand = Color::Hex(0xe6c88e);
inline constexpr Color kSnow = Color::Hex(0xe6eff8);
inline constexpr Color kWater = Color::Hex(0x4fb4dc);

// Things that shine.
inline constexpr Color kFire = Color::Hex(0xff7a26);
inline constexpr Color kFlame = Color::Hex(0xffe873);
inline constexpr Color kIce = Color::Hex(0xa8efff);
inline constexpr Color kSpark = Color::Hex(0x6fe3ff);

}  // namespace content::palette
