/*
 * Keeps scaled and unscaled time as running sums that move only in Advance, so all code within a
 * frame reads the same Now. Real and WallClock::Now ask a replaceable clock at each call instead.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>

namespace Engine {
namespace {

double now = 0;
double unscaled = 0;
double sceneLoadTime = 0;
float delta = 0;
float unscaledDelta = 0;
float timeScale = 1;
std::int64_t frame = 0;
std::function<double()> realClock;
std::function<double()> wallClock;

} // namespace

double Time::Now() { return now; }
float Time::Delta() { return delta; }
double Time::SinceSceneLoad() { return now - sceneLoadTime; }
double Time::Unscaled() { return unscaled; }
float Time::UnscaledDelta() { return unscaledDelta; }
double Time::Real() { return realClock ? realClock() : unscaled; }
void Time::SetRealClock(std::function<double()> clock) { realClock = std::move(clock); }
float Time::Scale() { return timeScale; }
// A negative scale pauses game time rather than reversing it.
void Time::SetScale(float scale) { timeScale = std::max(0.0f, scale); }
std::int64_t Time::Frame() { return frame; }
void Time::MarkSceneLoad() { sceneLoadTime = now; }

void Time::Advance(float seconds) {
    ++frame;
    unscaledDelta = seconds;
    unscaled += seconds;
    // At scale 0.5 a frame of 0.1 adds 0.05 to game time and 0.1 to unscaled time. A new scale
    // first counts at the next Advance.
    delta = seconds * timeScale;
    now += delta;
}

double WallClock::Now() {
    if (wallClock) return wallClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int WallClock::UtcOffset(double unixSeconds) {
    // Clamped because converting a double that the integer type cannot hold is undefined.
    const auto moment = static_cast<std::time_t>(std::clamp(unixSeconds, -1e12, 1e12));
    std::tm local{};
    static std::mutex zoneMutex; // Downloads ask too, and `tzset` rewrites the library's state.
    const std::lock_guard lock(zoneMutex);
    tzset();
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void WallClock::Set(std::function<double()> clock) { wallClock = std::move(clock); }

} // namespace Engine
