/// One run of the game at a fixed step, with the record of all that happened in it.
#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"

#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <span>

namespace Playtest {

/// Throws unless the name is that of a kind of event.
Engine::TraceKind ParseKind(std::string_view name);

class Session {
public:
    static constexpr float kStep = 1.0f / 60;

    /// `tracePath` may be empty.
    explicit Session(const std::string& tracePath);
    ~Session();

    // Whatever lets time pass throws at the first `exception` or `missing` event, and once the
    // game cannot go on (`Application::Fail`).
    void Step();
    void Wait(float seconds);
    void Await(std::string_view kind, std::string_view text, float seconds);
    int Count(std::string_view kind, std::string_view text);

    void Tap(Engine::Vec2 point);
    /// One touch that follows the points at an even pace.
    void Stroke(std::span<const Engine::Vec2> points, float seconds);
    void PressBack();

    void ThrowOnFault();
    void ThrowOnFailure();
    void PrintLastEvents(std::size_t count);

    /// Moves the world on by that many seconds. A tool may do more with each frame.
    std::function<void(float)> runFrame;

private:
    struct Event {
        double time;
        Engine::TraceKind kind;
        std::string text;

        std::string Line() const;
    };

    void Record(Engine::TraceKind kind, std::string_view text);

    std::FILE* traceFile = nullptr;
    std::mutex mutex; // Workers log too.
    std::deque<Event> events;
    double time = 0;
    std::size_t firstUnawaited = 0;
    std::string fault;
    Engine::Trace::Listener listener;
};

} // namespace Playtest
