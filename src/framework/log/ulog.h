/// The logging facade that all code above the engine writes through. Any thread may call it.
#pragma once

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "framework/uni_api/uni_api_attributes.h"

#include <mutex>

namespace Zandrel {

/// One argument of a log call. It owns its text, since the line may be written a frame later.
struct LogObject {
    LogObject(std::nullptr_t) : text("null") {}
    LogObject(std::nullopt_t) : text("null") {}
    LogObject(const char* words) : text(words ? words : "null") {}
    LogObject(const std::exception_ptr& error);

    template <class T>
    LogObject(const std::optional<T>& value) : LogObject(value ? LogObject(*value) : nullptr) {}

    template <class T>
    LogObject(const T& value) {
        if constexpr (std::is_base_of_v<std::exception, T>) {
            text = value.what();
            isException = true;
        } else if constexpr (requires { value.ToString(); }) {
            text = value.ToString();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            text = value;
        } else {
            text = Engine::Value::View(value).ToString();
        }
    }

    std::string text;
    bool isException = false;
};

using LogObjects = std::vector<LogObject>;

class IULog {
public:
    virtual ~IULog() = default;

    virtual void Info(const LogObjects& objs) = 0;
    virtual void Debug(const LogObjects& objs) = 0;
    virtual void Warning(const LogObjects& objs) = 0;
    virtual void Error(const LogObjects& objs) = 0;
    virtual void Exception(const LogObjects& objs) = 0;
};

/// Markers of the classes that pass log lines on, and of those that finally write them.
struct ICustomLog {};
struct ICustomLogEndPoint {};

/// Each call takes any number of values, which the default logger joins with one blank.
class ULog : public ICustomLog {
public:
    static std::shared_ptr<IULog> Logger();
    /// Null restores the default logger.
    static void SetLogger(std::shared_ptr<IULog> logger);

    static void Debug(const auto&... objs) { Logger()->Debug({LogObject(objs)...}); }
    static void Info(const auto&... objs) { Logger()->Info({LogObject(objs)...}); }
    static void Warning(const auto&... objs) { Logger()->Warning({LogObject(objs)...}); }
    static void Error(const auto&... objs) { Logger()->Error({LogObject(objs)...}); }
    /// Writes the arguments that are exceptions, and drops the others.
    static void Exception(const auto&... objs) { Logger()->Exception({LogObject(objs)...}); }
};

/// Writes to the engine's console. Lines of other threads wait for the main thread's next frame.
class ConsoleULogger : public IULog, public ICustomLogEndPoint, public Engine::Object {
public:
    void Info(const LogObjects& objs) override;
    void Debug(const LogObjects& objs) override;
    void Warning(const LogObjects& objs) override;
    void Error(const LogObjects& objs) override;
    void Exception(const LogObjects& objs) override;

private:
    using LogFunction = void (*)(const LogObjects&);

    struct DelayLogData {
        LogFunction fn;
        LogObjects objs;
    };

    void Write(LogFunction fn, const LogObjects& objs);
    void Drain();

    bool inited = false;
    std::mutex mutex;
    std::vector<DelayLogData> delayLogDataList;
};

namespace Orvo {

/// What the service facade reaches by name.
class ULogUniApi {
public:
    static constexpr Zandrel::Orvo::UniApi::UniApiModuleAttribute kModule{"Log", "分级日志"};

    static void Describe(Engine::TypeBuilder<ULogUniApi>& type);

    static void Info(const std::vector<Engine::Value>& objs);
    static void Debug(const std::vector<Engine::Value>& objs);
    static void Warning(const std::vector<Engine::Value>& objs);
    static void Error(const std::vector<Engine::Value>& objs);
    /// A value counts as an exception when it holds a `std::exception_ptr`.
    static void Excepiton(const std::vector<Engine::Value>& objs);
};

} // namespace Orvo
} // namespace Zandrel
