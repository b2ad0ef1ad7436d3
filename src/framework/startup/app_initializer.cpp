#include "framework/startup/app_initializer.h"

#include "framework/log/ulog.h"
#include "framework/routines/easy_coroutine.h"
#include "framework/startup/execution_order.h"
#include "framework/startup/reflection_util.h"

namespace Zandrel::Orvo {
namespace {

using AsyncInitializers = std::vector<std::shared_ptr<IAppAsyncInitializer>>;

AppInitializer::State currentState = AppInitializer::State::NotInitialized;

/// Says when to complain of steps that are still pending: at three marks, then every second.
class OvertimeAlarm {
public:
    /// Called once a frame. Answers the number of seconds to report, if it is time.
    std::optional<int> Tick(double elapsed) {
        if (passed < kMarks.size()) {
            return elapsed > kMarks[passed] ? std::optional(kMarks[passed++]) : std::nullopt;
        }
        countdown -= Engine::Time::Delta();
        if (countdown > 0) return std::nullopt;
        countdown = kRepeat;
        return kMarks.back();
    }

private:
    static constexpr std::array kMarks = {5, 10, 15};
    static constexpr float kRepeat = 1;

    std::size_t passed = 0;
    float countdown = kRepeat;
};

template <class T>
std::vector<std::shared_ptr<T>> Discover() {
    return OrvoExecutionOrderUtil::SortItemsByExecutionOrder(
        ReflectionUtil::FindSubClassesInAllAssemblies<T>());
}

template <class T>
const Engine::Type& ClassOf(const T& initializer) {
    return *Engine::Registry::Find(typeid(initializer));
}

std::string MillisecondsSince(double start) {
    return fmt::format("{:.1f}ms", (Engine::Time::Real() - start) * 1000);
}

void Finish() {
    currentState = AppInitializer::State::Initialized;
    ULog::Info("━━━━━━━━━━━━━━━项目初始化完毕━━━━━━━━━━━━━━━");
}

void RunStep(IAppInitializer& initializer) {
    const std::string& name = ClassOf(initializer).name;
    ULog::Info("项目初始化Initializer:", name);
    const double start = Engine::Time::Real();
    if (Engine::Guard([&] { initializer.Initialize(); }, name)) {
        ULog::Info("项目初始化Initializer:", name, "，消耗：", MillisecondsSince(start));
    }
}

void Poll(AsyncInitializers& running, double start, std::optional<int> overtime) {
    for (auto index = std::ssize(running) - 1; index >= 0; --index) {
        const Engine::Type& type = ClassOf(*running[index]);
        bool isDone = false;
        Engine::Guard([&] { isDone = running[index]->Done(); }, type.name);
        if (isDone) {
            running.erase(running.begin() + index);
            ULog::Info("项目初始化AysncInit：", type.name, "花费：", MillisecondsSince(start));
        } else if (overtime) {
            ULog::Error("AppAysncIntializer:", type.fullName, "took over ", *overtime,
                        "and didn't finished yet!");
        }
    }
}

Engine::Routine RunAsyncSteps(AsyncInitializers runningAsyncInitializers) {
    for (const auto& initializer : runningAsyncInitializers) {
        Engine::Guard([&] { initializer->Initialize(); }, ClassOf(*initializer).name);
    }
    const double start = Engine::Time::Real();
    OvertimeAlarm alarm;
    while (!runningAsyncInitializers.empty()) {
        Poll(runningAsyncInitializers, start, alarm.Tick(Engine::Time::Real() - start));
        co_await Engine::NextFrame();
    }
    ULog::Info("项目初始化Async Initialzing总花费：", MillisecondsSince(start));
    Finish();
}

} // namespace

void AppInitializer::Initialize() {
    if (currentState != State::NotInitialized) return;
    currentState = State::Initalizing;
    const double start = Engine::Time::Real();
    for (const auto& initializer : Discover<IAppInitializer>()) RunStep(*initializer);
    ULog::Info("项目初始化Initialzing总花费：", MillisecondsSince(start));

    AsyncInitializers slowSteps = Discover<IAppAsyncInitializer>();
    if (slowSteps.empty()) return Finish();
    EasyCoroutine::Ins()->StartCoroutine(RunAsyncSteps(std::move(slowSteps)));
}

AppInitializer::State AppInitializer::CurrentState() { return currentState; }

} // namespace Zandrel::Orvo
