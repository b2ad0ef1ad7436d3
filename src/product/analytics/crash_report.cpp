/*
 * Collects the text of uncaught exceptions in a queue and passes it on to the host. The engine's
 * handler fills the queue from whichever thread failed, and the script's timer empties it one
 * entry at a time, with a mutex between them.
 */
#include "product/analytics/crash_report.h"

#include "engine/core/log.h"
#include "engine/core/unhandled.h"
#include "framework/log/ulog.h"
#include "framework/routines/timer_system.h"
#include "product/bridge/open_protocol.h"

namespace Zandrel::Product {

using Orvo::TimerSystem;

void ZanCrashReport::Initialize() {
    if (_initialized.exchange(true)) return;
    Engine::SetUnhandledExceptionHandler(OnUnHandledException);
    ULog::Info("ZanCrashReport Initialized.");
}

void ZanCrashReport::UnInitialize() {
    if (_initialized) Engine::SetUnhandledExceptionHandler(nullptr);
}

void ZanCrashReport::OnUnHandledException(std::exception_ptr e) {
    constexpr std::size_t kMostKept = 11;
    if (!e || !_initialized) return;
    std::string text;
    try {
        // Rethrowing is how the content of an exception_ptr is reached. What does not derive from
        // std::exception is dropped.
        std::rethrow_exception(e);
    } catch (const std::exception& error) {
        // Its class has to stand in for a stack trace.
        text = fmt::format("{}\n{}", error.what(), Engine::DottedName(typeid(error)));
    } catch (...) {
        return;
    }
    std::unique_lock lock(mutex);
    if (_exceptions.size() == kMostKept) _exceptions.pop_front();
    _exceptions.push_back(std::move(text));
    const std::size_t count = _exceptions.size();
    // Released before logging, so other threads do not wait for the log; hence the count is copied
    // first.
    lock.unlock();
    Engine::Log::Error(fmt::format("UnhandledException added:{}", count));
}

void ZanCrashReport::Report() {
    std::unique_lock lock(mutex);
    if (_exceptions.empty()) return;
    const std::string text = std::move(_exceptions.front());
    // Removed before sending, so a failed send is logged and not retried.
    _exceptions.pop_front();
    lock.unlock();
    try {
        ULog::Error(text);
        OpenProtocol::Invoke("analysis/caughtu3dError", Orvo::JsonRecord{{"error", text}});
    } catch (const std::exception& error) {
        ULog::Error("ZanCrashReport: unable to send data");
        ULog::Exception(error);
    }
}

void ZanCrashReportScript::OnCreate() {
    ZanCrashReport::Initialize();
    TimerSystem::Interval(this, 1, [](int) { ZanCrashReport::Report(); });
}

// Its timer ends with it.
void ZanCrashReportScript::OnDestroy() { ZanCrashReport::UnInitialize(); }

void CrashAgent::OnCreate() {
    // Being static, the handler is installed once, however many agents are created, and it passes
    // on to the one it replaced.
    static const std::terminate_handler previous = std::set_terminate([] {
        Engine::Log::Error("fatal: " + LogObject(std::current_exception()).text);
        previous();
    });
}

} // namespace Zandrel::Product
