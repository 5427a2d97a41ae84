#pragma once

// The game's clocks, in seconds. Scaled time follows the time scale; unscaled time is the frames' own.
namespace engine::Time {

inline constexpr float kFixedDelta = 0.02f;
// A longer stall counts as a frame of this length.
inline constexpr float kLongestFrame = 0.1f;
// Frame lengths are floats, so a whole number of frames may fall a hair short of the time they add up to. Deadlines
// are met this much early.
inline constexpr double kClockSlack = 1e-4;

// The length of this frame, or of a fixed step while one runs.
float Delta();
float UnscaledDelta();
// The time since launch, at this frame or at this fixed step.
float Now();
// The same clocks for deadlines that must stay exact after hours of play.
double PreciseNow();
double PreciseUnscaledNow();
int Frame();
// How far this frame lies beyond the last fixed step, from 0 to 1.
float FixedStepFraction();

float Scale();
void SetScale(float scale);

// For the frame loop.
void BeginFrame(float seconds);
// Enters the next fixed step that is due. After the last one it returns false and the frame's clock applies again.
bool NextFixedStep();

}  // namespace engine::Time
