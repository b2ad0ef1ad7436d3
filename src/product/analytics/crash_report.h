/// Tells the host of exceptions that nobody caught, one a second.
#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <mutex>

namespace Zandrel::Product {

class ZanCrashReport {
public:
    static void Initialize();
    static void UnInitialize();
    /// Sends the oldest one.
    static void Report();
    /// Any thread may call it. Only the newest eleven are kept.
    static void OnUnHandledException(std::exception_ptr e);

private:
    static inline std::atomic<bool> _initialized = false;
    static inline std::mutex mutex;
    static inline std::deque<std::string> _exceptions;
};

class ZanCrashReportScript : public Engine::Component {
    void OnCreate() override;
    void OnDestroy() override;
};

/// Leaves a last line in the log when an error ends the whole program.
class CrashAgent : public Engine::Component {
    void OnCreate() override;
};

} // namespace Zandrel::Product
