/// The console log, and the trace of what happens in the game that playtests watch. Every log line
/// is also a trace event. Any thread may write.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace Engine {

enum class TraceKind { Scene, State, Sound, Host, Log, Warning, Error, Exception, Missing };

/// The lower-case word that stands for `kind` in traces and log files.
std::string_view NameOf(TraceKind kind);

namespace Trace {

void Emit(TraceKind kind, std::string_view text);

/// Hears every event for as long as it lives, on the emitting thread, one event at a time. What
/// the listener itself emits is not passed back to it.
class Listener {
public:
    using Function = std::function<void(TraceKind, std::string_view)>;

    explicit Listener(Function function);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Emit(TraceKind, std::string_view);

    Function function;
    bool isBusy = false;
};

} // namespace Trace

namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(std::string_view text);
void Exception(const std::exception& error);
/// An asset, sound key, animator state or parameter was asked for by name and is not there.
void Missing(std::string_view text);
/// News that the player must hear: on standard error, which shows it even when the log is not
/// printed and when the log's own disk takes nothing more, and in the log as a warning. The caller
/// tells each piece of news once, not at every try.
void Tell(std::string_view text);

} // namespace Log

} // namespace Engine
