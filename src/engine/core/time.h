/// The game's one clock, and its one wall clock. All times are seconds.
#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

namespace Time {

inline constexpr float kPhysicsStep = 0.02f;
/// The program counts a longer stall as a frame of this length.
inline constexpr float kMaxDelta = 1.0f / 3;

/// Game time, which follows `Scale`.
double Now();
float Delta();
double SinceSceneLoad();

/// The sum of all frames' lengths, whatever the scale.
double Unscaled();
float UnscaledDelta();

/// Time since start that also runs during a frame. It is `Unscaled` until a clock is set.
double Real();
void SetRealClock(std::function<double()> clock);

float Scale();
void SetScale(float scale);
std::int64_t Frame();

/// For the frame loop and the scene manager.
void Advance(float seconds);
void MarkSceneLoad();

} // namespace Time

namespace WallClock {

/// Seconds since 1970-01-01 UTC.
double Now();
/// What to add to UTC to get the local time (by the TZ variable) at that moment.
int UtcOffset(double unixSeconds);
/// An empty function restores the system's clock.
void Set(std::function<double()> clock);

} // namespace WallClock

} // namespace Engine
