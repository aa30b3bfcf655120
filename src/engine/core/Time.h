#pragma once

#include <cstdint>

/// Game time follows the time scale and stands still in the background; real time does neither. Both count seconds
/// from the start of the run and move once a frame. The third clock is the `Calendar`.
namespace Engine::Time {

inline constexpr float kFrame = 1.0f / 60;

double Game();
double Real();

/// This frame's step of each clock.
float Delta();
float RealDelta();

float Scale();
void SetScale(float scale);

/// Frames run so far, drawn or not.
int64_t FrameCount();

/// The application's part: moves the clocks on.
void Advance(float realSeconds, bool isPaused);

} // namespace Engine::Time
