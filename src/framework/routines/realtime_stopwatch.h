/// Measures a span of wall-clock time, with pauses, and logs it.
#pragma once

#include <string>

namespace Zandrel::Orvo {

class RealtimeStopwatch {
public:
    explicit RealtimeStopwatch(std::string description, bool startImmediately = true);
    /// Disposes of it, so a stopwatch on the stack times its scope.
    virtual ~RealtimeStopwatch();

    /// Stops a running stopwatch and logs its result.
    virtual void Dispose();
    virtual void Start();
    /// `Pause`, `Resume` and `Stop` throw unless the stopwatch is running.
    virtual void Pause();
    virtual void Resume();
    virtual void Stop(bool displayResult = true);
    virtual void DisplayResult();

    bool Paused() const { return paused; }
    bool IsRunning() const { return isRunning; }

private:
    void CheckRunning() const;

    std::string desc;
    double lastTimeSpan = 0;
    double time = 0; ///< Of the last start or resume.
    bool paused = false;
    bool isRunning = false;
};

} // namespace Zandrel::Orvo
