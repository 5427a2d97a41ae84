#pragma once

#include "engine/core/Math.h"

// The surface the game is drawn on, in pixels from its bottom left, and how the game wants it driven.
namespace engine::Screen {

Vec2 Size();
// The part that no notch or system bar covers.
Rect SafeArea();
int RefreshRate();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool KeepsAwake();
void SetKeepAwake(bool keepAwake);

// For the platform. Setting the size makes all of it safe.
void SetSize(Vec2 size);
void SetSafeArea(Rect area);
void SetRefreshRate(int hertz);

}  // namespace engine::Screen
