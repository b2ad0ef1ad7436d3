/*
 * Forwards engine log lines to the host's panel and builds that panel's buttons from marked
 * methods. On creation the buttons are registered first, then the listener starts. A trace line is
 * mapped to a LogType, then to an NLogType, and is queued on the main thread before it goes to
 * Java. A press travels the other way, from Java through the same queue to the reflected method.
 * The markings found are kept in one static list.
 */
#include "product/console/log_cat.h"

#include "framework/platform/basic_entry.h"
#include "framework/routines/thread_helper.h"
#include "framework/startup/reflection_util.h"
#include "product/bridge/quib_android.h"

namespace Zandrel::Orvo::LogCat {

using namespace Engine;
using Product::QuibAndroid;

std::unique_ptr<Trace::Listener> ListenToLog(Callback<void(const std::string&, LogType)> handler) {
    return std::make_unique<Trace::Listener>([handler](TraceKind kind, std::string_view text) {
        switch (kind) {
        case TraceKind::Log: return handler(std::string(text), LogType::Log);
        case TraceKind::Warning: return handler(std::string(text), LogType::Warning);
        case TraceKind::Error:
        case TraceKind::Missing: return handler(std::string(text), LogType::Error);
        case TraceKind::Exception: return handler(std::string(text), LogType::Exception);
        // Trace kinds without a counterpart are dropped and do not reach the handler.
        default: return;
        }
    });
}

const std::vector<std::pair<MethodEntryAttribute, const MethodInfo*>>&
MethodEntryAttribute::MethodEntrys() {
    // Filled on the first call and kept for the rest of the run, so types registered later are not
    // seen. The entries point into each type's own method list, which must not move afterwards.
    static const auto entries = [] {
        std::vector<std::pair<MethodEntryAttribute, const MethodInfo*>> found;
        for (const Type* type :
             ReflectionUtil::GetTypes(ReflectionUtil::Names{ReflectionUtil::kApplicationModule})) {
            for (const MethodInfo& method : type->methods) {
                // A method marked twice gives two entries, and so two buttons, each with its own
                // arguments.
                for (const auto& [name, mark] : method.attributes.list) {
                    if (method.isStatic && name == kName)
                        found.emplace_back(mark.Get<MethodEntryAttribute>(), &method);
                }
            }
        }
        return found;
    }();
    return entries;
}

std::string MethodEntryAttribute::ToString() const {
    std::string text = Description;
    for (const Value& argument : Args) text += ", " + argument.ToString();
    return text;
}

LogFuncListener::LogFuncListener(Action action) {
    if (!BasicEntry::IsAndroidPlatform()) return;
    const auto onClick = [action](const JavaArgs&) { ThreadHelper::QueueOnMainThread(action); };
    LogFunction =
        JavaListener::Create("com.zandrel.listeners.LogFuncListener", {{"onClick", onClick}});
}

void LogCat::OnCreate() {
    if (!BasicEntry::IsDebugBuild()) return DestroyNow(Owner());
    InitFunc();
    listener = ListenToLog([](const std::string& text, LogType type) { AddLog(text, "", type); });
    Owner()->MakePersistent();
}

void LogCat::InitFunc() {
    for (const auto& entry : MethodEntryAttribute::MethodEntrys()) {
        const auto press = [entry] { entry.second->Invoke({}, entry.first.Args); };
        AddFunction(entry.first.Description, LogFuncListener(Unowned(press)));
    }
}

void LogCat::Describe(Engine::TypeBuilder<LogCat>& type) { type.ExecutionOrder(-1001); }

NLogType LogCat::handleLogType(LogType type) {
    switch (type) {
    case LogType::Error:
    case LogType::Exception: return NLogType::ERROR;
    case LogType::Assert: return NLogType::ASSERT;
    case LogType::Warning: return NLogType::WARN;
    // Log and Analytics end up here, so engine lines do not produce DEBUG or INFO.
    default: return NLogType::VERBOSE;
    }
}

void LogCat::AddLog(const std::string& logString, const std::string& stackTrace, LogType type) {
    AddLog(logString + "\n" + stackTrace, "engine", handleLogType(type));
}

void LogCat::AddLog(const std::string& msg, const std::string& kind, NLogType level) {
    ThreadHelper::QueueOnMainThread(Unowned([=] { AddLogToConsole(msg, kind, level); }));
}

void LogCat::AddLogToConsole(const std::string& msg, const std::string& kind, NLogType level) {
    // Java receives the position in NLogType, from 0 for VERBOSE to 5 for ASSERT, so reordering
    // the enum changes what the host is told.
    QuibAndroid::CallStatic("addGameLog", {msg, kind, static_cast<int>(level)});
}

void LogCat::AddFunction(const std::string& name, const LogFuncListener& listener) {
    QuibAndroid::CallStatic("addLogFunction", {name, listener.LogFunction});
}

} // namespace Zandrel::Orvo::LogCat
