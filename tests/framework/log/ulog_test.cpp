/*
 * Checks how ULog and CustomLog turn mixed values into one line, and that lines from a worker
 * thread are held back until the main thread runs its next frame.
 */
#include "framework/log/ulog.h"

#include "framework/log/custom_log.h"
#include "framework/routines/thread_helper.h"
#include "support/world.h"

#include <thread>

namespace Zandrel::Orvo {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

TEST(ULog, JoinsValuesWithBlanksAndKeepsOnlyExceptionsAtThatLevel) {
    // The blank inside "b " is kept and the separator follows it, hence two blanks before 1.5. A
    // null pointer and an empty optional both read as null.
    ULog::Info("a", nullptr, 3, std::string("b "), 1.5f, true, std::optional<std::string>());
    ULog::Debug();
    ULog::Warning("w");
    // The text "dropped" appears in no trace; the two exceptions are all that is kept.
    ULog::Exception("dropped", Error("first"), std::make_exception_ptr(Error("second")));
    CustomLog::LogErrorType("bad", &TypeOf<ThreadHelper>(), 42);

    EXPECT_THAT(Traced(TraceKind::Log), ElementsAre("a null 3 b  1.5 True null", ""));
    EXPECT_THAT(Traced(TraceKind::Warning), ElementsAre("w"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("first", "second"));
    EXPECT_THAT(Traced(TraceKind::Error), ElementsAre("bad\nORVOMARKPATH..(at ThreadHelper:42)"));
}

TEST(ULog, WorkerLinesWaitForTheMainThreadsNextFrame) {
    ThreadHelperInitializer().Initialize();
    std::thread([] {
        ULog::Info(std::string(40, 'x'));
        ULog::Info("two");
    }).join();
    ULog::Info("main");
    EXPECT_THAT(Traced(TraceKind::Log), ElementsAre("main"));
    RunFrames(1);
    EXPECT_THAT(Traced(TraceKind::Log), ElementsAre("main", std::string(40, 'x'), "two"));
}

} // namespace
} // namespace Zandrel::Orvo
