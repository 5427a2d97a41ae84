#pragma once

#include "framework/Layers.h"
#include "framework/Tags.h"

// The layers and tags that bullets tell their targets by.
namespace PhysicsHelper {

inline constexpr engine::Layer LAYER_DEFAULT = Layers::Default;
inline constexpr engine::Layer LAYER_PLAYER = Layers::Player;
inline constexpr engine::Layer LAYER_ENEMY = Layers::Enemy;
inline constexpr engine::Layer LAYER_OBSTACLE = Layers::Wall;
inline constexpr engine::Layer LAYER_GROUND = Layers::Ground;

inline constexpr const char* TAG_PLAYER = Tags::Player;
inline constexpr const char* TAG_ENEMY = Tags::Enemy;

}  // namespace PhysicsHelper
