#pragma once

#include <array>

// The side of the field that enemies come from. Top is +z.
enum class SpawnDirection { Top, Left, Right, Down, TopLeft, TopRight, DownLeft, DownRight, Random };

// Every real side, in the order that a Random one is drawn from and that the indicators are made in.
inline constexpr std::array kSpawnSides{
    SpawnDirection::Top,     SpawnDirection::Down,     SpawnDirection::Left,     SpawnDirection::Right,
    SpawnDirection::TopLeft, SpawnDirection::TopRight, SpawnDirection::DownLeft, SpawnDirection::DownRight,
};
