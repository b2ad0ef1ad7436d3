/*
 * Passes each log line, tagged with its kind, to the listeners registered at that moment.
 * Listeners enter and leave a shared list as they are constructed and destroyed, and the Log
 * functions are thin fronts for Trace::Emit, which calls them in order of registration under one
 * lock.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct Listeners {
    // Recursive because a listener runs with the lock held and may itself log, or create or
    // destroy listeners, on the same thread.
    std::recursive_mutex mutex;
    std::vector<Trace::Listener*> list;
};

Listeners& TheListeners() {
    static auto* listeners = new Listeners; // Never freed: static destructors may still log.
    return *listeners;
}

} // namespace

std::string_view NameOf(TraceKind kind) {
    // Indexed by the enum's value, so the order must follow TraceKind; a value past the last name
    // makes at() throw.
    constexpr std::array kNames = {"scene",   "state", "sound",     "host",   "log",
                                   "warning", "error", "exception", "missing"};
    return kNames.at(static_cast<std::size_t>(kind));
}

Trace::Listener::Listener(Function function) : function(std::move(function)) {
    const std::lock_guard lock(TheListeners().mutex);
    TheListeners().list.push_back(this);
}

Trace::Listener::~Listener() {
    const std::lock_guard lock(TheListeners().mutex);
    std::erase(TheListeners().list, this);
}

void Trace::Emit(TraceKind kind, std::string_view text) {
    Listeners& listeners = TheListeners();
    const std::lock_guard lock(listeners.mutex);
    for (Listener* listener : std::vector(listeners.list)) {
        // The loop walks a copy, so a listener destroyed by an earlier one must be looked up again
        // before use. A busy one is skipped, which keeps a listener that logs from calling itself
        // without end.
        if (std::ranges::count(listeners.list, listener) == 0 || listener->isBusy) continue;
        listener->isBusy = true;
        try {
            listener->function(kind, text);
        } catch (...) { // There is nowhere left to report a failure of the log itself.
        }
        listener->isBusy = false;
    }
}

void Log::Info(std::string_view text) { Trace::Emit(TraceKind::Log, text); }
void Log::Warning(std::string_view text) { Trace::Emit(TraceKind::Warning, text); }
void Log::Error(std::string_view text) { Trace::Emit(TraceKind::Error, text); }
void Log::Exception(std::string_view text) { Trace::Emit(TraceKind::Exception, text); }
void Log::Exception(const std::exception& error) { Exception(error.what()); }
void Log::Missing(std::string_view text) { Trace::Emit(TraceKind::Missing, text); }

void Log::Tell(std::string_view text) {
    // Made whole first, so that other threads' lines cannot cut into it.
    const std::string line = fmt::format("pello: {}\n", text);
    // Written to stderr directly, so the text appears there even with no listener registered.
    std::fputs(line.c_str(), stderr);
    Warning(text);
}

} // namespace Engine
