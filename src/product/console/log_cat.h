/// In debug builds, forwards the log to the host's debug panel and puts marked methods on it as
/// buttons.
#pragma once

#include "engine/core/log.h"
#include "engine/platform/java_bridge.h"
#include "engine/scene/component.h"

namespace Zandrel::Orvo::LogCat {

enum class NLogType { VERBOSE, DEBUG, INFO, WARN, ERROR, ASSERT };

enum class LogType { Error, Assert, Warning, Log, Exception, Analytics };

/// Passes each line of the engine's log on, with its type, for as long as it lives.
std::unique_ptr<Engine::Trace::Listener>
ListenToLog(Engine::Callback<void(const std::string&, LogType)> handler);

/// Makes a described static method a button:
///
///     type.Method("Skip", &Skip).Mark(MethodEntryAttribute::kName, MethodEntryAttribute{"Skip"});
struct MethodEntryAttribute {
    static constexpr auto kName = "MethodEntry";

    /// Every marking in the application's own classes, in their order.
    static const std::vector<std::pair<MethodEntryAttribute, const Engine::MethodInfo*>>&
    MethodEntrys();
    std::string ToString() const;

    std::string Description;
    std::vector<Engine::Value> Args;
};

struct LogFuncListener {
    explicit LogFuncListener(Engine::Action action);

    /// The host's handle on the action; null off Android.
    Engine::JavaObject LogFunction;
};

class LogCat : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LogCat>& type);

    static NLogType handleLogType(LogType type);
    static void AddLog(const std::string& logString, const std::string& stackTrace, LogType type);
    /// Any thread may call it.
    static void AddLog(const std::string& msg, const std::string& kind, NLogType level);
    static void AddLogToConsole(const std::string& msg, const std::string& kind, NLogType level);
    static void AddFunction(const std::string& name, const LogFuncListener& listener);

private:
    void OnCreate() override;
    void OnDestroy() override { listener.reset(); }
    static void InitFunc();

    std::unique_ptr<Engine::Trace::Listener> listener;
};

} // namespace Zandrel::Orvo::LogCat
