#pragma once

// The clocks of the current stage, in seconds. They stand still within a frame.
namespace cardhall::Clock {

// Since start-up, whatever the time scale.
double Real();
// Since start-up, as the time scale lets it pass. Timelines, delayed calls and ticks follow this one.
double Game();
// The game time that this frame covers.
float Delta();
// Since 1970-01-01 UTC.
double Wall();

float TimeScale();
void SetTimeScale(float scale);

}  // namespace cardhall::Clock
