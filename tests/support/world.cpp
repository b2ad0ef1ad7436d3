/*
 * Holds the main function and the shared helpers of the test programs. A run whose filter has a
 * wildcard or a list starts this same executable again for each selected test, under its exact
 * name, and adds up the results; a run with one plain name executes in its own process. There a
 * listener prepares folders and modules, and after the test shuts the world down and fails it for
 * leftover exceptions. Trace events collect in one map, which the helpers read under its mutex.
 */
#include "support/world.h"

#include "engine/platform/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

/// The HTTP server library, the sound server's client library (which the mixer's library loads even
/// for a loopback device) and the software renderer are not built for ThreadSanitizer, which so
/// cannot see their own guards.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\nrace:libpulse\nrace:swrast_dri.so\n";
}

namespace Testing {
namespace {

using namespace Engine;

// Held for each access to `traced`, so that an event recorded on another thread cannot disturb a
// reader.
std::mutex traceMutex;
std::map<TraceKind, std::vector<std::string>> traced;

void Record(TraceKind kind, std::string_view text) {
    if (std::getenv("PELLO_TRACE")) fmt::print("{}\t{}\n", NameOf(kind), text);
    const std::lock_guard lock(traceMutex);
    traced[kind].emplace_back(text);
}

class FreshWorld : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Application::UseUserFolder(TempFolder());
        Application::Facts().packageFolder = Application::DefaultPackageFolder();
        Assets::AddRoot(std::string(SourceFolder()) + "/content");
        Assets::AddRoot(std::string(SourceFolder()) + "/tests/fixtures");
        RegisterModules();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Shutdown comes first so that exceptions traced while the world goes down count too.
        // googletest passes end events to its listeners in reverse order, so this failure is added
        // before the default printer reports the result.
        World::Shutdown();
        EXPECT_THAT(TakeExceptions(), testing::IsEmpty()) << "exceptions were logged";
    }

    void OnTestProgramEnd(const testing::UnitTest&) override {
        std::error_code error;
        std::filesystem::remove_all(TempFolder(), error);
    }
};

/// The tests that pass the filter, which only a listing reveals before they run.
std::vector<std::string> SelectedTests() {
    std::vector<std::string> names;
    // Listing applies the filter and so settles should_run() for each test without running any;
    // the printed list is captured and dropped.
    GTEST_FLAG_SET(list_tests, true);
    testing::internal::CaptureStdout();
    static_cast<void>(RUN_ALL_TESTS());
    testing::internal::GetCapturedStdout();
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (test.should_run()) names.push_back(fmt::format("{}.{}", suite.name(), test.name()));
        }
    }
    return names;
}

/// The engine and the framework keep their state for a whole run, so each test gets a process.
int RunEachAlone(char* program) {
    int passed = 0;
    int failed = 0;
    for (const std::string& name : SelectedTests()) {
        std::string filter = "--gtest_filter=" + name;
        std::string brief = "--gtest_brief=1";
        char* arguments[] = {program, filter.data(), brief.data(), nullptr};
        pid_t child = 0;
        // Stays 1 when the spawn fails, which then counts as a failed test. Otherwise it takes the
        // raw wait status, which is non-zero for an exit code of 1 (256) and for death by a signal
        // alike.
        int status = 1;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) == 0) {
            waitpid(child, &status, 0);
        }
        if (status != 0) fmt::print(stderr, "FAILED {}\n", name);
        ++(status == 0 ? passed : failed);
    }
    fmt::print("{} passed, {} failed\n", passed, failed);
    return failed > 0 ? 1 : 0;
}

} // namespace

const std::string& TempFolder() {
    static const std::string folder = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "pello-test-XXXXXX";
        return std::string(mkdtemp(pattern.data()));
    }();
    return folder;
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) World::Step(kFrame);
}

// Rounds to the nearest frame: 0.01 s is 0.6 of a frame and runs one, 0.005 s is 0.3 and runs
// none.
void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

bool RunUntil(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // A condition that already holds steps no frame. The deadline is in real time, while each pass
    // advances the world by 1/60 s and may take little over a millisecond, so game time can run
    // far ahead.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

Ref<SceneObject> Build(std::string_view json) {
    return Instantiate(
        Template::Load({"test.template.json", "", [&] { return std::string(json); }}));
}

void LoadScene(const std::string& path) {
    const AssetFile file{path, "", nullptr};
    SceneManager::Add(file.Stem(), file);
    SceneManager::Load(file.Stem());
    RunFrames(1);
}

std::vector<std::string> Traced(TraceKind kind) {
    const std::lock_guard lock(traceMutex);
    return traced[kind];
}

std::vector<std::string> TakeExceptions() {
    const std::lock_guard lock(traceMutex);
    return std::exchange(traced[TraceKind::Exception], {});
}

} // namespace Testing

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // A child's filter is one exact name without these characters, so it passes this branch by and
    // spawns no children of its own.
    if (GTEST_FLAG_GET(filter).find_first_of("*?:") != std::string::npos) {
        return Testing::RunEachAlone(argv[0]);
    }
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new Testing::FreshWorld);
    const Engine::Trace::Listener recorder(Testing::Record);
    return RUN_ALL_TESTS();
}
