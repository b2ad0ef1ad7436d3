#include "framework/log/ulog.h"

#include "engine/core/thread_pool.h"
#include "engine/platform/application.h"
#include "framework/routines/thread_helper.h"
#include "framework/routines/timer_system.h"

namespace Zandrel {
namespace {

struct InstalledLogger {
    std::mutex mutex;
    std::shared_ptr<IULog> logger;
};

InstalledLogger& Installed() {
    static auto* installed = new InstalledLogger; // Never freed: static destructors may still log.
    return *installed;
}

template <void (*WriteLine)(std::string_view)>
void WriteJoined(const LogObjects& objs) {
    std::string line;
    for (const LogObject& object : objs) {
        if (&object != &objs.front()) line += ' ';
        line += object.text;
    }
    WriteLine(line);
}

void WriteExceptions(const LogObjects& objs) {
    for (const LogObject& object : objs) {
        if (object.isException) Engine::Log::Exception(object.text);
    }
}

LogObjects Unbox(const std::vector<Engine::Value>& values) {
    LogObjects objs;
    for (const Engine::Value& value : values) {
        const auto* error = value.TryGet<std::exception_ptr>();
        objs.push_back(error ? LogObject(*error) : LogObject(value));
    }
    return objs;
}

} // namespace

LogObject::LogObject(const std::exception_ptr& error) : text("null"), isException(error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        text = thrown.what();
    } catch (...) {
        text = "unknown exception";
    }
}

std::shared_ptr<IULog> ULog::Logger() {
    const std::lock_guard lock(Installed().mutex);
    if (!Installed().logger) Installed().logger = std::make_shared<ConsoleULogger>();
    return Installed().logger;
}

void ULog::SetLogger(std::shared_ptr<IULog> logger) {
    const std::lock_guard lock(Installed().mutex);
    Installed().logger.swap(logger);
}

void ConsoleULogger::Info(const LogObjects& objs) { Debug(objs); }
void ConsoleULogger::Debug(const LogObjects& objs) { Write(WriteJoined<Engine::Log::Info>, objs); }
void ConsoleULogger::Warning(const LogObjects& objs) {
    Write(WriteJoined<Engine::Log::Warning>, objs);
}
void ConsoleULogger::Error(const LogObjects& objs) { Write(WriteJoined<Engine::Log::Error>, objs); }
void ConsoleULogger::Exception(const LogObjects& objs) { Write(WriteExceptions, objs); }

void ConsoleULogger::Write(LogFunction fn, const LogObjects& objs) {
    // Before start-up ThreadHelper takes every thread for the main one, but only the real one may
    // make the timer system's scene objects.
    if (Engine::ThreadPool::IsMainThread() && Engine::Application::Facts().isPlaying &&
        !std::exchange(inited, true)) {
        Orvo::TimerSystem::FrameLoop(this, {this, &ConsoleULogger::Drain});
    }
    if (Orvo::ThreadHelper::IsMainThread()) return fn(objs);
    const std::lock_guard lock(mutex);
    delayLogDataList.push_back({fn, objs});
}

void ConsoleULogger::Drain() {
    std::vector<DelayLogData> batch;
    {
        const std::lock_guard lock(mutex);
        batch.swap(delayLogDataList);
    }
    for (const DelayLogData& line : batch) line.fn(line.objs);
}

namespace Orvo {

void ULogUniApi::Describe(Engine::TypeBuilder<ULogUniApi>& type) {
    type.Method("Info", &Info)
        .Method("Debug", &Debug)
        .Method("Warning", &Warning)
        .Method("Error", &Error)
        .Method("Excepiton", &Excepiton);
}

void ULogUniApi::Info(const std::vector<Engine::Value>& objs) { ULog::Logger()->Info(Unbox(objs)); }
void ULogUniApi::Debug(const std::vector<Engine::Value>& objs) {
    ULog::Logger()->Debug(Unbox(objs));
}
void ULogUniApi::Warning(const std::vector<Engine::Value>& objs) {
    ULog::Logger()->Warning(Unbox(objs));
}
void ULogUniApi::Error(const std::vector<Engine::Value>& objs) {
    ULog::Logger()->Error(Unbox(objs));
}
void ULogUniApi::Excepiton(const std::vector<Engine::Value>& objs) {
    ULog::Logger()->Exception(Unbox(objs));
}

} // namespace Orvo
} // namespace Zandrel
