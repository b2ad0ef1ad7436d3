/*
 * Adds up stretches of wall-clock time: Start and Resume note the moment, Pause and Stop add what
 * has passed since. Started at 10, paused at 13, resumed at 20 and stopped at 24, it reports 3 + 4
 * = 7 seconds.
 */
#include "framework/routines/realtime_stopwatch.h"

#include "engine/core/time.h"
#include "framework/log/ulog.h"

namespace Zandrel::Orvo {

RealtimeStopwatch::RealtimeStopwatch(std::string description, bool startImmediately)
    : desc(std::move(description)) {
    if (startImmediately) RealtimeStopwatch::Start();
}

RealtimeStopwatch::~RealtimeStopwatch() { RealtimeStopwatch::Dispose(); }

void RealtimeStopwatch::Dispose() {
    if (isRunning) Stop(true);
}

void RealtimeStopwatch::Start() {
    isRunning = true;
    paused = false;
    time = Engine::WallClock::Now();
    lastTimeSpan = 0;
}

void RealtimeStopwatch::Pause() {
    CheckRunning();
    // A second Pause in a row adds nothing, or the same stretch would count twice.
    if (!std::exchange(paused, true)) lastTimeSpan += Engine::WallClock::Now() - time;
}

void RealtimeStopwatch::Resume() {
    CheckRunning();
    if (std::exchange(paused, false)) time = Engine::WallClock::Now();
}

void RealtimeStopwatch::Stop(bool displayResult) {
    CheckRunning();
    if (!paused) lastTimeSpan += Engine::WallClock::Now() - time;
    isRunning = false;
    if (displayResult) DisplayResult();
    // Cleared after the log, so a later DisplayResult prints 0.
    lastTimeSpan = 0;
}

void RealtimeStopwatch::DisplayResult() {
    ULog::Info(fmt::format("{}\ntook: {:.4f} seconds.", desc, lastTimeSpan));
}

void RealtimeStopwatch::CheckRunning() const {
    if (!isRunning) throw Engine::InvalidOperationError("Stopwatch is not Started yet!");
}

} // namespace Zandrel::Orvo
